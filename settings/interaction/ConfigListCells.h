#pragma once
// The general settings list's cells for the click and choice handling: the
// builder's operations as ConfigListSink makes them, and the value cells of
// column 2 read and changed on the real list.
#include "settings/builder/ConfigListSink.h"
#include "settings/interaction/SettingsListCells.h"

class ConfigListCells : public SettingsListCells
{
public:
    explicit ConfigListCells(CConfigListCtrl& list) : m_list(list), m_sink(list) {}

    int RowCount() const override { return m_sink.RowCount(); }
    void DeleteAllRows() override { m_sink.DeleteAllRows(); }
    void InsertRow(int row) override { m_sink.InsertRow(row); }
    void SetHelpButton(int row, int bitmapId) override { m_sink.SetHelpButton(row, bitmapId); }
    void SetName(int row, const CString& name) override { m_sink.SetName(row, name); }
    void SetCheckBox(int row, const wchar_t* state) override { m_sink.SetCheckBox(row, state); }
    void SetCombo(int row, const CString& items) override { m_sink.SetCombo(row, items); }
    void SelectComboItem(int row, int index) override { m_sink.SelectComboItem(row, index); }
    void DisableValueCell(int row, int flag) override { m_sink.DisableValueCell(row, flag); }
    void LabelCheckBox(int row, const CString& first, const CString& second) override
    {
        m_sink.LabelCheckBox(row, first, second);
    }

    bool IsCheckBox(int row) const override;
    bool GetCheck(int row) const override;
    void SetCheck(int row, bool second) override;
    bool IsValueCellDisabled(int row) const override;
    int ComboSelection(int row) const override;
    void RedrawAll() override;

private:
    CConfigListCtrl& m_list;
    ConfigListSink m_sink;
};
