#pragma once
// The classic layouts of the general settings page as data: for each layout
// the rows it moves onto which row slot, its row count and margin, and the
// rows it loads without moving; the controls each classic row is made of;
// and the row-slot arithmetic the placing routine uses. Portable.
#include "settings/pages/GeneralPageLayout.h"

#include <cstddef>

struct ClassicPlacement
{
    float slot; // row index; half rows are used
    ClassicRow row;
};

struct ClassicLayout
{
    int id; // 1..29
    float rowCount;
    int margin;
    const ClassicPlacement* placements;
    size_t placementCount;
    uint32_t loadedOnly; // rows loaded although not moved
};

// The layout with this id; ids outside 1..29 give the empty layout 29.
const ClassicLayout& GetClassicLayout(int id);

// The rows a layout loads: those it moves and those it only loads.
uint32_t ClassicLayoutLoadedRows(const ClassicLayout& layout);

// The control ids of one classic row, in template order; count in *count.
const int* ClassicRowControls(ClassicRow row, size_t* count);

// Top of a control of height h placed on slot k of a page spanning
// pageTop..pageBottom with n rows and margin m (screen coordinates): rows
// below 8 count as 8, a short control is centred in its row, a tall one
// starts at the row's top.
int ClassicRowSlotTop(int pageTop, int pageBottom, float n, int m, float k, int h);

// Item of the Motion Sensor Sensitivity combo ("Disable", "Low", "High") for
// the stored value, or -1 (no item) outside 1..3.
int MotionSensorComboIndex(int value);
// Item of the Intercom-Blendora Sensitivity combo (" 1".."10", listed from 10
// down) for the stored value, or -1 (no item) outside 1..10.
int BlendoraSensitivityComboIndex(int value);
