#pragma once
// The line format the readers of the server's three lists ("Software",
// "Firmware", "Revisions") share: 8-bit ANSI text, lines ended by a line feed,
// fields separated by ':' from the left up to a per-list number of
// separators. Portable.
#include <cstddef>
#include <string>
#include <vector>

// The list's bytes (as fetched, possibly not zero-terminated) as wide text.
std::wstring DecodeServerList(const char* data, int size);

// Takes the line of text that starts at *pos and moves *pos past it and its
// line feed. False when the scan ends: no text left, or a lone line feed as
// the last character. An empty line is dropped and the next one taken; a
// carriage return stays in the line. Walking a whole text this way takes time
// in proportion to its length, however its lines are cut.
bool TakeServerListLine(const std::wstring& text, size_t* pos, std::wstring* line);

// The same lines taken off the front of rest. Each call moves the whole rest,
// so a reader of a whole list walks it with the index form above.
bool TakeServerListLine(std::wstring* rest, std::wstring* line);

// Splits a line at up to maxSeparators ':' from the left, each field trimmed
// of white space; the rest after the last separator taken is the last field.
// A ':' at the front of the rest, or none at all, ends the splitting, so the
// number of separators found (size() - 1) tells the line's form.
std::vector<std::wstring> SplitServerListFields(const std::wstring& line, int maxSeparators);

// White space (blanks, tabs, carriage returns, line feeds) trimmed from both ends.
std::wstring TrimServerListField(const std::wstring& text);
