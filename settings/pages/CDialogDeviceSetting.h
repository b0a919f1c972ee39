#pragma once
// DEVICE SETTING, general settings (step 5, template 187): the settings list
// for the newer models, rows of classic controls for the older ones. Both
// edit the working copy; ACTION writes it to the device.
#include "platform/afx/CBitmapButton.h"
#include "settings/pages/GeneralPageLayout.h"
#include "settings/pages/SettingsPageShell.h"
#include "settings/list/CConfigListCtrl.h"

class CDialogDeviceSetting : public SettingsPageShell
{
public:
    CDialogDeviceSetting();

    // 1 while a cell pop-up of the settings list is open.
    int CellPopupOpen = 0;
    CConfigListCtrl SettingsList;

    void ActivateSettingPage();
    int HasUnsavedChanges() override;
    int IsSettingsModified() { return HasUnsavedChanges(); }
    void WriteDeviceSettings();
    void WritePageToDevice() override { WriteDeviceSettings(); }
    void ApplyBoldFont();
    // Texts for the UI language, then classic rows, the list or nothing by model.
    void RefreshSettingPage();
    // Loads and places the classic rows of the model's layout, then rebuilds the list.
    void FillClassicLayout();
    // Empties the settings list and builds its rows from the working copy.
    void BuildSettingsList();
    void SetListColumnWidths();
    // Puts the keyboard focus into the settings list.
    void FocusSettingList();
    // The Video Mode help for the recognised device's firmware, in the UI language.
    CString GetHelpTextVideoMode() const;

    void OnBnClickedDefault();
    void OnBnClickedCancel();

    // --- SettingsPageShell ---
    void RefreshPage() override;
    int CancelButtonId() const override;

    // --- CWizardPage ---
    void OnEnterStep(int /*showStatus*/) override { ActivateSettingPage(); }
    void OnLanguageChanged(int applyToFirmware) override;

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(UINT id, UINT code) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
    void OnShowWindow(BOOL show, UINT status) override;

private:
    static constexpr int kHelpButtonCount = 14;

    // Every classic control shown or hidden (showToo) and enabled by `enable`.
    void ShowClassicControls(int enable, int showToo);
    void ShowClassicRows(uint32_t rows, bool show);
    void SetPageTexts(int language);
    void FillMotionSensorCombo(int language);

    void LoadClassicRows(int layoutId, uint32_t rows);
    void LoadRadioPair(int layoutId, ClassicRow row);
    void PlaceOnRow(const RECT& page, float rowCount, int margin, float row, HWND control);

    // Handlers of the classic controls.
    bool OnClassicCommand(UINT id, UINT code);
    void OnRadioChoice(ClassicRow row, int clickedId);
    void OnRadioTransmitGain(int clickedId);
    void OnComboChoice(int comboId);
    void OnEnChangeAudioChannelTimeout();
    static bool IsHelpButton(int id);
    void OnHelpButton(int buttonId);
    void OnBnClickedShowNote();
    void ShowHelpBox(const CString& text, SIZE size, bool withMailButton);
    void CheckOnly(std::initializer_list<int> ids, int checkedId);

    CBitmapButton HelpButtons[kHelpButtonCount];
    // Set while the page itself loads values into the controls, whose change
    // notifications then write nothing back.
    bool LoadingControls = false;
    CFont JapaneseNoteFont;
};
