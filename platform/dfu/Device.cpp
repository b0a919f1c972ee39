/*
 * Upper-cases each character with towupper, so "usb#vid_ab12" becomes "USB#VID_AB12"; the flag is
 * ignored.
 */
#include "platform/dfu/Device.h"

#include <cwctype>

CStringX Device::Canonicalise(const CStringX& path, bool)
{
    std::wstring text = path.Text();
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towupper(c));
    return CStringX(text);
}
