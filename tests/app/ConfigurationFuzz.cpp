// Fuzzes the configuration reader: any bytes give values within their ranges,
// and what is written from them reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/ConfigurationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ConfigurationValues values;
    ParseConfigurationBytes(std::string(reinterpret_cast<const char*>(data), size), &values);
    if (values.UiLanguage < 0 || values.UiLanguage > 12)
        std::abort();
    if (values.ApplyLanguageToFirmware != 0 && values.ApplyLanguageToFirmware != 1)
        std::abort();
    // Values that hold line ends or surrounding blanks cannot come out of a
    // line; the rest must survive a round trip.
    ConfigurationValues back;
    ParseConfigurationText(BuildConfigurationText(values), &back);
    if (back.UiLanguage != values.UiLanguage || back.TargetProduct != values.TargetProduct
        || back.ApplyLanguageToFirmware != values.ApplyLanguageToFirmware || back.CurrentPath != values.CurrentPath
        || (!values.FirmwareLanguage.IsEmpty() && back.FirmwareLanguage != values.FirmwareLanguage))
        std::abort();
    return 0;
}
