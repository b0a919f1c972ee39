/*
 * Shared boot-loader mechanics for the two HID boot-loader workers. EnterLoader and
 * OpenApplication reopen the device under its loader or application product id and fill the Loader
 * and Application handles. The loader transfers then use the Loader handle: StrictLoaderTransfer
 * picks a plain or CRC transfer from the loader's version, while BestEffortLoaderTransfer always
 * uses CRC and reports without failing the job. MainTransfer sends the main images over the
 * primary handle and may reset the device, after which the old handles are closed. The loader
 * steps assume EnterLoader has succeeded first, since every loader report goes to Loader.Get().
 */
#include "firmware_update/workers/boot_loader/HidCrcLoaderWorker.h"

#include "device/access/HidChannel.h"
#include "device/model/VersionCompare.h"
#include "firmware_update/package/Crc16.h"
#include "platform/afx/Clock.h"

#include <algorithm>
#include <cstring>

namespace {

// Loaders from this version on prove every block and the image with CRC-16.
constexpr int CRC_LOADER_VERSION[4] = {1, 0, 2, 1};

} // namespace

bool HidCrcLoaderWorker::EnterLoader(HANDLE* handle, unsigned sleepMs, const wchar_t* enterCode,
                                     const wchar_t* openCode)
{
    // Fail with state 1 marks both failures here, so the caller only supplies the two step codes.
    if (!Command(handle, HID_CMD_ENTER_BOOTLOADER))
        return Fail(enterCode, 1);
    // After the sleep, the loader is looked for under its own product id for up to OPEN_TRIES
    // attempts, not under the device's product code.
    Loader.Reset(Reopen(HID_CRC_LOADER_PRODUCT_ID, sleepMs, OPEN_TRIES));
    if (!Loader.IsOpen())
        return Fail(openCode, 1);
    return true;
}

bool HidCrcLoaderWorker::OpenApplication(unsigned sleepMs, const wchar_t* code)
{
    Application.Reset(Reopen(Host.TargetProduct(), sleepMs, OPEN_TRIES));
    if (!Application.IsOpen())
        return Fail(code, 1);
    return true;
}

bool HidCrcLoaderWorker::LoaderChecksCrc()
{
    BYTE reply[HID_REPLY_SIZE] = {};
    int version[4] = {1, 0, 0, 0}; // what a loader that does not answer counts as
    if (Command(Loader.Get(), HID_CMD_GET_VERSION, 0, reply)) {
        for (int i = 0; i < 4; ++i)
            version[i] = reply[3 + i];
    }
    const int* v = CRC_LOADER_VERSION;
    return CompareVersion4(version[0], version[1], version[2], version[3], v[0], v[1], v[2], v[3], 0) >= 0;
}

bool HidCrcLoaderWorker::StrictLoaderTransfer(int index, const LoaderStepCodes& codes)
{
    PackageImage image;
    Package.Image(Table(), index, &image);
    // The version is asked before BEGIN_IMAGE, so the query reaches the loader before any image
    // begins.
    const bool checksCrc = LoaderChecksCrc();
    if (!Command(Loader.Get(), HID_CMD_BEGIN_IMAGE, 0))
        return Fail(codes.Begin);
    if (!checksCrc) {
        if (!PlainTransfer(image, codes))
            return false;
    } else {
        // Each CRC outcome maps to its own step code, so the failure text tells a write fault, a
        // missing reply, a block refused past its bound and a refused image apart.
        switch (CrcTransfer(image, false)) {
        case CrcEnd::Accepted: break;
        case CrcEnd::Write: return Fail(codes.CrcWrite);
        case CrcEnd::Reply: return Fail(codes.CrcReply);
        case CrcEnd::BlockRefused: return Fail(codes.BlockResend);
        case CrcEnd::ImageRefused: return Fail(codes.ImageCrc);
        }
    }
    if (!Command(Loader.Get(), HID_CMD_END_IMAGE))
        return Fail(codes.End);
    return true;
}

bool HidCrcLoaderWorker::BestEffortLoaderTransfer(int index)
{
    PackageImage image;
    Package.Image(Table(), index, &image);
    // Image number 1, where the strict transfer announces 0.
    Command(Loader.Get(), HID_CMD_BEGIN_IMAGE, 1); // its answer does not matter
    return CrcTransfer(image, true) == CrcEnd::Accepted;
}

bool HidCrcLoaderWorker::PlainTransfer(const PackageImage& image, const LoaderStepCodes& codes)
{
    // Blocks are at most HID_LOADER_CHUNK_MAX bytes. An image of 130 bytes goes as 58, 58 and 14.
    for (uint32_t position = 0; position < image.Length;) {
        const uint32_t chunk = std::min<uint32_t>(image.Length - position, HID_LOADER_CHUNK_MAX);
        switch (SendLoaderBlock(image.Bytes + position, chunk)) {
        case BlockSend::Sent: break;
        case BlockSend::Write: return Fail(codes.PlainWrite);
        case BlockSend::Reply: return Fail(codes.PlainReply);
        }
        position += chunk;
    }
    return true;
}

HidCrcLoaderWorker::CrcEnd HidCrcLoaderWorker::CrcTransfer(const PackageImage& image, bool bestEffort)
{
    // failures counts refused image checks only. With an allowance of 5, the sixth refusal returns
    // ImageRefused, so there are at most six passes. In strict mode a failed pass ends at once; in
    // best-effort mode the image check still runs after it.
    for (int failures = 0;;) {
        // The image CRC restarts from 0 on every pass, because each pass sends the whole image
        // again.
        uint16_t imageCrc = 0;
        const CrcEnd pass = CrcPass(image, bestEffort, &imageCrc);
        if (pass != CrcEnd::Accepted && !bestEffort)
            return pass;
        if (CheckCrc(HID_CMD_CHECK_IMAGE_CRC, imageCrc))
            return CrcEnd::Accepted;
        if (++failures > IMAGE_CHECK_FAILURES_ALLOWED || Host.Cancelled())
            return CrcEnd::ImageRefused;
    }
}

HidCrcLoaderWorker::CrcEnd HidCrcLoaderWorker::CrcPass(const PackageImage& image, bool bestEffort, uint16_t* imageCrc)
{
    for (uint32_t position = 0; position < image.Length;) {
        const uint32_t chunk = std::min<uint32_t>(image.Length - position, HID_LOADER_CHUNK_MAX);
        const uint8_t* block = image.Bytes + position;
        const uint16_t blockCrc = Crc16Ccitt(block, static_cast<int>(chunk));
        const unsigned start = Clock::TickCount();
        // A block counts as proven when CheckCrc gets a reply after its data. Otherwise it is
        // resent until BLOCK_SENDS_MAX sends, BLOCK_RESEND_LIMIT_MS since its first send, or
        // cancellation. Best-effort mode gives up after the first refusal.
        for (int sends = 1;; ++sends) {
            const BlockSend sent = SendLoaderBlock(block, chunk);
            if (sent != BlockSend::Sent)
                return sent == BlockSend::Write ? CrcEnd::Write : CrcEnd::Reply;
            if (CheckCrc(HID_CMD_CHECK_BLOCK_CRC, blockCrc))
                break;
            // A refused block is sent again, but not without end.
            if (bestEffort || sends >= BLOCK_SENDS_MAX || Clock::TickCount() - start >= BLOCK_RESEND_LIMIT_MS
                || Host.Cancelled())
                return CrcEnd::BlockRefused;
        }
        // The image CRC takes in a block only after the loader has accepted it.
        position += chunk;
        *imageCrc = Crc16CcittUpdate(*imageCrc, block, static_cast<int>(chunk));
    }
    return CrcEnd::Accepted;
}

HidCrcLoaderWorker::BlockSend HidCrcLoaderWorker::SendLoaderBlock(const uint8_t* bytes, uint32_t count)
{
    BYTE request[HID_REQUEST_SIZE] = {};
    request[0] = HID_REPORT_ID;
    request[1] = HID_CMD_IMAGE_DATA;
    // The length goes high byte first. For a 58-byte block, bytes 2 and 3 are 0x00 and 0x3A, and
    // the data starts at byte 4.
    request[2] = static_cast<BYTE>(count >> 8);
    request[3] = static_cast<BYTE>(count & 0xFF);
    std::memcpy(request + 4, bytes, count);
    if (!HidWriteReport(Loader.Get(), request))
        return BlockSend::Write;
    if (!HidWaitReply(Loader.Get()))
        return BlockSend::Reply;
    return BlockSend::Sent;
}

bool HidCrcLoaderWorker::CheckCrc(BYTE command, uint16_t crc)
{
    // The length 2 high byte first, as in the data reports; the CRC low byte first.
    BYTE request[HID_REQUEST_SIZE] = {};
    request[0] = HID_REPORT_ID;
    request[1] = command;
    request[2] = 0x00;
    request[3] = 0x02;
    // The CRC goes low byte first, so 0x1234 is sent as 0x34 then 0x12. Any reply counts as
    // acceptance.
    request[4] = static_cast<BYTE>(crc & 0xFF);
    request[5] = static_cast<BYTE>(crc >> 8);
    BYTE reply[HID_REPLY_SIZE] = {};
    return HidTransact(Loader.Get(), request, reply) != 0;
}

bool HidCrcLoaderWorker::MainTransfer(int count, const MainStepCodes& codes)
{
    bool primaryUsed = false;
    for (int i = 0; i < count; ++i) {
        PackageImage image;
        Package.Image(Table(), i, &image);
        // Only TARGET_PRIMARY asks for the reset; images whose target is anything else, such as
        // TARGET_PRIMARY_NO_RESET, leave primaryUsed as it was.
        primaryUsed = primaryUsed || image.Target == TARGET_PRIMARY;
        switch (SendImage(Host.PrimaryHandle(), image, static_cast<BYTE>(image.ImageId), false)) {
        case ImageStep::Done: break;
        case ImageStep::Begin: return Fail(codes.Begin);
        case ImageStep::Write: return Fail(codes.Write);
        case ImageStep::Reply: return Fail(codes.Reply);
        case ImageStep::End: return Fail(codes.End);
        }
    }
    // With no image targeted at the primary, the device is not reset and its handles stay open.
    if (!primaryUsed)
        return true;
    if (!Command(Host.PrimaryHandle(), HID_CMD_RESET))
        return Fail(codes.Reset, 1);
    // The device restarts: the handles it had lead nowhere, and holding them
    // would keep the old connection alive beside the new one.
    Host.CloseHidHandles();
    return true;
}
