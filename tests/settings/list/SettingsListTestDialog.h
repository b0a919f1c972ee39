// A dialog standing in for the settings page and the main window around a
// settings list: it fills 25 rows (help button, name, check box or combo),
// keeps the page's pop-up-open flag, records every pop-up report and click
// hook, and closes an open pop-up on a press elsewhere as the main window
// does, letting presses aimed at the pop-up through.
#pragma once

#include "platform/afx/AfxWin.h"
#include "settings/list/CConfigListCtrl.h"
#include "settings/list/ConfigListInteraction.h"
#include "tests/settings/list/settings_list_test_rc.h"

#include <functional>
#include <set>
#include <vector>

// Live cells of the test, and calls reaching a cell after its deletion.
struct CellCensus
{
    static int live;
    static int touchedAfterDelete;
    static std::set<const void*> deleted;
};

// A cell kind that counts itself and notices calls made after its deletion.
template <class Base> class Counted : public Base
{
public:
    template <class... Args> explicit Counted(Args... args) : Base(args...)
    {
        ++CellCensus::live;
        CellCensus::deleted.erase(this);
    }
    ~Counted() override
    {
        --CellCensus::live;
        CellCensus::deleted.insert(this);
    }
    void Deactivate() override
    {
        Check();
        Base::Deactivate();
    }
    DWORD GetStyle() override
    {
        Check();
        return Base::GetStyle();
    }
    void OnAfterClick(UINT flags, int x, int y) override
    {
        Check();
        Base::OnAfterClick(flags, x, y);
    }
    void OnPopupClosed(WPARAM wParam, LPARAM lParam) override
    {
        Check();
        Base::OnPopupClosed(wParam, lParam);
    }
    void Draw(CDC* dc, RECT* rect, UINT state) override
    {
        Check();
        Base::Draw(dc, rect, state);
    }

private:
    void Check() const
    {
        if (CellCensus::deleted.count(this) != 0)
            ++CellCensus::touchedAfterDelete;
    }
};

// The list with the pop-up reports it received.
class RecordingListCtrl : public CConfigListCtrl
{
public:
    struct Report
    {
        WPARAM code;
        LPARAM index;
    };
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::vector<Report> reports;
};

class SettingsListTestDialog : public CDialog, public ConfigListInteraction
{
public:
    static constexpr int kRows = 25;
    static constexpr int kValueColumn = 2;

    SettingsListTestDialog() : CDialog(IDD_SETTINGS_LIST_TEST) {}

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override {}
    void OnCancel() override {}

    // Deletes every row and cell and fills the 25 rows again, redraw off.
    void Fill();
    static bool IsComboRow(int row) { return row % 3 != 1; }
    static bool IsDisabledRow(int row) { return row == 4 || row == 6; }
    static int ComboItemCount(int row) { return row % 3 == 0 ? 9 : 3; }

    void OnListClicked(CConfigListCtrl& list, int row, int column) override;
    void OnListPopupClosed(CConfigListCtrl& list, int row, int column, bool chosen) override;

    RecordingListCtrl list;
    int popupOpen = 0;
    struct Hook
    {
        bool popup;
        int row;
        int column;
    };
    std::vector<Hook> hooks;
    // Run at the end of the click or pop-up hook (a rebuild, say).
    std::function<void()> afterHook;
};
