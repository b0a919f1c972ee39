// Binding of control objects to dialog items in DoDataExchange.
#pragma once

#include "platform/afx/AfxWinIncludes.h"

class CWnd;

class CDataExchange
{
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
};

// Subclasses dialog item id with the control object the first time; later calls do nothing.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
