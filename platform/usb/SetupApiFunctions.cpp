/*
 * Binds all seven SetupAPI functions once, in a function-local static whose initialiser runs on
 * the first call.
 */
#include "platform/usb/SetupApiFunctions.h"

#include "platform/afx/SystemLibrary.h"

const SetupApiFunctions& SetupApi()
{
    static const SetupApiFunctions functions = [] {
        SetupApiFunctions f;
        f.Complete =
            SystemLibrary(L"setupapi.dll")
                .BindAll(f.GetClassDevsA, "SetupDiGetClassDevsA", f.GetClassDevsW, "SetupDiGetClassDevsW",
                         f.EnumDeviceInfo, "SetupDiEnumDeviceInfo", f.GetDeviceRegistryPropertyA,
                         "SetupDiGetDeviceRegistryPropertyA", f.EnumDeviceInterfaces, "SetupDiEnumDeviceInterfaces",
                         f.GetDeviceInterfaceDetailW, "SetupDiGetDeviceInterfaceDetailW", f.DestroyDeviceInfoList,
                         "SetupDiDestroyDeviceInfoList");
        // A partial bind yields a default struct, so Complete is false and every pointer null.
        return f.Complete ? f : SetupApiFunctions();
    }();
    return functions;
}
