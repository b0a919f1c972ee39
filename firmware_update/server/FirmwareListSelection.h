#pragma once
// The server's "Firmware" list read for one model: the latest version the
// server offers, the image for each voice-prompt language (the entries of the
// update page's language combo box, in the list's order) and the chosen one.
// Portable; the update page copies the result into its job record.
#include <string>
#include <vector>

#include "platform/afx/CString.h"

// What the reading depends on besides the list itself.
struct FirmwareListRequest
{
    CString ModelKey; // the model's internal id; an empty key matches no line
    int ProductCode = 0; // 0x3020 reads four-part versions
    CString FirmwareLanguage; // English name of the preferred voice-prompt language
    int UiLanguage = 0;
    int ApplyLanguageToFirmware = 0;
};

struct FirmwareListRevision
{
    CString File;
    CString Language; // English language name as the list writes it
    CString ComboText; // the language in the user-interface language
};

struct FirmwareListSelection
{
    // Two-part a.b: [0] a, [1] b, [3] the model's fourth number. Four-part a.b.c.d
    // (0x3020): [0] c, [1] d, [2] a, [3] b. All 0 when the list names no version.
    int LatestVersion[4] = {0, 0, 0, 0};
    CString SelectedFile;
    std::vector<FirmwareListRevision> Revisions;
    int ComboSelection = -1; // index into Revisions; -1 without revisions

    // Index of the first revision whose language equals language without regard to case, else -1.
    int FindRevisionLanguage(const CString& language) const;
};

FirmwareListSelection ParseFirmwareList(const std::wstring& text, const FirmwareListRequest& request);
