/*
 * Plays the firmware side of an emulated vendor-HID device's update dialogue.
 * AttachFirmwareReceiver registers one handler per update command, and each handler calls a
 * private FirmwareReceiver method that takes the shared mutex lock_. Begin, Data and End move an
 * interface through one image at a time, with open_ pointing from the interface to its entry in
 * images_; NoteReset abandons an open image. The public getters return copies taken under the
 * lock, so a test can read them while the device keeps receiving.
 */
#include "emulator/FirmwareReceiver.h"

#include "device/access/HidReports.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr uint8_t STATUS_REJECTED = 2;

} // namespace

std::vector<ReceivedImage> FirmwareReceiver::Images() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return images_;
}

std::vector<ReceivedImage> FirmwareReceiver::CompleteImages() const
{
    std::vector<ReceivedImage> done;
    for (const ReceivedImage& image : Images())
        if (image.Complete)
            done.push_back(image);
    return done;
}

int FirmwareReceiver::Resets(int iface) const
{
    std::lock_guard<std::mutex> guard(lock_);
    int total = 0;
    for (size_t i = 0; i < resets_.size(); ++i)
        if (iface < 0 || static_cast<int>(i) == iface)
            total += resets_[i];
    return total;
}

int FirmwareReceiver::UpdateDoneCount() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return updateDone_;
}

int FirmwareReceiver::ProtocolErrors() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return protocolErrors_;
}

// Reads open_ without locking, so every caller must already hold lock_; an interface beyond the
// end of open_ has never begun an image.
bool FirmwareReceiver::InImage(int iface) const
{
    return iface < static_cast<int>(open_.size()) && open_[iface] >= 0;
}

bool FirmwareReceiver::InImageLocked(int iface) const
{
    std::lock_guard<std::mutex> guard(lock_);
    return InImage(iface);
}

// Opens a new entry in images_ for iface. A second BEGIN_IMAGE before END_IMAGE leaves the open
// image alone and counts a protocol error.
bool FirmwareReceiver::Begin(int iface, int imageId)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (InImage(iface)) {
        ++protocolErrors_;
        return false;
    }
    if (static_cast<int>(open_.size()) <= iface)
        open_.resize(iface + 1, -1);
    ReceivedImage image;
    image.Interface = iface;
    image.ImageId = imageId;
    image.BeginTime = std::chrono::steady_clock::now();
    images_.push_back(image);
    // The index stays valid because images_ only grows: nothing here erases or reorders entries.
    open_[iface] = static_cast<int>(images_.size()) - 1;
    return true;
}

bool FirmwareReceiver::Data(int iface, const std::vector<uint8_t>& request, bool final)
{
    std::lock_guard<std::mutex> guard(lock_);
    // Bytes 2 and 3 carry the data length, high byte first, and the data starts at byte 4. A
    // 10-byte request with 0x00, 0x05 there gives length 5, needs 5 + 4 <= 10 and appends bytes 4
    // to 8. A request of 3 bytes or fewer gives -1 and is refused.
    const int length = request.size() > 3 ? (request[2] << 8) | request[3] : -1;
    if (!InImage(iface) || length < 1 || length > options_.MaxChunk
        || static_cast<size_t>(length) + 4 > request.size()) {
        ++protocolErrors_;
        return false;
    }
    ReceivedImage& image = images_[open_[iface]];
    image.Bytes.insert(image.Bytes.end(), request.begin() + 4, request.begin() + 4 + length);
    // Overwritten by each block, so it records only whether the latest block came as
    // IMAGE_DATA_LAST.
    image.EndedWithFinalBlock = final;
    ++image.Blocks;
    return true;
}

bool FirmwareReceiver::End(int iface)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (!InImage(iface)) {
        ++protocolErrors_;
        return false;
    }
    images_[open_[iface]].Complete = true;
    images_[open_[iface]].EndTime = std::chrono::steady_clock::now();
    open_[iface] = -1;
    return true;
}

bool FirmwareReceiver::NextReady()
{
    std::lock_guard<std::mutex> guard(lock_);
    // Counts every poll. With NotReadyPolls 2, polls 1 and 2 see 0 and 1 and answer not ready;
    // poll 3 sees 2 and answers ready, as does every poll after it.
    return readyPolls_++ >= options_.NotReadyPolls;
}

void FirmwareReceiver::NoteReset(int iface)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (static_cast<int>(resets_.size()) <= iface)
        resets_.resize(iface + 1, 0);
    ++resets_[iface];
    // A restart forgets an image that was not ended.
    if (InImage(iface))
        open_[iface] = -1;
}

bool FirmwareReceiver::LastImageVersion(int* major, int* minor) const
{
    const std::vector<ReceivedImage> images = CompleteImages();
    if (images.empty())
        return false;
    const std::vector<uint8_t>& bytes = images.back().Bytes;
    // Only the first 24 bytes are parsed, so the version must appear within them; an image
    // starting "VERSION 2.7" and a line feed gives major 2, minor 7.
    const std::string head(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 24));
    return std::sscanf(head.c_str(), "VERSION %d.%d\n", major, minor) == 2;
}

void FirmwareReceiver::NoteUpdateDone()
{
    std::lock_guard<std::mutex> guard(lock_);
    ++updateDone_;
}

std::shared_ptr<FirmwareReceiver> AttachFirmwareReceiver(EmulatedHidDevice& device,
                                                         const FirmwareReceiverOptions& options)
{
    auto receiver = std::make_shared<FirmwareReceiver>();
    receiver->options_ = options;
    using Request = const std::vector<uint8_t>&;
    using Reply = std::vector<uint8_t>&;
    // Byte 2 of each image command's reply is its status: HID_STATUS_OK when the receiver accepted
    // the request, STATUS_REJECTED otherwise.
    auto status = [](Reply reply, bool ok) { reply[2] = ok ? HID_STATUS_OK : STATUS_REJECTED; };
    device.SetCommandHandler(HID_CMD_BEGIN_IMAGE,
                             [receiver, status](EmulatedHidDevice&, int iface, Request r, Reply reply) {
                                 // The image id is request byte 2; a request too short to carry it
                                 // begins image 0.
                                 status(reply, receiver->Begin(iface, r.size() > 2 ? r[2] : 0));
                             });
    device.SetCommandHandler(HID_CMD_IMAGE_DATA,
                             [receiver, status](EmulatedHidDevice&, int iface, Request r, Reply reply) {
                                 status(reply, receiver->Data(iface, r, false));
                             });
    device.SetCommandHandler(HID_CMD_IMAGE_DATA_LAST,
                             [receiver, status](EmulatedHidDevice& d, int iface, Request r, Reply reply) {
                                 // This is an image block when an image is open. Otherwise the
                                 // command means switching to update mode: with SwitchReEnumerates
                                 // the device re-enumerates under its own product id and no status
                                 // is set; without it the command is refused.
                                 if (receiver->InImageLocked(iface))
                                     status(reply, receiver->Data(iface, r, true));
                                 else if (receiver->options_.SwitchReEnumerates)
                                     d.RequestReEnumeration(d.ProductId());
                                 else
                                     status(reply, false);
                             });
    device.SetCommandHandler(HID_CMD_END_IMAGE,
                             [receiver, status](EmulatedHidDevice&, int iface, Request, Reply reply) {
                                 status(reply, receiver->End(iface));
                             });
    device.SetCommandHandler(HID_CMD_RESET, [receiver](EmulatedHidDevice& d, int iface, Request, Reply) {
        // NoteReset runs first, so an unfinished image is dropped before the version is taken from
        // the last complete one.
        receiver->NoteReset(iface);
        int major = 0, minor = 0;
        if (receiver->options_.AdoptImageVersion && receiver->LastImageVersion(&major, &minor))
            d.SetVersion(major, minor, 0, 0, 0);
        if (receiver->options_.ResetReEnumerates) {
            const int as = receiver->options_.ResetReEnumerateAs;
            d.RequestReEnumeration(as != 0 ? as : d.ProductId());
        }
    });
    device.SetCommandHandler(HID_CMD_UPDATE_DONE,
                             [receiver](EmulatedHidDevice&, int, Request, Reply) { receiver->NoteUpdateDone(); });
    device.SetCommandHandler(HID_CMD_GET_READY, [receiver](EmulatedHidDevice&, int, Request, Reply reply) {
        reply[3] = receiver->NextReady() ? 1 : 0;
    });
    device.SetCommandHandler(HID_CMD_ENTER_UPDATE_MODE, [](EmulatedHidDevice&, int, Request, Reply) {});
    return receiver;
}
