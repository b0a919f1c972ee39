// Flashes a 1 MiB image into an emulated update-mode device over a modelled
// full-speed USB link (64-byte packets, one per 1 ms frame each way) and
// reports: the requests sent against the protocol's count, the data rate
// against the link's ceiling for this protocol (1019 data bytes per 1023-byte
// request and its 67-byte reply: 16 + 2 frames), the emulation's own cost per
// round trip (the same transfer without link delay), and what MD5 and CRC-16
// over the image cost. Exit code 1 when a request is extra or the rate is
// below 90 % of the ceiling.
#include "device/access/HidChannel.h"
#include "emulator/EmulatorBus.h"
#include "emulator/FirmwarePackageBuilder.h"
#include "emulator/FirmwareReceiver.h"
#include "emulator/VendorHidModels.h"
#include "firmware_update/package/Crc16.h"
#include "firmware_update/workers/hid/HidUpdateModeWorker.h"
#include "platform/afx/Clock.h"
#include "tests/firmware_update/workers/WorkerTestHost.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr size_t IMAGE_BYTES = 1u << 20;
constexpr int FRAME_MS = 1;
constexpr double FRAMES_PER_BLOCK = 16 + 2;
constexpr size_t BLOCKS = (IMAGE_BYTES + HID_CHUNK_MAX - 1) / HID_CHUNK_MAX;

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

template <class F> double TimePerRun(int runs, F f)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        f();
    return Seconds(std::chrono::steady_clock::now() - start) / runs;
}

struct Transfer
{
    bool Ok = false;
    size_t Requests = 0;
    double Seconds = 0; // BEGIN_IMAGE to END_IMAGE
};

Transfer Flash(const std::vector<uint8_t>& image, const CString& path, int frameMs)
{
    Transfer result;
    EmulatorBus bus;
    bus.Install();
    auto device = bus.PlugHid(MakeVendorHidModel(0x6481));
    device->SetLinkFrameMs(frameMs);
    auto receiver = AttachFirmwareReceiver(*device, FirmwareReceiverOptions());
    WorkerTestHost host;
    host.Path = path;
    host.Target = 0x6481;
    host.Primary = OpenHidDevice(0x6481);
    HidUpdateModeWorker(host).Run();
    const std::vector<ReceivedImage> images = receiver->CompleteImages();
    result.Ok = host.Succeeded == 1 && images.size() == 1 && images[0].Bytes == image;
    result.Requests = device->RequestCount();
    if (result.Ok)
        result.Seconds = ::Seconds(images[0].EndTime - images[0].BeginTime);
    return result;
}

} // namespace

int wmain()
{
    // The protocol's fixed sleeps (before and after the image) are no part of the transfer.
    Clock::SetSpeedup(100);
    const std::vector<uint8_t> image = MakeImageBytes(IMAGE_BYTES, 1);
    FirmwarePackageBuilder builder(0x6481);
    builder.AddImage(image);
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    const CString path = CString(folder) + L"velacor-transfer-bench.img";
    if (!WritePackageFile(path, builder.Build())) {
        std::fprintf(stderr, "cannot write the package\n");
        return 2;
    }
    const Transfer link = Flash(image, path, FRAME_MS);
    const Transfer bare = Flash(image, path, 0);
    DeleteFileW(path);
    if (!link.Ok || !bare.Ok) {
        std::fprintf(stderr, "the transfer failed\n");
        return 2;
    }

    const size_t expected = BLOCKS + 4; // BEGIN_IMAGE, END_IMAGE, RESET, UPDATE_DONE
    const double rate = IMAGE_BYTES / link.Seconds;
    const double ceiling = HID_CHUNK_MAX / (FRAMES_PER_BLOCK * FRAME_MS / 1000.0);
    uint8_t digest[16];
    const double md5 = TimePerRun(20, [&] { ComputeMd5(image.data(), image.size(), digest); });
    volatile uint16_t crc = 0;
    const double crc16 = TimePerRun(20, [&] { crc = Crc16Ccitt(image.data(), static_cast<int>(image.size())); });

    std::printf("requests: %zu (protocol: %zu data blocks + 4 control = %zu)\n", link.Requests, BLOCKS, expected);
    std::printf("transfer: %zu bytes in %.2f s = %.0f bytes/s; link ceiling %.0f bytes/s; %.1f %%\n", IMAGE_BYTES,
                link.Seconds, rate, ceiling, 100.0 * rate / ceiling);
    std::printf("per round trip: %.2f ms over the link (its frames: %.0f ms); %.2f ms without link delay\n",
                1000 * link.Seconds / BLOCKS, FRAMES_PER_BLOCK * FRAME_MS, 1000 * bare.Seconds / BLOCKS);
    std::printf("MD5 over the image: %.2f ms (%.2f %% of the transfer); CRC-16: %.2f ms (%.2f %%)\n", md5 * 1000,
                100.0 * md5 / link.Seconds, crc16 * 1000, 100.0 * crc16 / link.Seconds);
    return link.Requests == expected && bare.Requests == expected && rate >= 0.9 * ceiling ? 0 : 1;
}
