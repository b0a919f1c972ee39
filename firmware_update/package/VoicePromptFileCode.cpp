/*
 * Applies the same name rule with CString calls. Here the trimming is case-sensitive, and the
 * non-zero check keeps wcschr from matching the string's own terminator.
 */
#include "firmware_update/package/VoicePromptFileCode.h"

#include <cwchar>

CString VoicePromptCodeFromPath(const CString& path)
{
    const int slash = path.ReverseFind(L'\\');
    CString name = path.Mid(slash + 1);
    int length = name.GetLength();
    while (length > 0 && name[length - 1] != 0 && std::wcschr(L".img", name[length - 1]) != nullptr)
        --length;
    name = name.Left(length);
    const CString tail = name.Right(3);
    for (wchar_t mark : {L'-', L'_'}) {
        if (tail.Find(mark) >= 0)
            return name.Mid(name.ReverseFind(mark) + 1);
    }
    return CString();
}
