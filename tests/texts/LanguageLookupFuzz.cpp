// Language and voice-prompt names come from the configuration file, the
// server lists and firmware file names: any text must give an answer within
// range and never touch memory it should not.
#include "texts/LanguageNames.h"
#include "texts/VoicePrompts.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::wstring text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));
    const CString name(text);
    const int uiLang = size > 0 ? static_cast<int>(static_cast<std::int8_t>(data[0])) : 0;

    const int index = FindLanguageIndex(name, 0);
    if (index < -1 || index > 12)
        std::abort();
    if (FindLanguageIndex(name, 1) != (index < 0 ? 0 : index))
        std::abort();
    const CString translated = TranslateLanguageName(name, uiLang);
    if (index < 0 && translated != name)
        std::abort();
    const int fromCode = VoicePromptIndexFromCode(name);
    if (fromCode < 0 || fromCode > 10)
        std::abort();
    const int command = RemapVoicePromptIndex(uiLang);
    if (command < 0 || command > 10)
        std::abort();
    const int fromName = VoicePromptIndexFromName(name);
    if (fromName < 0 || fromName > 10)
        std::abort();
    return 0;
}
