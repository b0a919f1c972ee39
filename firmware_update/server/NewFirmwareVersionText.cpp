/*
 * Turns versions into the new-firmware question's text: the list's latest version from its
 * four-slot array, and the device's from its VersionQuad. The camera product prints four numbers;
 * other products print a.b, and both functions can add a third part through ThirdPartSuffix.
 */
#include "firmware_update/server/NewFirmwareVersionText.h"

#include "device/model/ModelTable.h"
namespace {

constexpr int CAMERA_PRODUCT = 0x3020;

CString ThirdPartSuffix(int productCode, int third)
{
    CString suffix;
    if (third != 0 || Model(productCode).ThreePartModules())
        suffix.Format(L".%d", third);
    return suffix;
}

} // namespace

CString FormatOfferedVersion(int productCode, const int latest[4])
{
    CString text;
    if (productCode == CAMERA_PRODUCT)
        text.Format(L"%d.%d.%d.%d", latest[2], latest[3], latest[0], latest[1]);
    else
        text.Format(L"%d.%d%s", latest[0], latest[1],
                    static_cast<const wchar_t*>(ThirdPartSuffix(productCode, latest[3])));
    return text;
}

CString FormatDeviceVersion(int productCode, const VersionQuad& version)
{
    CString text;
    if (productCode == CAMERA_PRODUCT) {
        text.Format(L"%d.%d.%d.%d", version.Type, version.Build, version.Major, version.Minor);
    } else if (version.Type == VERSION_TYPE_RELEASE_CANDIDATE) {
        CString build;
        // A zero build prints nothing after "rc": Major 2, Minor 1, Build 0 gives "2.1rc", and
        // Build 5 gives "2.1rc5".
        if (version.Build != 0)
            build.Format(L"%d", version.Build);
        text.Format(L"%d.%drc%s", version.Major, version.Minor, static_cast<const wchar_t*>(build));
    } else if (version.Type == VERSION_TYPE_THREE_PART) {
        text.Format(L"%d.%d%s", version.Major, version.Minor,
                    static_cast<const wchar_t*>(ThirdPartSuffix(productCode, version.Build)));
    } else {
        text.Format(L"%d.%d", version.Major, version.Minor);
    }
    return text;
}
