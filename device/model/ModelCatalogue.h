#pragma once
// The product-code catalogue: model names, internal ids and the DEVICE SETTING
// sub-pages of each model.
#include "platform/afx/CString.h"

// Sub-page kinds, in the order the main dialog shows them.
constexpr int SUB_PAGE_BASIC = 1; // general settings, wizard step 5
constexpr int SUB_PAGE_SPEED_DIAL = 2; // step 7
constexpr int SUB_PAGE_FM_RADIO = 3; // step 6
constexpr int MAX_SUB_PAGES = 3;

// Display name (idForm 0) or internal id (idForm non-zero; the key of the
// server lists and the archive's file name); empty for an unknown code.
CString GetModelName(int productCode, int idForm);

// Fills the model's sub-pages for its firmware and HID device mode (4 or 3);
// selected is always 0. Codes without sub-pages get count 0.
void GetSettingSubPages(int productCode, int major, int minor, int* count, int kinds[MAX_SUB_PAGES], int* selected,
                        int hidDeviceMode);
void ClearSettingSubPages(int* count, int kinds[MAX_SUB_PAGES], int* selected);
