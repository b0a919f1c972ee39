#pragma once
// Reads and writes of persistent-store keys over a connected BCCMD transport,
// in the store's conventions: lengths in bytes, 16-bit words least significant
// byte first, every write from a cleared buffer so that bytes not given are 0.

#include "platform/dfu/DFUTransportCOM.h"

#include <cstdint>

// Reads length bytes of key into buffer, which is cleared first; true when read.
bool ReadPsKey(DFUTransportCOM& transport, int key, unsigned char* buffer, int length);
// The first word of a key; false (and *word untouched) when it cannot be read.
bool ReadPsWord(DFUTransportCOM& transport, int key, int* word);

// Writes count words into a key of lengthBytes (count * 2 <= lengthBytes <=
// PS_WRITE_BUFFER_BYTES); true when the device took it.
bool WritePsWords(DFUTransportCOM& transport, int key, const uint16_t* words, int count, int lengthBytes);
// Writes count bytes into a key of lengthBytes, the rest zero; true when the device took it.
bool WritePsBytes(DFUTransportCOM& transport, int key, const unsigned char* bytes, int count, int lengthBytes);
