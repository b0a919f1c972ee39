#pragma once
// Every setting descriptor, looked up by id, for sweeps and tests. Tables
// elsewhere name descriptors directly (settings/catalogue/Settings.h).
#include "settings/catalogue/SettingDescriptor.h"

struct SettingDescriptors
{
    const SettingDescriptor* const* Rows;
    int Count;
};

SettingDescriptors AllSettings();

// nullptr for an unknown id.
const SettingDescriptor* FindSetting(const char* id);
