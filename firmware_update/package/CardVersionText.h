#pragma once
// The version a camera writes into the version file on its memory card:
// the file's lines joined without their line ends, split at '.', fields 0
// and 1 read as decimal numbers ("4.12" is 4.12; "4" is 4.0; text that is
// not a number reads as 0). The file comes from the card, so anything may
// be in it: every input yields a version and nothing is read past its end.
#include <cstddef>

struct CardVersion
{
    int Major = 0;
    int Minor = 0;
};

CardVersion ParseCardVersion(const char* text, size_t length);

// Longest version file read (a real one holds a line or two).
constexpr size_t CARD_VERSION_FILE_MAX_BYTES = 64 * 1024;
