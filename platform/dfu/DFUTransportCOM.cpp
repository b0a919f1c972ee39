/*
 * Forwards persistent-store reads and writes for the transport's connected path to the current
 * DfuBackend. Both fail with code 1 when there is no backend or no path.
 */
#include "platform/dfu/DFUTransportCOM.h"

#include "platform/dfu/DfuBackend.h"

namespace {

constexpr int RESULT_NOT_CONNECTED = 1;

} // namespace

DFUEngine::Result DFUTransportCOM::BCCMDGetPS(int key, unsigned char* buffer, int length, int* actualLength)
{
    DfuBackend* backend = DfuBackend::Current();
    if (backend == nullptr || path_.empty())
        return DFUEngine::Result(RESULT_NOT_CONNECTED, L"not connected");
    // Starts at 0, so the count stays 0 if the backend never writes it.
    int actual = 0;
    int code = backend->GetPS(path_, key, buffer, length, &actual);
    // actualLength is optional. When given, it receives the backend's count whatever the result
    // code.
    if (actualLength != nullptr)
        *actualLength = actual;
    return DFUEngine::Result(code);
}

DFUEngine::Result DFUTransportCOM::BCCMDSetPS(int key, const unsigned char* buffer, int length)
{
    DfuBackend* backend = DfuBackend::Current();
    if (backend == nullptr || path_.empty())
        return DFUEngine::Result(RESULT_NOT_CONNECTED, L"not connected");
    return DFUEngine::Result(backend->SetPS(path_, key, buffer, length));
}
