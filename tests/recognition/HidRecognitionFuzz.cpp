// Fuzz target: the vendor-HID recognition (identification, write-back, addresses,
// read-back) of a model, against a device whose every answer comes from the input:
// status, word counts beyond the reply, names, versions, loaders that come and go.
#include "device/model/DeviceProfile.h"
#include "recognition/HidRecognition.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// One model of each row kind of the identification, write-back and read-back tables.
constexpr int CODES[] = {
    0x6461, 0x6481, 0x6491, 0x4210, 0x4310, 0x2030, 0x5345, 0x5346, 0x3110, 0x3112, 0x3127, 0x3140, 0x3146,
    0x3148, 0x3116, 0x3560, 0x3570, 0x3500, 0x3550, 0x4D16, 0x4D06, 0x6510, 0x6500, 0x3150, 0x5424, 0x5510,
    0x5520, 0x5532, 0x5550, 0x5576, 0x5622, 0x5623, 0x5524, 0x5536, 0x5522, 0x3050, 0x6400, 0x5560, 0x5562,
    0x5564, 0x5410, 0x5412, 0x6010, 0x6014, 0x6028, 0x6020, 0x5580, 0x5534, 0x3070, 0x6310, 0x5610, 0x1234,
};

class FuzzLink : public HidRecognitionLink
{
public:
    FuzzLink(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Transact(int, const BYTE*, BYTE reply[HID_REPLY_SIZE]) override { return Answer(reply, HID_REPLY_SIZE); }
    bool OpenLoader(int) override { return (Next() & 3) == 0; }
    bool LoaderTransact(const BYTE*, BYTE reply[HID_REPLY_SIZE]) override { return Answer(reply, HID_REPLY_SIZE); }
    bool LoaderTransactShort(const BYTE*, BYTE reply[HID_SHORT_REPORT_SIZE]) override
    {
        return Answer(reply, HID_SHORT_REPORT_SIZE);
    }
    void CloseLoader() override {}
    void Pause(unsigned) override {}
    void ShowWaitCursor(bool) override {}
    int ProbeDeviceMode() override { return 3; }
    int MatchesAddressBatch4210(const CString&) override { return Next() & 1; }

    uint8_t Next() { return pos_ < size_ ? data_[pos_++] : 0; }

private:
    // One status byte (even: success), a length, then that many reply bytes from byte 3 on.
    bool Answer(BYTE* reply, int size)
    {
        const bool ok = (Next() & 1) == 0;
        const size_t length = Next() % size;
        for (size_t i = 3; i < 3 + length && i < static_cast<size_t>(size); ++i)
            reply[i] = Next();
        reply[2] = ok ? 0 : 2;
        return ok && pos_ < size_;
    }

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzLink link(data, size);
    const int code = CODES[link.Next() % (sizeof(CODES) / sizeof(CODES[0]))];
    DeviceProfile saved;
    saved.ProductCode = code;
    saved.Firmware.Major = link.Next() % 4;
    saved.Firmware.Minor = link.Next() % 8;
    for (int& value : saved.Values)
        value = link.Next() << 8 | link.Next();
    saved.SpeedDial[0] = L"0123456789012345678901234";
    DeviceProfile profile;
    const bool withSaved = (link.Next() & 1) != 0;
    RecognizeHidDevice(link, code, withSaved ? &saved : nullptr, profile);
    return 0;
}
