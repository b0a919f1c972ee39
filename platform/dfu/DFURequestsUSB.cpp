/*
 * Lists devices from the current DfuBackend, but only while DFUTransportUSB is initialised.
 * Connects a DFUTransportCOM by storing the device path in it when the backend's Connect returns
 * 0.
 */
#include "platform/dfu/DFURequestsUSB.h"

#include "platform/dfu/DFUTransportUSB.h"
#include "platform/dfu/DfuBackend.h"
#include "platform/dfu/DfuBackendNote.h"

namespace {

constexpr int RESULT_NO_DEVICE = 1;

} // namespace

int DFURequestsUSB::EnumerateDevices(CStringListX& names)
{
    names.RemoveAll();
    DfuBackend* backend = DfuBackend::Current();
    if (backend == nullptr || !DFUTransportUSB::IsInitialised())
        return 0;
    for (const std::wstring& name : backend->DeviceNames())
        names.AddTail(CStringX(name));
    NoteDfuCall("EnumerateDevices", std::wstring(), std::to_string(names.GetCount()));
    return names.GetCount();
}

DFUEngine::Result DFURequestsUSB::ConnectDevice(const CStringX& path, DFUTransportCOM& transport)
{
    // Cleared first, so any failure leaves the transport disconnected.
    transport.path_.clear();
    DfuBackend* backend = DfuBackend::Current();
    if (backend == nullptr || path.IsEmpty())
        return DFUEngine::Result(RESULT_NO_DEVICE, L"no device");
    int code = backend->Connect(path.Text());
    if (code == 0)
        transport.path_ = path.Text();
    // Code 0 is success and carries empty text. Any other backend code is passed through with
    // "connect failed".
    return DFUEngine::Result(code, code == 0 ? L"" : L"connect failed");
}
