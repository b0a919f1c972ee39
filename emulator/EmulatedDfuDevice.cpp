/*
 * Emulates a DFU device in memory: a key store, a firmware-management mode, a one-shot fault per
 * engine step and a trace of every operation, all behind one mutex. Flashing needs this order:
 * Reconfigure enters management mode, Download keeps an image with a valid DFU suffix, and
 * Manifest leaves the mode and starts a restart during which IsPresent reports false. Each
 * operation notes its outcome in the trace, which tests read through Trace and CountOf. With
 * adoption on, Manifest copies the version named in the downloaded image into the firmware-version
 * key.
 */
#include "emulator/EmulatedDfuDevice.h"

#include "device/model/PsKeys.h"
#include "platform/afx/Clock.h"
#include "platform/dfu/DfuFileSuffix.h"

#include <algorithm>
#include <cstring>

namespace {

// Shared by all devices so that each one gets its own serial number, starting at 1.
std::atomic<int> nextSerial{1};

// The version an image names in its first line, "VERSION <major>.<minor>\n",
// as the firmware-version key holds it (major * 10 + minor, one byte): 0 when
// the image names none or one the key cannot hold.
int ImageVersionTimesTen(const std::vector<uint8_t>& image)
{
    static const char prefix[] = "VERSION ";
    const size_t start = sizeof(prefix) - 1;
    if (image.size() < start || !std::equal(prefix, prefix + start, image.begin()))
        return 0;
    size_t at = start;
    int major = 0;
    // At most three digits are read as major, so a fourth digit then fails the '.' check below.
    while (at < image.size() && at < start + 3 && image[at] >= '0' && image[at] <= '9')
        major = major * 10 + (image[at++] - '0');
    // Needs at least one major digit, then '.', and room for the minor digit and the line feed
    // after it.
    if (at == start || at + 2 >= image.size() || image[at] != '.')
        return 0;
    const uint8_t minor = image[at + 1];
    if (minor < '0' || minor > '9' || image[at + 2] != '\n')
        return 0;
    // Example: "VERSION 4.2" and a line feed give 4 * 10 + 2 = 42. "VERSION 25.6" gives 256, which
    // the one-byte key cannot hold, so the result is 0.
    const int timesTen = major * 10 + (minor - '0');
    return timesTen <= 0xFF ? timesTen : 0;
}

} // namespace

EmulatedDfuDevice::EmulatedDfuDevice(int productCode) : productCode_(productCode), serial_(nextSerial++) {}

int EmulatedDfuDevice::UsbProductId() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Setting bit 15 marks management mode: product code 0x1234 shows as 0x9234.
    return managementMode_ ? (productCode_ | 0x8000) : productCode_;
}

bool EmulatedDfuDevice::InFirmwareManagementMode() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return managementMode_;
}

void EmulatedDfuDevice::SetFirmwareManagementMode(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    managementMode_ = on;
}

void EmulatedDfuDevice::SetKey(int key, const std::vector<uint8_t>& bytes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    store_[key] = bytes;
}

// Stores each word low byte first: the word 0x1234 becomes the bytes 0x34, 0x12.
void EmulatedDfuDevice::SetKeyWords(int key, const std::vector<uint16_t>& words)
{
    std::vector<uint8_t> bytes;
    for (uint16_t word : words) {
        bytes.push_back(static_cast<uint8_t>(word & 0xFF));
        bytes.push_back(static_cast<uint8_t>(word >> 8));
    }
    SetKey(key, bytes);
}

bool EmulatedDfuDevice::HasKey(int key) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return store_.count(key) != 0;
}

std::vector<uint8_t> EmulatedDfuDevice::Key(int key) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = store_.find(key);
    return it == store_.end() ? std::vector<uint8_t>() : it->second;
}

std::map<int, std::vector<uint8_t>> EmulatedDfuDevice::Store() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return store_;
}

std::vector<uint16_t> EmulatedDfuDevice::KeyWords(int key) const
{
    std::vector<uint8_t> bytes = Key(key);
    std::vector<uint16_t> words;
    // Pairs bytes low byte first, and an odd trailing byte is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        words.push_back(static_cast<uint16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return words;
}

void EmulatedDfuDevice::RemoveKey(int key)
{
    std::lock_guard<std::mutex> lock(mutex_);
    store_.erase(key);
}

void EmulatedDfuDevice::MakeKeyUnreadable(int key)
{
    std::lock_guard<std::mutex> lock(mutex_);
    unreadable_.insert(key);
}

void EmulatedDfuDevice::FailConnects(int count)
{
    std::lock_guard<std::mutex> lock(mutex_);
    failConnects_ = count;
}

void EmulatedDfuDevice::FailNextReconfigure(int resultCode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    failReconfigure_ = resultCode;
}

void EmulatedDfuDevice::FailNextDownload(int resultCode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    failDownload_ = resultCode;
}

void EmulatedDfuDevice::FailNextManifest(int resultCode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    failManifest_ = resultCode;
}

void EmulatedDfuDevice::StayAwayAfterRestart(bool stayAway)
{
    std::lock_guard<std::mutex> lock(mutex_);
    stayAway_ = stayAway;
}

bool EmulatedDfuDevice::IsPresent() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A device held away stays absent however much time has passed. Once it is released, the first
    // call after RESTART_MS clears the flag.
    if (restarting_ && !stayAway_ && Clock::TickCount() - restartTick_ >= RESTART_MS)
        restarting_ = false;
    return !restarting_;
}

void EmulatedDfuDevice::SetAdoptImageVersion(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    adoptImageVersion_ = on;
}

std::vector<uint8_t> EmulatedDfuDevice::FlashedImage() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return image_;
}

int EmulatedDfuDevice::ManifestCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return manifests_;
}

std::vector<DfuTraceEntry> EmulatedDfuDevice::Trace() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return trace_;
}

size_t EmulatedDfuDevice::CountOf(DfuTraceEntry::Kind kind, int key) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return std::count_if(trace_.begin(), trace_.end(), [kind, key](const DfuTraceEntry& e) {
        return e.Operation == kind && (key < 0 || e.Key == key);
    });
}

void EmulatedDfuDevice::ClearTrace()
{
    std::lock_guard<std::mutex> lock(mutex_);
    trace_.clear();
}

// Callers hold mutex_, and Note itself does not lock.
void EmulatedDfuDevice::Note(DfuTraceEntry::Kind kind, int key, int length, bool ok)
{
    trace_.push_back(DfuTraceEntry{kind, key, length, ok});
}

int EmulatedDfuDevice::Connect()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A count of -1 is never decremented, so every connect fails until FailConnects(0).
    bool ok = failConnects_ == 0;
    if (failConnects_ > 0)
        --failConnects_;
    Note(DfuTraceEntry::Connect, 0, 0, ok);
    return ok ? DFU_RESULT_OK : DFU_RESULT_CONNECT_FAILED;
}

int EmulatedDfuDevice::GetPS(int key, uint8_t* buffer, int length, int* actualLength)
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = store_.find(key);
    // A missing key, an unreadable key and a negative length all fail, and the failure is traced
    // before returning.
    bool ok = it != store_.end() && unreadable_.count(key) == 0 && length >= 0;
    Note(DfuTraceEntry::GetPS, key, length, ok);
    if (!ok)
        return DFU_RESULT_KEY_UNREADABLE;
    // At most length bytes are copied. A buffer longer than the key is zero-filled past it, and
    // actualLength gets the copied count.
    int copied = std::min<int>(length, static_cast<int>(it->second.size()));
    if (buffer != nullptr && length > 0) {
        std::memset(buffer, 0, length);
        std::memcpy(buffer, it->second.data(), copied);
    }
    if (actualLength != nullptr)
        *actualLength = copied;
    return DFU_RESULT_OK;
}

int EmulatedDfuDevice::SetPS(int key, const uint8_t* buffer, int length)
{
    std::lock_guard<std::mutex> lock(mutex_);
    bool ok = buffer != nullptr && length >= 0;
    Note(DfuTraceEntry::SetPS, key, length, ok);
    if (!ok)
        return DFU_RESULT_KEY_UNREADABLE;
    // The write replaces the whole key, also for an unreadable key or with length 0.
    store_[key].assign(buffer, buffer + length);
    return DFU_RESULT_OK;
}

int EmulatedDfuDevice::Reconfigure()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The injected code is used once and cleared. With none injected it is 0, so the step
    // succeeds.
    int result = failReconfigure_;
    failReconfigure_ = 0;
    if (result == DFU_RESULT_OK)
        managementMode_ = true;
    Note(DfuTraceEntry::Reconfigure, 0, 0, result == DFU_RESULT_OK);
    return result;
}

int EmulatedDfuDevice::Download(const std::vector<uint8_t>& image)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Like the real boot loader, the device checks the file's DFU suffix and
    // CRC and keeps its old firmware when either is wrong.
    int result = !managementMode_                                  ? DFU_RESULT_NO_DEVICE
        : failDownload_ != 0                                       ? failDownload_
        : !ParseDfuFileSuffix(image.data(), image.size(), nullptr) ? DFU_RESULT_BAD_FILE
                                                                   : DFU_RESULT_OK;
    // The injected fault is cleared even when a missing management mode decided the result.
    failDownload_ = 0;
    if (result == DFU_RESULT_OK) {
        image_ = image;
        imageSinceManifest_ = true;
    }
    Note(DfuTraceEntry::Download, 0, static_cast<int>(image.size()), result == DFU_RESULT_OK);
    return result;
}

int EmulatedDfuDevice::Manifest()
{
    std::lock_guard<std::mutex> lock(mutex_);
    int result = !managementMode_ ? DFU_RESULT_NO_DEVICE : failManifest_;
    failManifest_ = 0;
    if (result == DFU_RESULT_OK) {
        // Only an image downloaded since the last manifest is read, so a second manifest adopts
        // nothing.
        const int timesTen = adoptImageVersion_ && imageSinceManifest_ ? ImageVersionTimesTen(image_) : 0;
        if (timesTen != 0) {
            std::vector<uint8_t>& version = store_[PS_KEY_FIRMWARE_VERSION];
            // Grows the key to at least four bytes, keeping the existing bytes, and writes the
            // version into byte 0: the key 0x10 0x20 becomes 0x2A 0x20 0 0 for version 4.2.
            version.resize(std::max<size_t>(version.size(), 4), 0);
            version[0] = static_cast<uint8_t>(timesTen);
        }
        imageSinceManifest_ = false;
        ++manifests_;
        // The device leaves management mode and stays absent until IsPresent sees RESTART_MS pass.
        managementMode_ = false;
        restarting_ = true;
        restartTick_ = Clock::TickCount();
    }
    Note(DfuTraceEntry::Manifest, 0, 0, result == DFU_RESULT_OK);
    return result;
}
