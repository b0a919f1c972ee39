#pragma once
// What the two boot-loader workers share. Their devices keep the application
// side on vendor HID while a boot loader shows up beside it under product id
// 0x3120; the loader takes its images in blocks of at most 58 bytes, each
// block and then the whole image proven with CRC-16, and the main images go
// to the application side. Every report uses the 1023-byte channel.
#include "firmware_update/workers/FirmwareWorker.h"

constexpr int HID_CRC_LOADER_PRODUCT_ID = 0x3120;
constexpr int HID_LOADER_CHUNK_MAX = 58;

// The step codes of one strict loader transfer.
struct LoaderStepCodes
{
    const wchar_t* Begin;
    const wchar_t* PlainWrite;
    const wchar_t* PlainReply;
    const wchar_t* CrcWrite;
    const wchar_t* CrcReply;
    const wchar_t* ImageCrc;
    const wchar_t* BlockResend; // one block refused past its bound
    const wchar_t* End;
};

// The step codes of the main transfer.
struct MainStepCodes
{
    const wchar_t* Begin;
    const wchar_t* Write;
    const wchar_t* Reply;
    const wchar_t* End;
    const wchar_t* Reset;
};

class HidCrcLoaderWorker : public FirmwareWorker
{
public:
    using FirmwareWorker::FirmwareWorker;

    static constexpr int OPEN_TRIES = 100;
    // Failed image checks allowed; one more ends the transfer.
    static constexpr int IMAGE_CHECK_FAILURES_ALLOWED = 5;
    // A block the loader keeps refusing is sent at most this often, and
    // resent for at most this long (program milliseconds).
    static constexpr int BLOCK_SENDS_MAX = 16;
    static constexpr unsigned BLOCK_RESEND_LIMIT_MS = 30000;

protected:
    PackageTable Table() const override { return PackageTable::Descriptors; }

    // ENTER_BOOTLOADER on handle, a sleep, then the loader opened; both
    // failures set MessageState 1.
    bool EnterLoader(HANDLE* handle, unsigned sleepMs, const wchar_t* enterCode, const wchar_t* openCode);
    // Descriptor index to the loader as image 0, version-chosen plain or CRC
    // transfer, then END_IMAGE.
    bool StrictLoaderTransfer(int index, const LoaderStepCodes& codes);
    // Descriptor index to the loader as image 1 by the CRC transfer; no
    // failure ends the job. False when the loader never accepted the image.
    bool BestEffortLoaderTransfer(int index);
    // Descriptors 0 .. count-1 to the primary, then its reset when an image
    // had target 0.
    bool MainTransfer(int count, const MainStepCodes& codes);
    // The device's own product code re-opened as the application handle.
    bool OpenApplication(unsigned sleepMs, const wchar_t* code);

    OwnedHidHandle Loader;
    OwnedHidHandle Application;

private:
    enum class CrcEnd { Accepted, Write, Reply, BlockRefused, ImageRefused };
    // Blocks with their checks, then the image check, the image started
    // again after each refusal while failures stay within the allowance.
    CrcEnd CrcTransfer(const PackageImage& image, bool bestEffort);
    // One pass over the image; Accepted when every block was proven.
    CrcEnd CrcPass(const PackageImage& image, bool bestEffort, uint16_t* imageCrc);
    bool PlainTransfer(const PackageImage& image, const LoaderStepCodes& codes);
    enum class BlockSend { Sent, Write, Reply };
    BlockSend SendLoaderBlock(const uint8_t* bytes, uint32_t count);
    bool CheckCrc(BYTE command, uint16_t crc);
    bool LoaderChecksCrc();
};
