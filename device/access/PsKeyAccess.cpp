/*
 * Wraps the transport's BCCMD persistent-store get and set calls. Words are packed low byte first,
 * and writes are padded with zeros up to the key length.
 */
#include "device/access/PsKeyAccess.h"

#include "device/model/PsKeys.h"

#include <cstring>

bool ReadPsKey(DFUTransportCOM& transport, int key, unsigned char* buffer, int length)
{
    // Because the buffer is cleared first, any bytes the read leaves unfilled come back as 0.
    std::memset(buffer, 0, length);
    int actual = 0;
    return static_cast<bool>(transport.BCCMDGetPS(key, buffer, length, &actual));
}

bool ReadPsWord(DFUTransportCOM& transport, int key, int* word)
{
    unsigned char bytes[2];
    if (!ReadPsKey(transport, key, bytes, 2))
        return false;
    *word = bytes[0] | (bytes[1] << 8);
    return true;
}

bool WritePsWords(DFUTransportCOM& transport, int key, const uint16_t* words, int count, int lengthBytes)
{
    // For example, three words into an 8-byte key fill bytes 0 to 5 and send bytes 6 and 7 as 0,
    // while three words into a 4-byte key are refused.
    if (count < 0 || lengthBytes < 0 || lengthBytes > PS_WRITE_BUFFER_BYTES || count * 2 > lengthBytes)
        return false;
    unsigned char buffer[PS_WRITE_BUFFER_BYTES] = {};
    for (int i = 0; i < count; ++i) {
        buffer[2 * i] = static_cast<unsigned char>(words[i] & 0xFF);
        buffer[2 * i + 1] = static_cast<unsigned char>(words[i] >> 8);
    }
    return static_cast<bool>(transport.BCCMDSetPS(key, buffer, lengthBytes));
}

bool WritePsBytes(DFUTransportCOM& transport, int key, const unsigned char* bytes, int count, int lengthBytes)
{
    if (count < 0 || lengthBytes < 0 || lengthBytes > PS_WRITE_BUFFER_BYTES || count > lengthBytes)
        return false;
    unsigned char buffer[PS_WRITE_BUFFER_BYTES] = {};
    if (count > 0)
        std::memcpy(buffer, bytes, count);
    return static_cast<bool>(transport.BCCMDSetPS(key, buffer, lengthBytes));
}
