// The frame-button captions, the SAVE caption and the save question.
#include <gtest/gtest.h>

#include "texts/MainDialogCaptions.h"
#include "texts/StepTexts.h"

namespace {

TEST(MainDialogCaptions, ArrowsAndBlanksAroundTheWords)
{
    // The blanks and arrows are part of the caption, so any change to their spacing fails here.
    EXPECT_EQ(GetNextButtonCaption(0), CString(L"NEXT        >  "));
    EXPECT_EQ(GetBackButtonCaption(0), CString(L"  <       BACK"));
    // The link captions reuse step names 3 and 4, with the arrow before the update name and after
    // the restore name.
    EXPECT_EQ(GetUpdateLinkCaption(0), CString(L"  <  ") + GetStepName(3, 0));
    EXPECT_EQ(GetRestoreLinkCaption(0), GetStepName(4, 0) + L"  >  ");
}

TEST(MainDialogCaptions, SaveCaptionInEveryLanguage)
{
    // Indexed by language number 0 to 12; Japanese (4) and Chinese (9) share the same caption.
    const wchar_t* expected[] = {L"SAVE",    L"ENREGISTRER", L"SPEICHERN", L"SALVA",    L"保存",   L"저장",  L"GUARD.",
                                 L"OPSLAAN", L"СОХРАНИТЬ",   L"保存",      L"TALLENNA", L"ULOŽIT", L"ZAPISZ"};
    for (int lang = 0; lang < 13; ++lang)
        EXPECT_EQ(GetCaptionSave(lang), CString(expected[lang])) << "language " << lang;
    // Languages on either side of the range fall back to the English caption.
    EXPECT_EQ(GetCaptionSave(13), CString(L"SAVE"));
    EXPECT_EQ(GetCaptionSave(-1), CString(L"SAVE"));
}

TEST(MainDialogCaptions, SaveQuestionNamesTheSettingStepInEveryLanguage)
{
    EXPECT_EQ(GetTextSaveChangesQuestion(0), CString(L"Would you like to save ") + GetStepName(5, 0) + L" changes?");
    for (int lang = 0; lang < 13; ++lang) {
        const CString question = GetTextSaveChangesQuestion(lang);
        EXPECT_GE(question.Find(GetStepName(5, lang)), 0) << "language " << lang;
        // A '%' left in the text means a format placeholder was never filled.
        EXPECT_LT(question.Find(L"%"), 0) << "language " << lang << " left a placeholder";
    }
    // Chinese ends with the full-width question mark, the Latin scripts with their own.
    EXPECT_EQ(GetTextSaveChangesQuestion(9).Right(1), CString(L"？"));
    // Finnish, Czech and Polish end with the plain ASCII question mark, unlike Chinese.
    for (int lang : {10, 11, 12})
        EXPECT_EQ(GetTextSaveChangesQuestion(lang).Right(1), CString(L"?")) << "language " << lang;
}

} // namespace
