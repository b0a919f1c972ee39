/*
 * Fills a HID device's address text from the primary module's address, then appends a second
 * address for models with a second module. That address comes from the secondary interface, from
 * the loader's short-report channel or from the boot loader, after a " _ " separator. Model 0x4210
 * also gets its variant byte checked and corrected. The 4210 group and 0x5345 also get their
 * hardware version read. Each helper that opens the loader closes it again before returning.
 */
#include "recognition/HidRecognitionAddress.h"

#include "device/access/HidWordOrder.h"
#include "recognition/HidRecognitionIdentity.h"
#include "recognition/HidRecognitionReplies.h"
#include "recognition/HidRecognitionRequests.h"
#include "recognition/HidRecognitionTables.h"

#include <cstring>

namespace {

constexpr BYTE BLOCK_VARIANT = HID_BLOCK_VARIANT;

// Units of one batch of model 0x4210 left the factory with the wrong variant byte.
void CorrectBatch4210(HidRecognitionLink& link, const BYTE* addressReply)
{
    BYTE reply[HID_REPLY_SIZE];
    // The correction happens only when the LAP matches the batch, the variant block can be read,
    // and its low byte differs from the batch value.
    if (link.MatchesAddressBatch4210(FormatHidAddressLap(addressReply)) == 1
        && ReadHidBlock(link, HID_INTERFACE_PRIMARY, BLOCK_VARIANT, 0, reply)
        && (HidReplyWord(reply, 0) & 0xFF) != HID_BATCH_4210_VARIANT) {
        BYTE request[HID_REQUEST_SIZE];
        BuildHidRequest(request, HID_CMD_WRITE_BLOCK, BLOCK_VARIANT, 1);
        // The payload starts at byte 4, with the variant in the low byte and zero in the high
        // byte. The words are swapped into the device's order before sending.
        request[4] = HID_BATCH_4210_VARIANT;
        request[5] = 0;
        SwapRequestWords(request);
        std::memset(reply, 0, sizeof(reply));
        // The same request goes to both interfaces, each with a cleared reply buffer.
        link.Transact(HID_INTERFACE_PRIMARY, request, reply);
        std::memset(reply, 0, sizeof(reply));
        link.Transact(HID_INTERFACE_SECONDARY, request, reply);
    }
    ReadHidBlock(link, HID_INTERFACE_PRIMARY, BLOCK_VARIANT, 0, reply);
}

// The second address of the 0x6510 group comes from its loader on the 65-byte channel.
bool ReadLoaderAddress(HidRecognitionLink& link, int productCode, BYTE reply[HID_REPLY_SIZE])
{
    bool ok = false;
    if (OpenHidLoader(link, LoaderProductIdOf(productCode), HID_LOADER_RETRY_PAUSE_MS)) {
        BYTE request[HID_SHORT_REPORT_SIZE] = {HID_REPORT_ID, HID_CMD_NULL};
        BYTE shortReply[HID_SHORT_REPORT_SIZE] = {};
        // A null command goes first and its reply is discarded. Only the address request that
        // follows decides the result.
        link.LoaderTransactShort(request, shortReply);
        request[1] = HID_CMD_GET_BD_ADDRESS;
        std::memset(shortReply, 0, sizeof(shortReply));
        ok = link.LoaderTransactShort(request, shortReply);
        std::memcpy(reply, shortReply, HID_SHORT_REPORT_SIZE);
    }
    BYTE prepareReply[HID_REPLY_SIZE];
    // Whether or not the loader opened, a prepare-block command goes to the primary interface
    // before the loader is closed.
    SendHidCommand(link, HID_INTERFACE_PRIMARY, HID_CMD_PREPARE_BLOCK, prepareReply);
    link.CloseLoader();
    return ok;
}

bool ReadBootLoaderAddress(HidRecognitionLink& link, int productCode, BYTE reply[HID_REPLY_SIZE])
{
    bool ok = false;
    if (OpenHidLoader(link, LoaderProductIdOf(productCode), HID_LOADER_RETRY_PAUSE_MS)) {
        BYTE request[HID_REQUEST_SIZE];
        BuildHidRequest(request, HID_CMD_GET_BD_ADDRESS);
        ok = link.LoaderTransact(request, reply);
    }
    link.CloseLoader();
    return ok;
}

// Models with a second module append its address (or nothing when it cannot be read).
void AppendSecondAddress(HidRecognitionLink& link, int productCode, CString& text)
{
    BYTE reply[HID_REPLY_SIZE] = {};
    bool ok;
    // The first matching group wins. Models in no group return with the text unchanged and get no
    // separator.
    if (IsIn4210Group(productCode) || productCode == 0x5345)
        ok = SendHidCommand(link, HID_INTERFACE_SECONDARY, HID_CMD_GET_BD_ADDRESS, reply);
    else if (IsIn6510Group(productCode))
        ok = ReadLoaderAddress(link, productCode, reply);
    else if (IsIn3110Group(productCode))
        ok = ReadBootLoaderAddress(link, productCode, reply);
    else
        return;
    // The separator is added even when the second read failed, so such a text ends in " _ ".
    text += L" _ ";
    if (ok)
        text += FormatHidAddressText(reply);
}

void ReadHardwareVersion(HidRecognitionLink& link, DeviceProfile& profile)
{
    BYTE reply[HID_REPLY_SIZE];
    // On a failed read the version defaults to 1.0, and HardwareVersionText keeps its earlier
    // value.
    if (!ReadHidBlock(link, HID_INTERFACE_PRIMARY, HID_BLOCK_HARDWARE_VERSION, 0, reply)) {
        profile.HardwareVersionMajor = 1;
        profile.HardwareVersionMinor = 0;
        return;
    }
    // Only the low byte of each reply word is used.
    profile.HardwareVersionMajor = HidReplyWord(reply, 0) & 0xFF;
    profile.HardwareVersionMinor = HidReplyWord(reply, 1) & 0xFF;
    profile.HardwareVersionText.Format(L"   |   H/W v%1d.%1d", profile.HardwareVersionMajor,
                                       profile.HardwareVersionMinor);
}

} // namespace

void ReadHidAddresses(HidRecognitionLink& link, int productCode, DeviceProfile& profile)
{
    BYTE reply[HID_REPLY_SIZE];
    CString text;
    if (SendHidCommand(link, HID_INTERFACE_PRIMARY, HID_CMD_GET_BD_ADDRESS, reply)) {
        profile.BdAddressRaw = FormatHidAddressRaw(reply);
        text = FormatHidAddressText(reply);
        // The batch correction needs the LAP from this reply, so it runs only after a successful
        // primary read.
        if (productCode == 0x4210)
            CorrectBatch4210(link, reply);
    }
    AppendSecondAddress(link, productCode, text);
    profile.BdAddressText = text;
    if (IsIn4210Group(productCode) || productCode == 0x5345)
        ReadHardwareVersion(link, profile);
}
