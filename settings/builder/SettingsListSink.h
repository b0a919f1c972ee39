#pragma once
// The list operations the settings list builder makes, in the words of the
// settings list control. The real list (ConfigListSink) forwards each to
// CConfigListCtrl and its cells; the host tests record them.
// Rows are numbered from 0; column 0 holds the help button, column 1 the name
// and column 2 the value cell.
#include "platform/afx/CString.h"

class SettingsListSink
{
public:
    virtual ~SettingsListSink() = default;

    virtual int RowCount() const = 0;
    // Every cell, then every row.
    virtual void DeleteAllRows() = 0;
    // A row with an empty item text.
    virtual void InsertRow(int row) = 0;
    // A push-button cell at (row, 0) that posts nothing when clicked, showing the bitmap.
    virtual void SetHelpButton(int row, int bitmapId) = 0;
    // Plain text at (row, 1).
    virtual void SetName(int row, const CString& name) = 0;
    // A check-box cell at (row, 2) with the text "0" (first label chosen) or "1".
    virtual void SetCheckBox(int row, const wchar_t* state) = 0;
    // A combo cell at (row, 2) with its items joined by line feeds, nothing selected.
    virtual void SetCombo(int row, const CString& items) = 0;
    // When the cell at (row, 2) is a combo, selects the index; an index outside
    // the items leaves the combo without a selection.
    virtual void SelectComboItem(int row, int index) = 0;
    // A non-zero flag disables the cell at (row, 2), zero enables it.
    virtual void DisableValueCell(int row, int flag) = 0;
    // When the cell at (row, 2) is a check box, sets its two labels.
    virtual void LabelCheckBox(int row, const CString& first, const CString& second) = 0;
};
