#pragma once
// The builder's list operations on the real settings list: each forwards to
// CConfigListCtrl and the cell controls, which the list owns once handed over.
#include "settings/builder/SettingsListSink.h"

class CConfigListCtrl;
class CListCtrl;

class ConfigListSink : public SettingsListSink
{
public:
    explicit ConfigListSink(CConfigListCtrl& list) : m_list(list) {}

    int RowCount() const override;
    void DeleteAllRows() override;
    void InsertRow(int row) override;
    void SetHelpButton(int row, int bitmapId) override;
    void SetName(int row, const CString& name) override;
    void SetCheckBox(int row, const wchar_t* state) override;
    void SetCombo(int row, const CString& items) override;
    void SelectComboItem(int row, int index) override;
    void DisableValueCell(int row, int flag) override;
    void LabelCheckBox(int row, const CString& first, const CString& second) override;

private:
    CConfigListCtrl& m_list;
};

// Sets the three column widths, column 0 first.
void SetListColumnWidths(CListCtrl& list, int productCode, int language);
