// The self-update's texts in every language: the offer carries every value
// it is given, and each language has its own wording.
#include <gtest/gtest.h>

#include <string>

#include "texts/Captions.h"
#include "texts/ManagerUpdateTexts.h"
#include "texts/ProductTexts.h"
#include "texts/Wordings.h"

namespace {

// Wraps both texts in std::wstring and searches for part, so an empty part always counts as held.
bool Holds(const CString& text, const CString& part)
{
    return std::wstring(text.GetString()).find(part.GetString()) != std::wstring::npos;
}

// Version 1.2.3 must appear as "v1.2.3" in every language, next to "v1.1", which stays fixed
// whatever the arguments are; the English text below shows it as the version started without
// updating.
TEST(ManagerUpdateTexts, OfferCarriesItsValuesInEveryLanguage)
{
    const CString name = GetTextProductName();
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        const CString offer = GetTextManagerUpdatePrompt(1, 2, 3, lang);
        EXPECT_TRUE(Holds(offer, L"v1.2.3")) << lang;
        EXPECT_TRUE(Holds(offer, L"v1.1")) << lang;
        // The buttons are quoted in square brackets around the caption of that same language, so a
        // wording that leaves out or translates differently the Yes/No caption fails here.
        EXPECT_TRUE(Holds(offer, L"[" + GetCaptionYes(lang) + L"]")) << lang;
        EXPECT_TRUE(Holds(offer, L"[" + GetCaptionNo(lang) + L"]")) << lang;
        EXPECT_TRUE(Holds(offer, name)) << lang;
        // No '%' may be left over, so any placeholder the wording leaves unfilled shows up here.
        EXPECT_FALSE(Holds(offer, L"%")) << lang << ": every placeholder filled";
        // A third number of 0 prints as "v1.2"; the next check makes sure no trailing "." is left
        // where the build number would go.
        EXPECT_TRUE(Holds(GetTextManagerUpdatePrompt(1, 2, 0, lang), L"v1.2")) << lang;
        EXPECT_FALSE(Holds(GetTextManagerUpdatePrompt(1, 2, 0, lang), L"v1.2.")) << lang << ": no build suffix";
        // The not-signed text must carry the name passed in, word for word, in every language.
        EXPECT_TRUE(Holds(GetTextManagerUpdateNotSigned(L"Velacor Test", lang), L"Velacor Test")) << lang;
    }
    // Only English (language 0) is pinned word for word; the other languages are checked only for
    // the values they carry.
    EXPECT_EQ(GetTextManagerUpdatePrompt(1, 2, 0, 0),
              L"Newer version of " + name + L" is available. Would you like to update " + name
                  + L" to v1.2?\n\nPressing the [" + GetCaptionYes(0)
                  + L"] button will close this program, start downloading the update and guide to installation.\n"
                    L"Pressing the ["
                  + GetCaptionNo(0) + L"] button will start " + name + L" v1.1 without updating.");
    EXPECT_EQ(GetTextManagerUpdateDownloading(0), CString(L"Downloading the update file."));
    EXPECT_EQ(GetTextManagerUpdateDownloaded(0), CString(L"Successfully downloaded the update file."));
    // The filter takes no language, so it is the same "description(*.exe)|" string whatever
    // language is shown.
    EXPECT_EQ(GetTextManagerUpdateFilter(), CString(L"Manager Update Files(*.exe)|"));
}

TEST(ManagerUpdateTexts, EveryLanguageHasItsOwnWording)
{
    // A table of plain function pointers, so each text getter can be run through the same language
    // loop.
    CString (*const texts[])(int) = {&GetTextManagerUpdateDownloading, &GetTextManagerUpdateDownloaded,
                                     &GetTextManagerUpdateIncomplete};
    // 3 is the number of entries in texts.
    for (int t = 0; t < 3; ++t) {
        for (int lang = 1; lang < LANGUAGE_COUNT; ++lang) {
            EXPECT_FALSE(texts[t](lang).IsEmpty()) << t << "/" << lang;
            // Starts at language 1: each translation must be filled and must differ from English,
            // so a copied English wording fails.
            EXPECT_NE(texts[t](lang), texts[t](0)) << t << "/" << lang;
        }
        // An index past every language (99) must give back the English wording.
        EXPECT_EQ(texts[t](99), texts[t](0)) << t << ": out of range gives English";
    }
}

} // namespace
