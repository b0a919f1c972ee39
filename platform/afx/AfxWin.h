// All window classes of the framework layer in one include, for the pages
// and dialogs of the program (library `afxwin`, Windows build only).
//
// A dialog: derive from CDialog and give the template number to its
// constructor; bind member controls in DoDataExchange with DDX_Control
// (the base OnInitDialog runs it); override OnInitDialog, OnCommand(id, code)
// and the handlers of CWnd you need (OnTimer, OnCtlColor, OnDrawItem, ...),
// calling the base class for what you do not handle; override WindowProc for
// user messages. DoModal runs it modally, Create(templateId, parent) makes a
// modeless one (a WS_CHILD | DS_CONTROL template inside a frame control is a
// page that Tab reaches). Owner-drawn controls draw either in the parent's
// OnDrawItem or in their own DrawItem (reflected when the parent passes the
// message on to the base OnDrawItem). PreTranslateMessage routing and the
// program's own message pumps: AfxMessagePump.h.
#pragma once

#include "platform/afx/AfxMessagePump.h"
#include "platform/afx/AfxWndHook.h"
#include "platform/afx/CBitmap.h"
#include "platform/afx/CBitmapButton.h"
#include "platform/afx/CBrush.h"
#include "platform/afx/CButton.h"
#include "platform/afx/CClientDC.h"
#include "platform/afx/CComboBox.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CDialog.h"
#include "platform/afx/CEdit.h"
#include "platform/afx/CFileDialog.h"
#include "platform/afx/CFont.h"
#include "platform/afx/CHeaderCtrl.h"
#include "platform/afx/CImageList.h"
#include "platform/afx/CListBox.h"
#include "platform/afx/CListCtrl.h"
#include "platform/afx/CMenu.h"
#include "platform/afx/CPaintDC.h"
#include "platform/afx/CPen.h"
#include "platform/afx/CProgressCtrl.h"
#include "platform/afx/CRichEditCtrl.h"
#include "platform/afx/CScrollBar.h"
#include "platform/afx/CSpinButtonCtrl.h"
#include "platform/afx/CStatic.h"
#include "platform/afx/CToolTipCtrl.h"
#include "platform/afx/CWaitCursor.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/CWnd.h"
