/*
 * Implements the recognition link over the connection's two HID handles, plus a loader handle the
 * link owns, an injected sleep function and an injected batch test. Transact picks a handle by
 * interface number. Every loader call goes through loader_, which OpenLoader replaces and
 * CloseLoader releases; the destructor also runs CloseLoader. The wait cursor shows for as long as
 * waitCursor_ holds one.
 */
#include "recognition/HidRecognitionDeviceLink.h"

#include "device/access/HidChannel.h"
#include "device/access/HidDeviceProbes.h"

HidRecognitionDeviceLink::HidRecognitionDeviceLink(DeviceConnection& state, SleepFunction sleep,
                                                   BatchTest matchesBatch4210)
    : state_(state), sleep_(sleep), matchesBatch4210_(std::move(matchesBatch4210))
{}

HidRecognitionDeviceLink::~HidRecognitionDeviceLink()
{
    CloseLoader();
}

bool HidRecognitionDeviceLink::Transact(int iface, const BYTE request[HID_REQUEST_SIZE], BYTE reply[HID_REPLY_SIZE])
{
    // Every interface number other than HID_INTERFACE_SECONDARY, including an invalid one, selects
    // the primary handle.
    HANDLE* handle = iface == HID_INTERFACE_SECONDARY ? &state_.SecondaryHidHandle : &state_.PrimaryHidHandle;
    return HidTransact(handle, request, reply) != 0;
}

bool HidRecognitionDeviceLink::OpenLoader(int productId)
{
    // Closing first means repeated open attempts, such as those OpenHidLoader makes, never leave
    // an earlier loader handle behind.
    CloseLoader();
    loader_ = OpenHidDevice(productId);
    return loader_ != nullptr;
}

bool HidRecognitionDeviceLink::LoaderTransact(const BYTE request[HID_REQUEST_SIZE], BYTE reply[HID_REPLY_SIZE])
{
    return HidTransact(&loader_, request, reply) != 0;
}

bool HidRecognitionDeviceLink::LoaderTransactShort(const BYTE request[HID_SHORT_REPORT_SIZE],
                                                   BYTE reply[HID_SHORT_REPORT_SIZE])
{
    return HidTransactShort(&loader_, request, reply) != 0;
}

void HidRecognitionDeviceLink::CloseLoader()
{
    if (loader_ != nullptr)
        CloseHandle(loader_);
    // Resetting to null makes a second call, or the destructor after an explicit close, do
    // nothing.
    loader_ = nullptr;
}

void HidRecognitionDeviceLink::Pause(unsigned ms)
{
    sleep_(ms);
}

void HidRecognitionDeviceLink::ShowWaitCursor(bool on)
{
    if (on)
        waitCursor_ = std::make_unique<CWaitCursor>();
    else
        waitCursor_.reset();
}

int HidRecognitionDeviceLink::ProbeDeviceMode()
{
    return ProbeHidDeviceMode(state_);
}

int HidRecognitionDeviceLink::MatchesAddressBatch4210(const CString& lap)
{
    // With no batch test supplied, the answer is 0, meaning no address matches.
    return matchesBatch4210_ ? matchesBatch4210_(lap) : 0;
}
