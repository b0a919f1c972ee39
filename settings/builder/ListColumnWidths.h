#pragma once
// The widths of the settings list's three columns (help button, name, value).
struct ListColumnWidths
{
    int Help;
    int Name;
    int Value;
};

// 30/310/170; the camera headset's Russian names and items need 30/280/200.
ListColumnWidths SettingsListColumnWidths(int productCode, int language);
