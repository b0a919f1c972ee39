#pragma once
// The firmware side of an emulated vendor-HID device: it takes images
// (BEGIN_IMAGE, IMAGE_DATA / IMAGE_DATA_LAST blocks, END_IMAGE) and keeps each
// one it receives with the interface and image id it came under, so that a
// test can compare them with the package. It also answers the update
// dialogue's other commands: RESET (the device restarts and re-enumerates),
// UPDATE_DONE, GET_READY, ENTER_UPDATE_MODE, and 0x0E outside an image
// (switch to update mode: the device re-enumerates).
//
//   auto device = bus.PlugHid(MakeVendorHidModel(0x6481));
//   auto receiver = AttachFirmwareReceiver(*device, FirmwareReceiverOptions{});
//   ... run the worker ...
//   EXPECT_EQ(receiver->Images().at(0).Bytes, expected);
//
// A block longer than the channel allows, data outside an image or a second
// BEGIN_IMAGE before END_IMAGE is refused with status 2 and noted as a
// protocol error.
#include "emulator/EmulatedHidDevice.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

struct FirmwareReceiverOptions
{
    int MaxChunk = 1019; // data bytes per block: 1019, or 61 on a loader channel
    bool ResetReEnumerates = true; // RESET: the device leaves and comes back
    int ResetReEnumerateAs = 0; // ... under this product id (0: its own)
    bool SwitchReEnumerates = false; // 0x0E outside an image: leaves and comes back (update mode)
    int NotReadyPolls = 0; // GET_READY answers "not ready" this many times first
    // RESET after a complete image that begins with "VERSION <major>.<minor>"
    // and a line feed (the demo server's images do): the device reports that
    // version from then on, as a real one runs what was flashed.
    bool AdoptImageVersion = false;
};

struct ReceivedImage
{
    int Interface = 0;
    int ImageId = 0;
    std::vector<uint8_t> Bytes;
    bool Complete = false; // END_IMAGE arrived
    bool EndedWithFinalBlock = false; // the last data block came as 0x0E
    int Blocks = 0;
    std::chrono::steady_clock::time_point BeginTime; // BEGIN_IMAGE received
    std::chrono::steady_clock::time_point EndTime; // END_IMAGE received
};

class FirmwareReceiver
{
public:
    std::vector<ReceivedImage> Images() const;
    // The images END_IMAGE completed, in order.
    std::vector<ReceivedImage> CompleteImages() const;
    int Resets(int iface = -1) const;
    int UpdateDoneCount() const;
    int ProtocolErrors() const;

private:
    friend std::shared_ptr<FirmwareReceiver> AttachFirmwareReceiver(EmulatedHidDevice&, const FirmwareReceiverOptions&);
    bool Begin(int iface, int imageId);
    bool Data(int iface, const std::vector<uint8_t>& request, bool final);
    bool End(int iface);
    bool NextReady();
    void NoteReset(int iface);
    // The version the last complete image names in its first line, if any.
    bool LastImageVersion(int* major, int* minor) const;
    void NoteUpdateDone();
    bool InImage(int iface) const;
    bool InImageLocked(int iface) const;

    mutable std::mutex lock_;
    FirmwareReceiverOptions options_;
    std::vector<ReceivedImage> images_;
    std::vector<int> open_; // per interface: index of the image being received, or -1
    std::vector<int> resets_;
    int updateDone_ = 0;
    int protocolErrors_ = 0;
    int readyPolls_ = 0;
};

std::shared_ptr<FirmwareReceiver> AttachFirmwareReceiver(EmulatedHidDevice& device,
                                                         const FirmwareReceiverOptions& options);
