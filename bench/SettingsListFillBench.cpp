// Fill and rebuild of a 500-row settings list (help button, name, check box
// or combo per row) with redraw off, as the settings page does it. Runs under
// Wine in the Windows build; prints the median of several runs.
#include "platform/afx/AfxWin.h"
#include "resources/Bitmaps_rc.h"
#include "settings/list/CCellCheckBox.h"
#include "settings/list/CCellComboBox.h"
#include "settings/list/CCellPushButton.h"
#include "settings/list/CConfigListCtrl.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Rows 0 to 499: even rows get a combo box and odd rows a check box, 250 of each.
constexpr int kRows = 500;
// An odd count, so the median is one real run: index 3 of 7.
constexpr int kRuns = 7;

// Milliseconds from the performance counter; the frequency is read again on every call.
double Now()
{
    LARGE_INTEGER counter;
    LARGE_INTEGER frequency;
    ::QueryPerformanceCounter(&counter);
    ::QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void Fill(CConfigListCtrl& list)
{
    // The scope lasts for both the delete and all 500 inserts and ends when Fill returns.
    CConfigListCtrl::UpdateScope scope(list);
    list.DeleteAllSettingRows();
    // Newline-separated items; SetCurSel(row % 4) picks among them: row 6 selects index 2, "High".
    const wchar_t* levels = L"Low\nMedium\nHigh\nHighest";
    for (int row = 0; row < kRows; ++row) {
        list.InsertSettingRow(row, L"");
        auto* help = new CCellPushButton(nullptr, 0, 0, 0);
        list.SetCellCtrl(row, 0, help, L"");
        help->SetBitmapId(IDB_HELP_BUTTON);
        list.SetTextItem(row, 1, LVIF_TEXT, (L"Setting " + std::to_wstring(row)).c_str(), 0, 0, 0, 0);
        // Alternates the third column's cell type, so both kinds of cell cost are in every fill.
        if (row % 2 == 0) {
            auto* combo = new CCellComboBox(CCellComboBox::InitText::ItemsOnly);
            list.SetCellCtrl(row, 2, combo, levels);
            combo->SetCurSel(row % 4);
        } else {
            auto* check = new CCellCheckBox;
            list.SetCellCtrl(row, 2, check, L"0");
            check->SetFirstLabel(L"Enable");
            check->SetSecondLabel(L"Disable");
        }
    }
}

// Drains whatever a fill or paint queued, so that work does not fall into the next timed run.
void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// The same rows as texts only, in a list view without our subclass: what the
// list view itself costs here.
double PlainFill(HWND plain)
{
    double start = Now();
    ::SendMessageW(plain, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(plain, LVM_DELETEALLITEMS, 0, 0);
    for (int row = 0; row < kRows; ++row) {
        std::wstring name = L"Setting " + std::to_wstring(row);
        LVITEMW item = {};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        // Column 0 gets empty text, matching the help-button column of the subclassed list.
        item.pszText = const_cast<LPWSTR>(L"");
        ::SendMessageW(plain, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        item.iSubItem = 1;
        item.pszText = const_cast<LPWSTR>(name.c_str());
        ::SendMessageW(plain, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        item.iSubItem = 2;
        // Odd rows take the check box's initial text "0", even rows one of the combo's item texts.
        item.pszText = const_cast<LPWSTR>(row % 2 ? L"0" : L"Medium");
        ::SendMessageW(plain, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    ::SendMessageW(plain, WM_SETREDRAW, TRUE, 0);
    return Now() - start;
}

// Takes a copy, so sorting leaves the caller's vector in its order; for an even size it returns
// the upper middle element.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main()
{
    // Registers the list view class, among others, before WC_LISTVIEWW windows are created below.
    INITCOMMONCONTROLSEX controls = {sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    CWnd frame;
    // Fails with no display, as under Wine without one.
    if (!frame.CreateEx(0, nullptr, L"Settings list fill", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 700, 800, nullptr,
                        nullptr)) {
        std::fprintf(stderr, "no window (is a display set?)\n");
        return 1;
    }
    HWND hwnd = ::CreateWindowExW(0, WC_LISTVIEWW, L"",
                                  WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDRAWFIXED
                                      | LVS_ALIGNLEFT | LVS_NOCOLUMNHEADER,
                                  4, 4, 680, 760, frame.m_hWnd, reinterpret_cast<HMENU>(1201),
                                  ::GetModuleHandleW(nullptr), nullptr);
    CConfigListCtrl list;
    // The list is subclassed after it exists, so CConfigListCtrl sees every message from here on.
    list.SubclassWindow(hwnd);
    const int widths[] = {30, 300, 300};
    for (int column = 0; column < 3; ++column) {
        list.RekeyCellsForInsertedColumn(column);
        list.InsertColumn(column, L"", LVCFMT_LEFT, widths[column], column);
        list.ShiftItemTextsRight(column);
    }

    // The first fill runs on an empty list, so it creates every row and cell without deleting any.
    double start = Now();
    Fill(list);
    double firstFill = Now() - start;
    start = Now();
    // Forces the pending paint now, so the first paint is timed apart from the fill.
    list.UpdateWindow();
    double firstPaint = Now() - start;
    Pump();

    std::vector<double> rebuilds;
    // Each timed rebuild also includes Fill's deletion of the previous 500 rows and their cells.
    for (int run = 0; run < kRuns; ++run) {
        start = Now();
        Fill(list);
        rebuilds.push_back(Now() - start);
        Pump();
    }
    std::vector<double> clears;
    // Only the deletion is timed; the refill and pump restore the list for the next run and the
    // final counts.
    for (int run = 0; run < kRuns; ++run) {
        start = Now();
        list.DeleteAllSettingRows();
        clears.push_back(Now() - start);
        Fill(list);
        Pump();
    }
    // Created without WS_VISIBLE, so the plain list's fills are not painted.
    HWND plain = ::CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | LVS_REPORT | LVS_NOCOLUMNHEADER, 0, 0, 600, 400,
                                   frame.m_hWnd, reinterpret_cast<HMENU>(1202), ::GetModuleHandleW(nullptr), nullptr);
    for (int column = 0; column < 3; ++column) {
        LVCOLUMNW info = {};
        info.mask = LVCF_WIDTH;
        info.cx = widths[column];
        ::SendMessageW(plain, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info));
    }
    std::vector<double> plainFills;
    // Each PlainFill deletes the previous run's items before inserting again, as Fill does.
    for (int run = 0; run < kRuns; ++run)
        plainFills.push_back(PlainFill(plain));

    std::printf("settings list, %d rows x 3 columns, redraw off:\n", kRows);
    std::printf("  first fill           %8.1f ms\n", firstFill);
    std::printf("  first paint          %8.1f ms\n", firstPaint);
    std::printf("  rebuild (median of %d) %6.1f ms  (delete every row and cell, fill again)\n", kRuns,
                Median(rebuilds));
    std::printf("  delete all (median)  %8.1f ms\n", Median(clears));
    std::printf("  plain list view, the same rows as texts (median) %6.1f ms\n", Median(plainFills));
    std::printf("  cells %d, rows %d\n", list.GetCellCount(), list.GetItemCount());
    // Rows and cells are removed while the list is still subclassed, before the window is released
    // and destroyed.
    list.DeleteAllSettingRows();
    list.UnsubclassWindow();
    frame.DestroyWindow();
    return 0;
}
