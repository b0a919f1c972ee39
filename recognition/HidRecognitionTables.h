#pragma once
// Per-model facts of the identification steps of the vendor-HID recognition:
// the model groups, the codes with a fixed name, and the request that reads the name.
#include "device/model/ProductCodeSet.h"
#include "platform/afx/AfxTypes.h"

using HidCodeList = ProductCodeSet<32>;

// How the firmware versions of a model are read.
enum class HidVersionGroup {
    DualModule, // two modules, each behind its own interface, opened first
    BootLoader3110, // module 2 answers from the boot loader (product id 0x3120)
    UpdateMode, // one module, read under the wait cursor
    Loader6510, // module 2 answers from the loader on the 65-byte channel
    TwoInterface4210, // module 2 answers on interface 2
    Single, // interface 1 only
};

struct HidNameRequest
{
    HidCodeList Codes;
    BYTE Block; // 0: no request, the name is fixed
    int Interface;
};

// The codes for which the path has a fixed name and sets UsbStatus.
bool IsHidProductCode(int productCode);

bool IsIn4210Group(int productCode);
bool IsIn6510Group(int productCode);
bool IsIn3110Group(int productCode);
bool IsInDualModuleGroup(int productCode);

HidVersionGroup VersionGroupOf(int productCode);

// The product id under which the model's loader appears: 0x6511, 0x6501, 0x3160
// (0x6510 group), 0x3120 (0x3110 group); 0 for every other model.
int LoaderProductIdOf(int productCode);

// The name request of a model (the last row matches every code).
const HidNameRequest& NameRequestOf(int productCode);

// Name of the one model that answers no name request.
extern const wchar_t HID_FIXED_NAME_5345[];
