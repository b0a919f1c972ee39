#pragma once
// The recognition's link to a vendor-HID device over the main dialog's handles:
// interface 1 is PrimaryHidHandle, interface 2 SecondaryHidHandle; a loader is
// opened by product id and closed by the link (at the latest when it goes).
#include "device/access/DeviceConnection.h"
#include "platform/afx/CWaitCursor.h"
#include "recognition/HidRecognitionLink.h"

#include <functional>
#include <memory>

class HidRecognitionDeviceLink : public HidRecognitionLink
{
public:
    using SleepFunction = void (*)(unsigned ms);
    using BatchTest = std::function<int(const CString& lap)>;

    HidRecognitionDeviceLink(DeviceConnection& state, SleepFunction sleep, BatchTest matchesBatch4210);
    ~HidRecognitionDeviceLink() override;
    HidRecognitionDeviceLink(const HidRecognitionDeviceLink&) = delete;
    HidRecognitionDeviceLink& operator=(const HidRecognitionDeviceLink&) = delete;

    bool Transact(int iface, const BYTE request[HID_REQUEST_SIZE], BYTE reply[HID_REPLY_SIZE]) override;
    bool OpenLoader(int productId) override;
    bool LoaderTransact(const BYTE request[HID_REQUEST_SIZE], BYTE reply[HID_REPLY_SIZE]) override;
    bool LoaderTransactShort(const BYTE request[HID_SHORT_REPORT_SIZE], BYTE reply[HID_SHORT_REPORT_SIZE]) override;
    void CloseLoader() override;
    void Pause(unsigned ms) override;
    void ShowWaitCursor(bool on) override;
    int ProbeDeviceMode() override;
    int MatchesAddressBatch4210(const CString& lap) override;

private:
    DeviceConnection& state_;
    SleepFunction sleep_;
    BatchTest matchesBatch4210_;
    HANDLE loader_ = nullptr;
    std::unique_ptr<CWaitCursor> waitCursor_;
};
