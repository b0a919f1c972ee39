/*
 * Works out the firmware version of a device from its version key, read over the transport. When
 * that key cannot be read or reports 0, a version is taken from a fallback table keyed by product
 * code. ReadBlueCoreFirmwareVersion reads the key. For 0x3020 it takes the four bytes in reverse
 * order as they are. For any other code it reads byte 0 as version x 10 and splits it into major
 * and minor. When it has to fall back, the transport overload first tries the alternate key of
 * models that have one, and only then the static table.
 */
#include "device/access/BlueCoreFirmwareVersion.h"

#include "device/access/PsKeyAccess.h"
#include "device/model/ModelTable.h"
#include "device/model/PsKeys.h"

namespace {

struct FallbackVersion
{
    int VersionTimesTen;
    // Trailing entries are zero from aggregate initialisation; the longest row lists 36 codes,
    // leaving room before the end.
    int Codes[40]; // ends at its first 0
};

// Rows are searched in order and the first row listing the code gives its version.
constexpr FallbackVersion FALLBACK_VERSIONS[] = {
    {10, {0x2010, 0x2020, 0x2110, 0x2120, 0x2310, 0x3010, 0x4010, 0x4020, 0x4021, 0x4030, 0x4040, 0x4110,
          0x4111, 0x4112, 0x4113, 0x4120, 0x4D05, 0x4D21, 0x4D75, 0x4D85, 0x5011, 0x5210, 0x5310, 0x6000,
          0x6110, 0x6111, 0x6120, 0x6121, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}},
    {12, {0x2011, 0x2210, 0x4D15, 0x4D35, 0x4D45}},
    {20, {0x4D55, 0x4D65}},
    {32, {0x5010}},
    {33, {0x5020}},
    {41, {0x5030}},
    {42, {0x4D20, 0x5040, 0x5050, 0x5060, 0x5070, 0x5080}},
    {50, {0x4D50}},
    {52, {0x5061}},
    // Models with the alternate version key, when that key is unreadable too.
    {30, {0x4D10}},
    {42, {0x4D30}},
    {43, {0x4D40}},
};

constexpr int CAMERA_CODE = 0x3020;

} // namespace

int GetFallbackFirmwareVersion(int productCode)
{
    for (const FallbackVersion& row : FALLBACK_VERSIONS) {
        for (int code : row.Codes) {
            if (code == 0)
                break;
            if (code == productCode)
                return row.VersionTimesTen;
        }
    }
    // A code in no row gives 0, which the reader turns into version 0.0.
    return 0;
}

int GetFallbackFirmwareVersion(DFUTransportCOM& transport, int productCode)
{
    unsigned char alternate[4];
    if (Model(productCode).HasAlternateVersionKey() && ReadPsKey(transport, PS_KEY_VERSION_ALT, alternate, 4))
        return alternate[0];
    return GetFallbackFirmwareVersion(productCode);
}

VersionQuad ReadBlueCoreFirmwareVersion(DFUTransportCOM& transport, int productCode)
{
    unsigned char v[4];
    const bool read = ReadPsKey(transport, PS_KEY_FIRMWARE_VERSION, v, 4);
    VersionQuad version;
    if (productCode == CAMERA_CODE) {
        // Camera bytes run from most to least significant: byte 3 is major, byte 0 build.
        version.Major = read ? v[3] : 1;
        version.Minor = read ? v[2] : 0;
        version.Type = read ? v[1] : 1;
        version.Build = read ? v[0] : 0;
        return version;
    }
    int timesTen;
    // A byte 0 of 0 counts as no version, the same as an unreadable key.
    if (read && v[0] != 0) {
        timesTen = v[0];
        version.Type = v[3];
        version.Build = v[2];
    } else {
        timesTen = GetFallbackFirmwareVersion(transport, productCode);
    }
    // Example: 42 gives major 4, minor 2; the fallback 10 gives 1.0.
    version.Major = timesTen / 10;
    version.Minor = timesTen % 10;
    return version;
}
