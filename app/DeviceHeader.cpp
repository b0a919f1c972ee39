#include "app/DeviceHeader.h"

#include "device/ProductCodeSet.h"
#include "device/VersionCompare.h"

namespace {

constexpr auto TWO_INTERFACE_CODES = MakeCodeSet<10>(
    {0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x2030});

// Models whose header shows the first module's version.
constexpr auto MODULE1_VERSION_CODES = MakeCodeSet<30>(
    {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130,
     0x3132, 0x3134, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154,
     0x3156, 0x3170, 0x3320, 0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x6500, 0x6510});

bool IsThreePartModuleCode(int code)
{
    return code == 0x5345 || code == 0x5346;
}

// Version text of one module: "v1.2", "v1.2rc3", "v1.2.3".
CString FormatModuleVersion(const VersionQuad& v, bool threePartZeroBuild)
{
    CString text;
    if (v.Type == VERSION_TYPE_RELEASE_CANDIDATE) {
        if (v.Build != 0)
            text.Format(L"v%d.%drc%d", v.Major, v.Minor, v.Build);
        else
            text.Format(L"v%d.%drc", v.Major, v.Minor);
    } else if (v.Type == VERSION_TYPE_THREE_PART) {
        if (v.Build != 0 || threePartZeroBuild)
            text.Format(L"v%d.%d.%d", v.Major, v.Minor, v.Build);
        else
            text.Format(L"v%d.%d", v.Major, v.Minor);
    } else {
        text.Format(L"v%d.%d", v.Major, v.Minor);
    }
    return text;
}

struct PictureRow
{
    int Picture;
    ProductCodeSet<6> Codes;
};

constexpr PictureRow PICTURES[] = {
    {177, MakeCodeSet<6>({0x4D05, 0x4D06, 0x4D35, 0x4D55})},
    {178, MakeCodeSet<6>({0x4D10, 0x4D30, 0x4D40})},
    {179, MakeCodeSet<6>({0x5010, 0x5011, 0x5060, 0x5061})},
    {180, MakeCodeSet<6>({0x5020, 0x5070})},
    {181, MakeCodeSet<6>({0x5210})},
    {192, MakeCodeSet<6>({0x5030, 0x5080})},
    {193, MakeCodeSet<6>({0x5310})},
    {195, MakeCodeSet<6>({0x4D15, 0x4D16, 0x4D45, 0x4D65})},
    {199, MakeCodeSet<6>({0x5040, 0x5050})},
    {200, MakeCodeSet<6>({0x4D20, 0x4D50})},
    {211, MakeCodeSet<6>({0x4020})},
    {215, MakeCodeSet<6>({0x4010})},
    {216, MakeCodeSet<6>({0x4110, 0x4111})},
    {219, MakeCodeSet<6>({0x4030})},
    {222, MakeCodeSet<6>({0x2010, 0x2110})},
    {223, MakeCodeSet<6>({0x2020})},
    {224, MakeCodeSet<6>({0x3010})},
    {230, MakeCodeSet<6>({0x4120})},
    {286, MakeCodeSet<6>({0x3020})},
    {288, MakeCodeSet<6>({0x4021})},
    {289, MakeCodeSet<6>({0x4040})},
    {294, MakeCodeSet<6>({0x5610, 0x5611, 0x5612, 0x5620, 0x5621})},
    {295, MakeCodeSet<6>({0x5510})},
    {296, MakeCodeSet<6>({0x5520})},
    {297, MakeCodeSet<6>({0x4D85, 0x4D86})},
    {304, MakeCodeSet<6>({0x5530, 0x5532})},
    {312, MakeCodeSet<6>({0x2011})},
    {313, MakeCodeSet<6>({0x5710, 0x5720})},
    {314, MakeCodeSet<6>({0x5910, 0x5920})},
    {318, MakeCodeSet<6>({0x6110, 0x6111})},
    {319, MakeCodeSet<6>({0x5320})},
    {320, MakeCodeSet<6>({0x5330})},
    {322, MakeCodeSet<6>({0x6120})},
    {329, MakeCodeSet<6>({0x6014})},
    {331, MakeCodeSet<6>({0x6010})},
    {332, MakeCodeSet<6>({0x6016})},
    {333, MakeCodeSet<6>({0x6012})},
    {342, MakeCodeSet<6>({0x6210})},
    {345, MakeCodeSet<6>({0x2210})},
    {346, MakeCodeSet<6>({0x5522, 0x5524, 0x5536})},
    {350, MakeCodeSet<6>({0x5623})},
    {353, MakeCodeSet<6>({0x5622, 0x5624})},
    {354, MakeCodeSet<6>({0x3030, 0x3032, 0x3040})},
    {355, MakeCodeSet<6>({0x5345})},
    {356, MakeCodeSet<6>({0x4D75})},
    {357, MakeCodeSet<6>({0x6018})},
    {360, MakeCodeSet<6>({0x3114, 0x3116, 0x4310, 0x4350, 0x4410, 0x5526})},
    {361, MakeCodeSet<6>({0x4330, 0x4430})},
    {364, MakeCodeSet<6>({0x2310})},
    {365, MakeCodeSet<6>({0x6121})},
    {366, MakeCodeSet<6>({0x3110, 0x3112, 0x3127})},
    {367, MakeCodeSet<6>({0x4510, 0x4530})},
    {368, MakeCodeSet<6>({0x5410})},
    {369, MakeCodeSet<6>({0x5412})},
    {370, MakeCodeSet<6>({0x5414, 0x5418})},
    {371, MakeCodeSet<6>({0x5416})},
    {375, MakeCodeSet<6>({0x6020})},
    {376, MakeCodeSet<6>({0x6022})},
    {377, MakeCodeSet<6>({0x6024})},
    {378, MakeCodeSet<6>({0x5550})},
    {379, MakeCodeSet<6>({0x3050, 0x3124, 0x3126, 0x3128})},
    {380, MakeCodeSet<6>({0x5580})},
    {381, MakeCodeSet<6>({0x6026, 0x6032, 0x6036})},
    {382, MakeCodeSet<6>({0x3060})},
    {383, MakeCodeSet<6>({0x5570})},
    {384, MakeCodeSet<6>({0x6420, 0x6430})},
    {385, MakeCodeSet<6>({0x6400})},
    {386, MakeCodeSet<6>({0x2030})},
    {387, MakeCodeSet<6>({0x3500, 0x3540, 0x3550})},
    {388, MakeCodeSet<6>({0x4D21})},
    {390, MakeCodeSet<6>({0x5420})},
    {391, MakeCodeSet<6>({0x3118, 0x3130})},
    {394, MakeCodeSet<6>({0x2120})},
    {397, MakeCodeSet<6>({0x4610})},
    {398, MakeCodeSet<6>({0x6000})},
    {399, MakeCodeSet<6>({0x5560, 0x5562, 0x5564})},
    {400, MakeCodeSet<6>({0x6112})},
    {401, MakeCodeSet<6>({0x3132, 0x3156})},
    {402, MakeCodeSet<6>({0x3134, 0x3170})},
    {403, MakeCodeSet<6>({0x5428, 0x6440})},
    {404, MakeCodeSet<6>({0x6450})},
    {405, MakeCodeSet<6>({0x6470})},
    {406, MakeCodeSet<6>({0x6460, 0x6461})},
    {407, MakeCodeSet<6>({0x5534})},
    {408, MakeCodeSet<6>({0x3140})},
    {409, MakeCodeSet<6>({0x5576})},
    {416, MakeCodeSet<6>({0x4112, 0x4113})},
    {417, MakeCodeSet<6>({0x3560})},
    {418, MakeCodeSet<6>({0x3570})},
    {419, MakeCodeSet<6>({0x3070, 0x3144})},
    {420, MakeCodeSet<6>({0x6320, 0x6335})},
    {421, MakeCodeSet<6>({0x4050})},
    {422, MakeCodeSet<6>({0x6034})},
    {423, MakeCodeSet<6>({0x6030})},
    {424, MakeCodeSet<6>({0x6028})},
    {425, MakeCodeSet<6>({0x6330})},
    {426, MakeCodeSet<6>({0x6114})},
    {428, MakeCodeSet<6>({0x6310})},
    {429, MakeCodeSet<6>({0x3146})},
    {430, MakeCodeSet<6>({0x5424})},
    {431, MakeCodeSet<6>({0x5426})},
    {434, MakeCodeSet<6>({0x3320})},
    {435, MakeCodeSet<6>({0x3310})},
    {436, MakeCodeSet<6>({0x3330})},
    {437, MakeCodeSet<6>({0x6510})},
    {438, MakeCodeSet<6>({0x6500})},
    {441, MakeCodeSet<6>({0x3142})},
    {442, MakeCodeSet<6>({0x3080, 0x3150, 0x3152})},
    {443, MakeCodeSet<6>({0x3148, 0x3154})},
    {444, MakeCodeSet<6>({0x6480, 0x6481})},
    {445, MakeCodeSet<6>({0x6490, 0x6491})},
};

constexpr int PICTURE_UNKNOWN_MODEL = 186;

} // namespace

CString GetHeaderDeviceName(const DeviceProfile& profile)
{
    if (profile.ProductCode == 0x4112)
        return CString(L"Quillosound Strivel7.5");
    CString name = profile.DeviceName;
    if (name.Find(L'.') >= 0 && name.Find(L' ') >= 0)
        name = name.Left(name.ReverseFind(L' '));
    return name;
}

CString GetHeaderVersionText(const DeviceProfile& profile)
{
    const int code = profile.ProductCode;
    const bool twoInterface = TWO_INTERFACE_CODES.Contains(code);
    const bool threePartModules = IsThreePartModuleCode(code);

    VersionQuad shown = profile.Firmware;
    if (twoInterface || MODULE1_VERSION_CODES.Contains(code) || threePartModules)
        shown = profile.Module1Firmware;
    if (threePartModules)
        shown.Type = VERSION_TYPE_THREE_PART;

    CString text;
    if (code == 0x3020)
        text.Format(L"v%d.%d.%d.%d", shown.Type, shown.Build, shown.Major, shown.Minor);
    else
        text = FormatModuleVersion(shown, threePartModules);

    if (twoInterface || threePartModules) {
        VersionQuad first = profile.Module1Firmware;
        VersionQuad second = profile.Module2Firmware;
        if (threePartModules) {
            first.Type = VERSION_TYPE_THREE_PART;
            second.Type = VERSION_TYPE_THREE_PART;
        }
        if (CompareVersion4(first.Major, first.Minor, first.Type, first.Build,
                            second.Major, second.Minor, second.Type, second.Build, 0) != 0)
            text += L" / " + FormatModuleVersion(second, false);
    }
    return text;
}

bool DevicePictureNeedsVariant(int productCode)
{
    return productCode == 0x4210;
}

int GetDevicePictureIdForCode(int productCode, int variant)
{
    if (productCode == 0x4210) {
        if (variant == 0 || variant == 11)
            return 284;
        if (variant == 16 || variant == 27)
            return 358;
        return 360;
    }
    for (const PictureRow& row : PICTURES) {
        if (row.Codes.Contains(productCode))
            return row.Picture;
    }
    return PICTURE_UNKNOWN_MODEL;
}

bool IsTwoInterfaceProduct(int productCode)
{
    return TWO_INTERFACE_CODES.Contains(productCode);
}
