/*
 * Builds the host's white and error brushes once, and stores a status text only for an in-range
 * language index.
 */
#include "tests/wizard/StubWizardHost.h"

#include "resources/MessageBox_rc.h"

StubWizardHost::StubWizardHost() : CDialog(IDD_MESSAGE_BOX, nullptr)
{
    White.CreateSolidBrush(RGB(255, 255, 255));
    Error.CreateSolidBrush(RGB(255, 142, 0));
}

void StubWizardHost::SetStatusMessage(const CString& text, int lang)
{
    if (lang >= 0 && lang < LANGUAGE_COUNT)
        StatusMessages[lang] = text;
}
