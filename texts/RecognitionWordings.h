#pragma once
// Wording tables of the recognition routine's results (English first; the
// page's accessors in recognition/RecognitionTexts.h fill in their patterns).
#include "texts/Wordings.h"

namespace recognition_texts {
extern Wordings ActivatedText;
extern Wordings ActivatedMessage;
extern Wordings InterfaceCountTitle;
extern Wordings OddInterfacesTitle;
extern Wordings InterfaceCountMessage;
extern Wordings UsbProblemMessage;
extern Wordings OtherDeviceMessage;
extern Wordings SupportMailSentence;
extern Wordings FirmwareUpdatedSettingsNotWritten;
extern Wordings FirmwareRestoredSettingsNotWritten;
// The words the interface-count patterns take: "less" / "more", then "obtained" / "found".
extern Wordings LESS;
extern Wordings MORE;
extern Wordings OBTAINED;
extern Wordings FOUND;
} // namespace recognition_texts
