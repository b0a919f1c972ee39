#pragma once
// Every setting descriptor, looked up by id. The settings list layouts, the
// settings interaction and the backup views name descriptors from here instead
// of repeating a setting's name, items and value access.
#include "setting_catalogue/SettingDescriptor.h"

struct SettingDescriptors
{
    const SettingDescriptor* Rows;
    int Count;
};

SettingDescriptors AllSettings();

// nullptr for an unknown id.
const SettingDescriptor* FindSetting(const char* id);
