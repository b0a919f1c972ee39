/*
 * Converts speed-dial numbers between text and the 20 stored units: packing writes each character
 * as one 16-bit unit, while unpacking keeps only each unit's low byte and stops at the first zero
 * byte.
 */
#include "device/model/SpeedDialStrings.h"

#include <string>

#include "platform/afx/TextConversion.h"

int PackWideString20(WORD units[SPEED_DIAL_UNITS], const CString& text)
{
    // Longer text is cut at 20 characters, so a 25-character number fills all 20 units and returns
    // 40.
    const int used = text.GetLength() < SPEED_DIAL_UNITS ? text.GetLength() : SPEED_DIAL_UNITS;
    for (int i = 0; i < SPEED_DIAL_UNITS; ++i)
        units[i] = i < used ? static_cast<WORD>(text.GetAt(i)) : 0;
    return 2 * used;
}

int UnpackNarrowString20(CString& out, const BYTE* value)
{
    std::string narrow;
    for (int i = 0; i < SPEED_DIAL_UNITS; ++i) {
        const BYTE low = value[2 * i];
        if (low == 0)
            break;
        narrow.push_back(static_cast<char>(low));
    }
    out = CString(afx::AnsiToWide(narrow));
    return out.GetLength();
}
