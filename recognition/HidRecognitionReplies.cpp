/*
 * Turns identification replies into profile fields: a name from block words, version quads from
 * fixed byte offsets, a fallback version, and three text forms of the address bytes at offsets 3
 * to 8.
 */
#include "recognition/HidRecognitionReplies.h"

#include "device/access/HidWordOrder.h"
#include "platform/afx/TextConversion.h"

#include <cstring>

CString DecodeHidName(const BYTE* reply)
{
    // The zeroed buffer keeps the text terminated for strlen. Word 0 is skipped, so word i lands
    // at byte i-1.
    char bytes[256];
    std::memset(bytes, 0, sizeof(bytes));
    const int count = HidReplyWordCount(reply);
    for (int i = 1; i < count; ++i)
        bytes[i - 1] = static_cast<char>(HidReplyWord(reply, i) & 0xFF);
    // strlen stops at the first zero low byte, so later words are dropped before the UTF-8
    // conversion.
    return CString(afx::Utf8ToWide(std::string(bytes, std::strlen(bytes))));
}

void DecodeHidVersion(const BYTE* reply, VersionQuad* version, int* extra)
{
    version->Major = reply[3];
    version->Minor = reply[4];
    version->Type = reply[5];
    version->Build = reply[6];
    *extra = reply[7];
}

void DecodeDualModuleVersion(const BYTE* reply, VersionQuad* version, int* extra)
{
    version->Major = reply[3];
    version->Minor = reply[4];
    version->Type = VERSION_TYPE_THREE_PART;
    version->Build = reply[5];
    *extra = reply[6];
}

void SetFallbackVersion(int type, VersionQuad* version, int* extra)
{
    version->Major = 1;
    version->Minor = 0;
    version->Type = type;
    version->Build = 0;
    *extra = 0;
}

CString FormatHidAddressRaw(const BYTE* reply)
{
    CString text;
    text.Format(L"%02X%02X%02X%02X%02X%02X", reply[3], reply[4], reply[5], reply[6], reply[7], reply[8]);
    return text;
}

CString FormatHidAddressText(const BYTE* reply)
{
    CString text;
    // For example, bytes 3 to 8 of 00 1A 7D DA 71 13 give "001A7D[DA7113]" here, "001A7DDA7113" as
    // the raw form and "DA7113" as the lap.
    text.Format(L"%02X%02X%02X[%02X%02X%02X]", reply[3], reply[4], reply[5], reply[6], reply[7], reply[8]);
    return text;
}

CString FormatHidAddressLap(const BYTE* reply)
{
    CString text;
    text.Format(L"%02X%02X%02X", reply[6], reply[7], reply[8]);
    return text;
}
