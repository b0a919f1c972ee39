/*
 * Binds a control object to its dialog item once, skipping controls already bound and reporting
 * failed binds to the debugger.
 */
#include "platform/afx/CDataExchange.h"
#include "platform/afx/CWnd.h"

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    if (control.m_hWnd != nullptr || dx == nullptr || dx->m_pDlgWnd == nullptr)
        return;
    if (!control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd)) {
        wchar_t note[96];
        swprintf(note, 96, L"Velacor: dialog item %d could not be bound\n", id);
        ::OutputDebugStringW(note);
    }
}
