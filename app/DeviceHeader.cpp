/*
 * Turns a device profile into the header's name, version text and picture number. For each model,
 * the model table decides which name and which firmware fields to show. FormatModuleVersion
 * formats the versions, and a second module's version is appended only where the two modules
 * differ.
 */
#include "app/DeviceHeader.h"

#include "device/model/ModelCatalogue.h"
#include "device/model/ModelTable.h"
#include "device/model/VersionCompare.h"

namespace {

// Version text of one module: "v1.2", "v1.2rc3", "v1.2.3".
CString FormatModuleVersion(const VersionQuad& v, bool threePartZeroBuild)
{
    CString text;
    // Examples: a release candidate 1.2 with build 3 gives "v1.2rc3", and with build 0 gives
    // "v1.2rc". A three-part 1.2 with build 0 gives "v1.2", or "v1.2.0" with threePartZeroBuild.
    // Any other type ignores the build.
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

} // namespace

CString GetHeaderDeviceName(const DeviceProfile& profile)
{
    if (Model(profile.ProductCode).HeaderShowsModelName())
        return GetModelName(profile.ProductCode, 0);
    CString name = profile.DeviceName;
    // The name is cut at its last blank only when it has both a dot and a blank: "Headset 2.1"
    // gives "Headset". A dotted name without a blank is kept whole.
    if (name.Find(L'.') >= 0 && name.Find(L' ') >= 0)
        name = name.Left(name.ReverseFind(L' '));
    return name;
}

CString GetHeaderVersionText(const DeviceProfile& profile)
{
    const ModelRow& model = Model(profile.ProductCode);
    const bool twoInterface = model.TwoInterface();
    const bool threePartModules = model.ThreePartModules();

    VersionQuad shown = profile.Firmware;
    if (twoInterface || model.ShowsModule1Version() || threePartModules)
        shown = profile.Module1Firmware;
    if (threePartModules)
        shown.Type = VERSION_TYPE_THREE_PART;

    CString text;
    if (model.CameraOrderVersion())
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
        // The second module is formatted with threePartZeroBuild false, so three-part modules
        // 1.2.0 and 1.3.0 show as "v1.2.0 / v1.3".
        if (CompareVersion4(first.Major, first.Minor, first.Type, first.Build, second.Major, second.Minor, second.Type,
                            second.Build, 0)
            != 0)
            text += L" / " + FormatModuleVersion(second, false);
    }
    return text;
}

bool DevicePictureNeedsVariant(int productCode)
{
    return Model(productCode).PictureByVariant();
}

int GetDevicePictureIdForCode(int productCode, int variant)
{
    if (DevicePictureNeedsVariant(productCode)) {
        // Only variant-dependent models use this mapping: variants 0 and 11 share one picture, 16
        // and 27 share another, and every other variant gets a third.
        if (variant == 0 || variant == 11)
            return 284;
        if (variant == 16 || variant == 27)
            return 358;
        return 360;
    }
    return Model(productCode).Picture;
}
