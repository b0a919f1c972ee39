/*
 * Turns each wording table that a page keeps beside its code into one WordingRow, named by the
 * table's qualified name, so that the checks that read the registry's rows read these too. Each
 * table is bound by reference to its LANGUAGE_COUNT wordings and sent through PickWordingText for
 * every language, so a row holds whatever text that language gets from the table. Rows come out in
 * the order of the list below. AllWordingRows in the header adds them after the registry's rows.
 */
#include "tests/texts/PageWordingRows.h"

#include "texts/RecognitionInstructionWordings.h"
#include "texts/RecognitionWordings.h"

namespace registered_wordings {

std::vector<WordingRow> PageWordingRows()
{
    // Wordings is a reference to an array of exactly LANGUAGE_COUNT pointers, so a table of any
    // other length will not compile in this list.
    struct Table
    {
        // Becomes the row's name, so it is what a failing term or spelling check reports.
        const char* Name;
        const wchar_t* const (&Wordings)[LANGUAGE_COUNT];
    };
    // A table reaches the row checks by being listed here; the string names are written out by
    // hand and must be kept in step with the tables they stand beside.
    const Table tables[] = {
        {"recognition_texts::ActivatedText", recognition_texts::ActivatedText},
        {"recognition_texts::ActivatedMessage", recognition_texts::ActivatedMessage},
        {"recognition_texts::InterfaceCountTitle", recognition_texts::InterfaceCountTitle},
        {"recognition_texts::OddInterfacesTitle", recognition_texts::OddInterfacesTitle},
        {"recognition_texts::InterfaceCountMessage", recognition_texts::InterfaceCountMessage},
        {"recognition_texts::UsbProblemMessage", recognition_texts::UsbProblemMessage},
        {"recognition_texts::OtherDeviceMessage", recognition_texts::OtherDeviceMessage},
        {"recognition_texts::SupportMailSentence", recognition_texts::SupportMailSentence},
        {"recognition_texts::FirmwareUpdatedSettingsNotWritten", recognition_texts::FirmwareUpdatedSettingsNotWritten},
        {"recognition_texts::FirmwareRestoredSettingsNotWritten",
         recognition_texts::FirmwareRestoredSettingsNotWritten},
        {"recognition_instructions::ConnectLine1", recognition_instructions::ConnectLine1},
        {"recognition_instructions::ConnectLine2", recognition_instructions::ConnectLine2},
        {"recognition_instructions::UnplugLine", recognition_instructions::UnplugLine},
        {"recognition_instructions::DisconnectBluetoothLine", recognition_instructions::DisconnectBluetoothLine},
        {"recognition_instructions::PowerOffConnectLine", recognition_instructions::PowerOffConnectLine},
        {"recognition_instructions::PowerOnLine", recognition_instructions::PowerOnLine},
        {"recognition_instructions::PressNext", recognition_instructions::PressNext},
        {"recognition_instructions::OemText", recognition_instructions::OemText},
        {"recognition_instructions::ProductStep2", recognition_instructions::ProductStep2},
        {"recognition_instructions::ProductLeaveOff", recognition_instructions::ProductLeaveOff},
        {"recognition_instructions::ProductHoldMinus", recognition_instructions::ProductHoldMinus},
        {"recognition_instructions::ProductHoldPhone", recognition_instructions::ProductHoldPhone},
        {"recognition_instructions::ProductPowerOn", recognition_instructions::ProductPowerOn},
        {"recognition_instructions::ProductSdCard", recognition_instructions::ProductSdCard},
        {"recognition_instructions::ProductOtherProducts", recognition_instructions::ProductOtherProducts},
        {"recognition_instructions::ProductCamera", recognition_instructions::ProductCamera},
        {"recognition_instructions::ProductGuide", recognition_instructions::ProductGuide},
        {"recognition_instructions::ProductStrale", recognition_instructions::ProductStrale},
        {"recognition_instructions::ProductStep1", recognition_instructions::ProductStep1},
        {"recognition_instructions::ProductPowerOnAfterSd", recognition_instructions::ProductPowerOnAfterSd},
    };
    std::vector<WordingRow> rows;
    for (const Table& table : tables) {
        // The name is copied into the row's std::string and the wordings start empty; the loop
        // below fills every language.
        WordingRow row{table.Name, {}};
        for (int language = 0; language < LANGUAGE_COUNT; ++language)
            row.Wordings[language] = PickWordingText(table.Wordings, language);
        // The finished row is pushed onto the vector, so a table listed twice yields two rows.
        rows.push_back(row);
    }
    return rows;
}

} // namespace registered_wordings
