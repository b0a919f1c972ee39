// A file name is outside input: any name gives a code that is part of it, or none.
#include "firmware_update/package/VoicePromptFileCode.h"
#include "platform/afx/TextConversion.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring name = afx::Utf8ToWide(std::string(reinterpret_cast<const char*>(data), size));
    const CString code = VoicePromptCodeFromPath(CString(name.c_str()));
    if (code.GetLength() > 0 && name.find(code.GetString()) == std::wstring::npos)
        std::abort();
    return 0;
}
