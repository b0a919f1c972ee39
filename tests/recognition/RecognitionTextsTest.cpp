// The recognition texts in every language: own wordings where a language has
// them, the English placeholders everywhere, and the composed texts.
#include "recognition/RecognitionInstructions.h"
#include "recognition/RecognitionResult.h"
#include "recognition/RecognitionTexts.h"
#include "tests/texts/PlaceholderCheck.h"
#include "texts/Captions.h"
#include "texts/MainDialogTexts.h"
#include "texts/MakerInfo.h"
#include "texts/RecognitionInstructionWordings.h"
#include "texts/RecognitionWordings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using placeholder_check::CheckTable;

TEST(RecognitionTextsTest, EveryTableHasItsWordingsAndPlaceholders)
{
    using namespace recognition_texts;
    using namespace recognition_instructions;
    EXPECT_TRUE(CheckTable("ActivatedText", ActivatedText));
    EXPECT_TRUE(CheckTable("ActivatedMessage", ActivatedMessage));
    EXPECT_TRUE(CheckTable("InterfaceCountTitle", InterfaceCountTitle));
    EXPECT_TRUE(CheckTable("OddInterfacesTitle", OddInterfacesTitle));
    EXPECT_TRUE(CheckTable("InterfaceCountMessage", InterfaceCountMessage));
    EXPECT_TRUE(CheckTable("UsbProblemMessage", UsbProblemMessage));
    EXPECT_TRUE(CheckTable("OtherDeviceMessage", OtherDeviceMessage));
    EXPECT_TRUE(CheckTable("SupportMailSentence", SupportMailSentence));
    EXPECT_TRUE(CheckTable("FirmwareUpdatedSettingsNotWritten", FirmwareUpdatedSettingsNotWritten));
    EXPECT_TRUE(CheckTable("FirmwareRestoredSettingsNotWritten", FirmwareRestoredSettingsNotWritten));
    EXPECT_TRUE(CheckTable("ConnectLine1", ConnectLine1));
    EXPECT_TRUE(CheckTable("ConnectLine2", ConnectLine2));
    EXPECT_TRUE(CheckTable("UnplugLine", UnplugLine));
    EXPECT_TRUE(CheckTable("DisconnectBluetoothLine", DisconnectBluetoothLine));
    EXPECT_TRUE(CheckTable("PowerOffConnectLine", PowerOffConnectLine));
    EXPECT_TRUE(CheckTable("PowerOnLine", PowerOnLine));
    EXPECT_TRUE(CheckTable("PressNext", PressNext));
    EXPECT_TRUE(CheckTable("OemText", OemText, true));
    // Index 0 is skipped; for every other language the entry must be null exactly when the index
    // is 10 or more, so a wording added or removed on either side of that boundary fails with the
    // index printed.
    for (int lang = 1; lang < LANGUAGE_COUNT; ++lang)
        EXPECT_EQ(OemText[lang] == nullptr, lang >= 10) << "only Finnish, Czech and Polish show English: " << lang;
    EXPECT_TRUE(CheckTable("ProductStep1", ProductStep1));
    EXPECT_TRUE(CheckTable("ProductStep2", ProductStep2));
    EXPECT_TRUE(CheckTable("ProductSdCard", ProductSdCard));
    EXPECT_TRUE(CheckTable("ProductGuide", ProductGuide));
    EXPECT_TRUE(CheckTable("ProductStrale", ProductStrale));
}

// Language 0 must give the English wordings; both FEWER results share one title, while MORE gets
// its own.
TEST(RecognitionTextsTest, InterfaceCountWordsFollowTheResult)
{
    EXPECT_EQ(GetInterfaceCountTitle(RECOGNITION_FEWER_INTERFACES_OBTAINED, 0), CString(L"less USB interface(s)"));
    EXPECT_EQ(GetInterfaceCountTitle(RECOGNITION_FEWER_INTERFACES_FOUND, 0), CString(L"less USB interface(s)"));
    EXPECT_EQ(GetInterfaceCountTitle(RECOGNITION_MORE_INTERFACES_FOUND, 0), CString(L"more USB interface(s)"));
    // The expected sentence is built from the maker's address constant and the diagnostic-log
    // caption rather than one literal, so only the surrounding wording, the brackets and the
    // trailing newline are pinned here.
    const CString support = GetSupportMailSentence(0);
    EXPECT_EQ(support,
              CString(L"Send email to Technical Support (") + kMakerSupportEmail
                  + L") with diagnostic log which can be created by pressing the right mouse button and "
                    L"selecting ["
                  + GetCaptionDiagnosticLog(0) + L"] menu.\n");
    // The first argument picks the verb: 1 gives "obtained" and 0 gives "found", the same pair the
    // word-order test below tells apart.
    EXPECT_EQ(GetInterfaceCountMessage(1, RECOGNITION_FEWER_INTERFACES_OBTAINED, 0),
              CString(L"USB interface(s) less than expected is(are) obtained.\n") + support);
    EXPECT_EQ(GetInterfaceCountMessage(0, RECOGNITION_MORE_INTERFACES_FOUND, 0),
              CString(L"USB interface(s) more than expected is(are) found.\n") + support);
    EXPECT_EQ(GetUsbProblemMessage(0), CString(L"There is problem in the USB interface.\n") + support);
    // 99 is past the last language index; the expectation is the English text.
    EXPECT_EQ(GetActivatedText(99), CString(L"Device activated")) << "outside 0..12: English";
}

TEST(RecognitionTextsTest, RussianAndChinesePutObtainedOrFoundFirst)
{
    struct OrderCase
    {
        int Language;
        bool HowFirst;
    };
    for (const OrderCase& c : {OrderCase{8, true}, OrderCase{9, true}, OrderCase{2, false}, OrderCase{4, false}}) {
        const std::wstring message =
            GetInterfaceCountMessage(1, RECOGNITION_FEWER_INTERFACES_OBTAINED, c.Language).GetString();
        const std::wstring how =
            GetInterfaceCountMessage(0, RECOGNITION_FEWER_INTERFACES_OBTAINED, c.Language).GetString();
        // The word that differs between the two messages is obtained/found; find where it starts.
        size_t differs = 0;
        // Stops at the first differing character or at the end of the shorter string, so a message
        // that is a prefix of the other yields that shorter length.
        while (differs < message.size() && differs < how.size() && message[differs] == how[differs])
            ++differs;
        const std::wstring more =
            GetInterfaceCountMessage(1, RECOGNITION_MORE_INTERFACES_OBTAINED, c.Language).GetString();
        size_t amount = 0;
        while (amount < message.size() && amount < more.size() && message[amount] == more[amount])
            ++amount;
        // Strictly less: if both words part at the same index, the language counts as putting the
        // amount word first.
        EXPECT_EQ(differs < amount, c.HowFirst) << "language " << c.Language;
    }
}

TEST(RecognitionTextsTest, InstructionTextsAreComposedInEveryLanguage)
{
    EXPECT_EQ(BuildConnectInstructions(0),
              CString(L"1. Power off your product and connect it to your PC using the supplied USB cable.\n\n"
                      L"2. Follow the instruction below that matches with your Velacor product.\n"
                      L" - V42, E86, E42: Leave it powered off.\n\n"));
    // The press-next line ends in \r\n, unlike the \n-only connect text, and starts with the step
    // number it is given.
    EXPECT_EQ(FormatPressNextStep(3, 0), CString(L"3. Press the [") + GetCaptionNext(0) + L" >] button.\r\n");
    // With first argument 1 the text has three steps and ends in three newlines, and the
    // press-next line that follows is numbered 4; with 0 it opens with the Bluetooth step instead,
    // as checked below.
    const CString recognition = BuildRecognitionInstructions(1, 0);
    EXPECT_EQ(recognition,
              CString(L"1. Unplug the USB cable from PC.\n\n2. Power off your Velacor product and connect it with PC \n"
                      L"    by the USB cable.\n\n3. Power on your Velacor product.\n\n\n")
                  + FormatPressNextStep(4, 0));
    EXPECT_EQ(BuildRecognitionInstructions(0, 0).Find(L"1. Disconnect all Bluetooth devices from PC."), 0);
    const std::wstring english = BuildProductInstructions(0).GetString();
    // Both download lines are matched with their eight-space indent and \r\n ending.
    EXPECT_NE(english.find(L"        www.velacor.example/product/halvern-nova/downloads\r\n"), std::wstring::npos);
    EXPECT_NE(english.find(L"        https://www.velacor.example/product/orbis-strale-wifi/downloads/\r\n"),
              std::wstring::npos);
    // find and rfind agree only when the scheme occurs once, and the line above already requires
    // one occurrence.
    EXPECT_EQ(english.find(L"https://"), english.rfind(L"https://")) << "only one address carries the scheme";
    // Language 11 falls in the range whose OemText entry is null, and its result must equal
    // English.
    EXPECT_EQ(BuildOemProductInstructions(11), BuildOemProductInstructions(0));
    // Every other language must differ from English yet keep the product names and the download
    // path untranslated, and must quote its own Next caption; the kept string's length only labels
    // a failure.
    for (int lang = 1; lang < LANGUAGE_COUNT; ++lang) {
        const std::wstring product = BuildProductInstructions(lang).GetString();
        EXPECT_NE(product, english) << lang;
        for (const wchar_t* kept : {L"Halvern TOR Nova, Halvern ARC", L"42Q ARC", L"orbis-strale-downloads"})
            EXPECT_NE(product.find(kept), std::wstring::npos) << lang << ": " << std::wstring(kept).size();
        EXPECT_NE(product.find(GetCaptionNext(lang).GetString()), std::wstring::npos) << lang;
        EXPECT_NE(BuildConnectInstructions(lang), BuildConnectInstructions(0)) << lang;
        // The recognition text built with first argument 0 must keep the brand word in every
        // language.
        EXPECT_NE(BuildRecognitionInstructions(0, lang).Find(L"Velacor"), -1) << lang;
    }
}

} // namespace
