#pragma once
// What the vendor-HID recognition needs of the connected device: transactions on
// its one or two command interfaces, a boot loader that some models expose under
// another product id, the pauses and the wait cursor. The program's link talks
// over the main dialog's HID handles; a fuzz target supplies its own replies.
#include "device/access/HidReports.h"
#include "platform/afx/CString.h"

constexpr int HID_INTERFACE_PRIMARY = 1;
constexpr int HID_INTERFACE_SECONDARY = 2;

class HidRecognitionLink
{
public:
    virtual ~HidRecognitionLink() = default;

    // One transaction on interface 1 (primary) or 2 (secondary); true when the final status is OK.
    virtual bool Transact(int iface, const BYTE request[HID_REQUEST_SIZE], BYTE reply[HID_REPLY_SIZE]) = 0;

    // One attempt to open the loader device of productId; true when it is open.
    virtual bool OpenLoader(int productId) = 0;
    // Transactions on the open loader: the standard report sizes, and the 65-byte channel.
    virtual bool LoaderTransact(const BYTE request[HID_REQUEST_SIZE], BYTE reply[HID_REPLY_SIZE]) = 0;
    virtual bool LoaderTransactShort(const BYTE request[HID_SHORT_REPORT_SIZE], BYTE reply[HID_SHORT_REPORT_SIZE]) = 0;
    virtual void CloseLoader() = 0;

    virtual void Pause(unsigned ms) = 0;
    virtual void ShowWaitCursor(bool on) = 0;

    // The HID device mode (4 or 3) of the connected model.
    virtual int ProbeDeviceMode() = 0;
    // 1 when the address's low three bytes (six hex digits) mark the batch of model 0x4210 to correct.
    virtual int MatchesAddressBatch4210(const CString& lap) = 0;
};
