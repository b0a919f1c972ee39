// A file name is outside input: any name reads as a version or as none.
#include "firmware_update/package/ImageNameVersion.h"
#include "platform/afx/TextConversion.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring name = afx::Utf8ToWide(std::string(reinterpret_cast<const char*>(data), size));
    (void)ReadImageNameVersion(name.c_str());
    return 0;
}
