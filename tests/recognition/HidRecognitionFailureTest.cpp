// The vendor-HID route with devices that answer badly: silent, busy, partly silent,
// refusing writes, a loader that comes late or never, and the 0x4210 batch fix.
#include "tests/recognition/HidRecognitionFixture.h"

#include "device/access/HidChannel.h"
#include "device/access/HidReports.h"
#include "emulator/VendorHidModels.h"
#include "platform/hid/HidEnumerator.h"
#include "recognition/RecognitionResult.h"
#include "tests/device/access/WaitUntil.h"

#include <atomic>
#include <functional>

namespace {

// Counts the HID enumerations (one per attempt to open a loader) and can act at the n-th.
class CountingEnumerator : public HidEnumerator
{
public:
    // Holds a reference to the wrapped enumerator, so that enumerator must outlive this one.
    explicit CountingEnumerator(HidEnumerator& inner) : inner_(inner) {}
    // The count goes up before the inner call, so with actAt = 5 the action runs at the start of
    // the fifth enumeration, and a device it plugs in is already listed by that same enumeration.
    bool EnumerateInterfaces(std::vector<std::wstring>* paths) override
    {
        int n = ++count;
        // The count starts at 1, so the default actAt of 0 never fires, and an empty act is
        // skipped even when actAt matches.
        if (n == actAt && act)
            act();
        return inner_.EnumerateInterfaces(paths);
    }
    // This override and the two below forward unchanged, so only enumeration is observed.
    bool GetAttributes(HANDLE h, const std::wstring& p, HidAttributes* a) override
    {
        return inner_.GetAttributes(h, p, a);
    }
    bool GetCapabilities(HANDLE h, const std::wstring& p, HidCapabilities* c) override
    {
        return inner_.GetCapabilities(h, p, c);
    }
    void FlushInput(HANDLE h) override { inner_.FlushInput(h); }

    // Tests read and reset it between recognitions, as in the loader test.
    std::atomic<int> count{0};
    int actAt = 0;
    std::function<void()> act;

private:
    HidEnumerator& inner_;
};

// A stale profile with three speed dials, one of them empty, handed to Recognize as the saved
// record; the busy test expects these three in the recognised profile.
DeviceProfile SavedSpeedDials()
{
    DeviceProfile saved = StaleProfile();
    saved.SpeedDial[0] = L"112";
    saved.SpeedDial[1] = L"";
    saved.SpeedDial[2] = L"+44";
    return saved;
}

class HidRecognitionFailureTest : public HidRecognitionFixture
{
protected:
    // Puts the original enumerator back before the fixture tears down, so the installed pointer
    // never outlives counting_, which is destroyed with the fixture.
    void TearDown() override
    {
        if (counting_ != nullptr)
            HidEnumerator::Install(inner_);
        HidRecognitionFixture::TearDown();
    }
    // Wraps whatever enumerator is installed now and installs the wrapper; counting starts only
    // from this call.
    CountingEnumerator& CountEnumerations()
    {
        inner_ = &HidEnumerator::Current();
        counting_ = std::make_unique<CountingEnumerator>(*inner_);
        HidEnumerator::Install(counting_.get());
        return *counting_;
    }

    std::unique_ptr<CountingEnumerator> counting_;
    HidEnumerator* inner_ = nullptr;
};

// Every request goes unanswered, so recognition must fail without touching the record: each trace
// stops after the version requests (command 01), with no address read (02) and no block write
// (04).
TEST_F(HidRecognitionFailureTest, SilentDeviceCannotBeOpenedAndKeepsThePreviousRecord)
{
    struct SilentCase
    {
        const char* Name;
        int ProductCode;
        std::vector<std::string> Requests;
    };
    const SilentCase cases[] = {
        {"0x6461", 0x6461, {"1: 01 03 3C 00", "1: 01 01 00 00"}},
        {"0x4210 two interfaces", 0x4210, {"2: 01 03 1D 00", "1: 01 01 00 00", "2: 01 01 00 00"}},
        {"0x5345 without name request",
         0x5345,
         {"1: 01 30 00 00", "1: 01 01 00 00", "2: 01 30 00 00", "2: 01 01 00 00"}},
    };
    const DeviceProfile saved = SavedSpeedDials();
    ShortenReadTimeout();
    for (const SilentCase& c : cases) {
        HidBlockModel model = MakeHidBlockModel(c.ProductCode);
        model.Device->InjectFault(HidFault::NoReply().Repeat(1000));
        // Marker values set before connecting, so the checks below prove recognition left them
        // unchanged.
        state.MainProfile = StaleProfile();
        state.UsbStatus = 0x1234;
        state.HidDeviceMode = 9;
        state.DeviceRecognized = 0;
        Connect(model);
        EXPECT_EQ(Recognize(&saved), RECOGNITION_NO_DEVICE) << c.Name;
        EXPECT_EQ(TraceLines(*model.Device), c.Requests) << c.Name << ": no write-back, no address read";
        EXPECT_EQ(state.PrimaryHidHandle, nullptr) << c.Name;
        EXPECT_EQ(state.SecondaryHidHandle, nullptr) << c.Name;
        // Handle release is polled with WaitUntil rather than checked once, since it may lag
        // behind Recognize returning.
        EXPECT_TRUE(WaitUntil([&] { return bus.OpenHandleCount(model.Device.get(), 0) == 0; })) << c.Name;
        EXPECT_EQ(state.DeviceRecognized, 0) << c.Name;
        EXPECT_EQ(state.UsbStatus, 0x1234) << c.Name;
        EXPECT_EQ(state.HidDeviceMode, 9) << c.Name;
        // Every field still holds its stale value; SpeedDial[0] staying "77" rather than "112"
        // shows the saved record was not applied either.
        const DeviceProfile& p = state.MainProfile;
        EXPECT_EQ(p.DeviceName, CString(L"stale")) << c.Name << ": no invented name";
        EXPECT_EQ(p.ProductCode, 0) << c.Name;
        EXPECT_EQ(p.Firmware.Major, 0) << c.Name;
        EXPECT_EQ(p.BdAddressText, CString(L"stale address")) << c.Name;
        EXPECT_EQ(p.HandsfreeVox, 77) << c.Name;
        EXPECT_EQ(p.Values[35], 77) << c.Name;
        EXPECT_EQ(p.SpeedDial[0], CString(L"77")) << c.Name;
        bus.Unplug(model.Device);
    }
}

// The first, clean run records the expected profile and trace; the second device answers busy
// twice to each request and must produce the same trace and the same profile field for field.
TEST_F(HidRecognitionFailureTest, BusyTwiceOnEveryRequestIsRecognised)
{
    const DeviceProfile saved = SavedSpeedDials();
    auto clean = MakeVendorHidModel(0x6481);
    state.MainProfile = StaleProfile();
    Connect(clean);
    ASSERT_EQ(Recognize(&saved), RECOGNITION_OK);
    const DeviceProfile expected = state.MainProfile;
    // The clean device is closed and unplugged before the busy one connects, so only one model is
    // on the bus; its trace stays readable afterwards for the comparison.
    CloseHandles();
    bus.Unplug(clean);

    auto busy = MakeVendorHidModel(0x6481);
    busy->InjectFault(HidFault::Busy(2).Repeat(1000));
    state.MainProfile = StaleProfile();
    Connect(busy);
    ASSERT_EQ(Recognize(&saved), RECOGNITION_OK);
    EXPECT_FALSE(writeBackFailed);
    EXPECT_EQ(TraceLines(*busy), TraceLines(*clean));
    const DeviceProfile& p = state.MainProfile;
    EXPECT_EQ(p.DeviceName, expected.DeviceName);
    EXPECT_EQ(p.Firmware.Minor, expected.Firmware.Minor);
    EXPECT_EQ(p.BdAddressText, expected.BdAddressText);
    EXPECT_EQ(p.HandsfreeVox, expected.HandsfreeVox);
    for (int i = 0; i < PROFILE_VALUE_COUNT; ++i)
        EXPECT_EQ(p.Values[i], expected.Values[i]) << "Values[" << i << "]";
    // Speed dials come from the saved record, not from the device.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(p.SpeedDial[k], saved.SpeedDial[k]) << "speed dial " << k;
}

// Each case breaks one answer of a 0x6461 device; recognition still succeeds and fills
// substitutes. A missing name block, a count of 0 or a count beyond the reply all give the default
// name, while a version refusal keeps major 1 with minor 0.
TEST_F(HidRecognitionFailureTest, PartialAnswersKeepTheSubstituteValues)
{
    struct PartialCase
    {
        const char* Name;
        std::function<void(EmulatedHidDevice&)> Break;
        const wchar_t* DeviceName;
        int Major, Minor;
        const wchar_t* Address;
    };
    const PartialCase cases[] = {
        {"name block missing", [](EmulatedHidDevice& d) { d.RemoveBlock(0x3C); }, L"Velacor V42", 1, 2,
         L"001A7D[646101]"},
        {"name of count 1", [](EmulatedHidDevice& d) { d.SetBlock(0x3C, {0}); }, L"", 1, 2, L"001A7D[646101]"},
        {"name of count 0", [](EmulatedHidDevice& d) { d.SetBlock(0x3C, {}); }, L"Velacor V42", 1, 2,
         L"001A7D[646101]"},
        {"name with a zero byte and UTF-8",
         [](EmulatedHidDevice& d) {
             // The first byte, 5, is the count; C3 A9 is UTF-8 for é, and the zero byte ends the
             // name, so Y is dropped and the name is "éX".
             d.SetBlock(0x3C, {5, 0xC3, 0xA9, 'X', 0, 'Y'});
         },
         L"\u00e9X", 1, 2, L"001A7D[646101]"},
        {"name count beyond the reply",
         [](EmulatedHidDevice& d) { d.InjectFault(HidFault::WrongCount(200).ForCommand(0x03)); }, L"Velacor V42", 1, 2,
         L"001A7D[646101]"},
        {"version refused", [](EmulatedHidDevice& d) { d.InjectFault(HidFault::Status(2).ForCommand(0x01)); },
         L"Velacor V42", 1, 0, L"001A7D[646101]"},
        {"address refused", [](EmulatedHidDevice& d) { d.InjectFault(HidFault::Status(2).ForCommand(0x02)); },
         L"Velacor V42", 1, 2, L""},
    };
    for (const PartialCase& c : cases) {
        auto device = MakeVendorHidModel(0x6461);
        c.Break(*device);
        state.MainProfile = StaleProfile();
        Connect(device);
        ASSERT_EQ(Recognize(), RECOGNITION_OK) << c.Name;
        const DeviceProfile& p = state.MainProfile;
        EXPECT_EQ(p.DeviceName, CString(c.DeviceName)) << c.Name;
        EXPECT_EQ(p.Firmware.Major, c.Major) << c.Name;
        EXPECT_EQ(p.Firmware.Minor, c.Minor) << c.Name;
        EXPECT_EQ(p.BdAddressText, CString(c.Address)) << c.Name;
        // The raw form is the address text without brackets: 001A7D[646101] gives 001A7D646101. A
        // refused address gives empty text and the other raw value.
        EXPECT_EQ(p.BdAddressRaw, CString(*c.Address ? L"001A7D646101" : L"AABBCCDDEEFF")) << c.Name;
        EXPECT_EQ(state.DeviceRecognized, 1) << c.Name;
        CloseHandles();
        bus.Unplug(device);
    }
}

// A refused or unanswered write sets writeBackFailed yet recognition still returns OK, and the
// remaining writes are still sent. 0x6461 sends three block writes, one per speed dial, and no
// commit; 0x5562 sends two writes and two commits although the commits are refused.
TEST_F(HidRecognitionFailureTest, FailedWriteBackIsReported)
{
    struct WriteCase
    {
        const char* Name;
        int ProductCode;
        HidFault Fault;
        size_t Writes;
        size_t Commits;
    };
    const WriteCase cases[] = {
        {"0x6461 speed dial refused", 0x6461, HidFault::Status(2).ForCommand(0x04), 3, 0},
        {"0x6461 speed dial unanswered", 0x6461, HidFault::NoReply().ForCommand(0x04), 3, 0},
        {"0x5562 commit refused", 0x5562, HidFault::Status(2).ForCommand(0x11), 2, 2},
    };
    const DeviceProfile saved = SavedSpeedDials();
    for (const WriteCase& c : cases) {
        // Only the unanswered case needs the short timeout; the other cases reset to
        // default-constructed limits so an earlier case's shortening does not carry over.
        if (c.Fault.Kind == HidFaultKind::NoReply)
            ShortenReadTimeout();
        else
            SetHidChannelLimits(HidChannelLimits());
        HidBlockModel model = MakeHidBlockModel(c.ProductCode);
        // For 0x6461 the vendor model replaces the block model's device before the fault is
        // injected.
        if (c.ProductCode == 0x6461)
            model.Device = MakeVendorHidModel(0x6461);
        model.Device->InjectFault(c.Fault);
        Connect(model);
        ASSERT_EQ(Recognize(&saved), RECOGNITION_OK) << c.Name;
        EXPECT_TRUE(writeBackFailed) << c.Name;
        EXPECT_EQ(model.Device->RequestCount(HID_CMD_WRITE_BLOCK), c.Writes) << c.Name << ": later writes still go";
        EXPECT_EQ(model.Device->RequestCount(HID_CMD_COMMIT_BLOCK), c.Commits) << c.Name;
        CloseHandles();
        bus.Unplug(model.Device);
    }
}

// The count of 6 is five enumerations in the version step, where the loader is plugged just before
// the fifth, plus one in the address step.
TEST_F(HidRecognitionFailureTest, LoaderFoundLateOrNever)
{
    // The loader of 0x3110 appears only at the fifth attempt of the version step.
    HidBlockModel late = MakeHidBlockModel(0x3110);
    std::shared_ptr<EmulatedHidDevice> loader = late.Loader;
    // The loader is detached so Connect does not plug it; only the counter's action does.
    late.Loader = nullptr;
    Connect(late);
    CountingEnumerator& counter = CountEnumerations();
    counter.actAt = 5;
    counter.act = [&] { bus.PlugHid(loader); };
    ASSERT_EQ(Recognize(), RECOGNITION_OK);
    EXPECT_EQ(state.MainProfile.Module2Firmware.Major, 3);
    EXPECT_EQ(counter.count.load(), 6) << "five attempts in the version step, one in the address step";
    CloseHandles();
    bus.Unplug(late.Device);
    bus.Unplug(loader);

    // Without a loader: 20 attempts in each step, and the fallbacks.
    for (int code : {0x3110, 0x6500}) {
        HidBlockModel never = MakeHidBlockModel(code);
        never.Loader = nullptr;
        Connect(never);
        // The same counter is reused; clearing act keeps the loader from being plugged again, even
        // though actAt is still 5.
        counter.count = 0;
        counter.act = nullptr;
        ASSERT_EQ(Recognize(), RECOGNITION_OK) << code;
        EXPECT_EQ(counter.count.load(), 40) << code;
        EXPECT_EQ(state.MainProfile.Module2Firmware.Major, 1) << code;
        EXPECT_EQ(state.MainProfile.Module2Firmware.Minor, 0) << code;
        // With no loader ever found, module 2 falls back to firmware 1.0 and the address text ends
        // in " _ ".
        EXPECT_EQ(state.MainProfile.BdAddressText.Right(3), CString(L" _ ")) << code;
        CloseHandles();
        bus.Unplug(never.Device);
    }
}

// The last three address bytes decide batch membership. Inside the batch, a variant of 0x0010 in
// block 05 is read, rewritten as 000B on both interfaces and read back; an already corrected
// variant is only read twice, and outside the batch block 05 is read once and left alone.
TEST_F(HidRecognitionFailureTest, BatchFixOf4210)
{
    struct BatchCase
    {
        const char* Name;
        uint8_t AddressLow[3];
        uint16_t Variant;
        std::vector<std::string> Requests; // from the address read to the second address read
        uint16_t VariantAfter;
    };
    const BatchCase cases[] = {
        {"in the batch",
         {0x33, 0x3D, 0x55},
         0x0010,
         {"1: 01 02 00 00", "1: 01 03 05 00", "1: 01 04 05 01 00 0B", "2: 01 04 05 01 00 0B", "1: 01 03 05 00",
          "2: 01 02 00 00"},
         0x000B},
        {"in the batch, already corrected",
         {0x2E, 0x90, 0xBA},
         0x000B,
         {"1: 01 02 00 00", "1: 01 03 05 00", "1: 01 03 05 00", "2: 01 02 00 00"},
         0x000B},
        {"outside the batch",
         {0x2E, 0x90, 0xBB},
         0x0010,
         {"1: 01 02 00 00", "1: 01 03 05 00", "2: 01 02 00 00"},
         0x0010},
    };
    for (const BatchCase& c : cases) {
        HidBlockModel model = MakeHidBlockModel(0x4210);
        model.Device->SetBlock(0x05, {c.Variant});
        const std::array<uint8_t, 6> address = {0x00, 0x1A, 0x7D, c.AddressLow[0], c.AddressLow[1], c.AddressLow[2]};
        // Interface 0 answers with the case's address and any other interface with
        // HID_MODULE2_ADDRESS, written from the fourth byte of the reply.
        model.Device->SetCommandHandler(
            HID_CMD_GET_BD_ADDRESS,
            [address](EmulatedHidDevice&, int iface, const std::vector<uint8_t>&, std::vector<uint8_t>& reply) {
                const auto& answer = iface == 0 ? address : HID_MODULE2_ADDRESS;
                std::copy(answer.begin(), answer.end(), reply.begin() + 3);
            });
        Connect(model);
        ASSERT_EQ(Recognize(), RECOGNITION_OK) << c.Name;
        std::vector<std::string> trace = TraceLines(*model.Device);
        auto first = std::find(trace.begin(), trace.end(), "1: 01 02 00 00");
        ASSERT_NE(first, trace.end()) << c.Name;
        // The window starts at the first address read and is clipped to the trace's end, so a
        // short trace fails the comparison instead of reading past the end.
        std::vector<std::string> window(first, first + std::min<size_t>(c.Requests.size(), trace.end() - first));
        EXPECT_EQ(window, c.Requests) << c.Name;
        EXPECT_EQ(model.Device->Block(0x05), std::vector<uint16_t>{c.VariantAfter}) << c.Name;
        CloseHandles();
        bus.Unplug(model.Device);
    }
}

} // namespace
