// The write-back of saved settings per model, over a link that records each
// request: which blocks, words and commits each model's row sends.
#include "device/model/DeviceProfile.h"
#include "recognition/HidSettingsWriteBack.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Records each request as text instead of sending it, so a test can compare what the write-back
// sent, in order, with an expected list of lines.
class RecordingLink : public HidRecognitionLink
{
public:
    // Each request becomes one line: the interface number, a colon, then the request bytes in hex
    // with trailing zero bytes dropped. The line is added before the result is decided, so a
    // request that fails is still recorded.
    bool Transact(int iface, const BYTE request[HID_REQUEST_SIZE], BYTE reply[HID_REPLY_SIZE]) override
    {
        // Trailing zeros are trimmed, but the first four bytes always stay. A speed-dial request
        // with an empty number therefore still shows as "1: 01 04 5B 00" and not as a shorter
        // line.
        int end = HID_REQUEST_SIZE;
        while (end > 4 && request[end - 1] == 0)
            --end;
        std::string line = std::to_string(iface) + ":";
        char hex[4];
        for (int i = 0; i < end; ++i) {
            std::snprintf(hex, sizeof(hex), " %02X", request[i]);
            line += hex;
        }
        Requests.push_back(line);
        // Only byte 2 of the reply is set (to zero). The caller's other reply bytes are left as
        // they were.
        reply[2] = 0;
        // The size is taken after the push, so the count starts at 1. The request whose position
        // equals FailAt is the only one that fails, and FailAt 0 never matches.
        return Requests.size() != FailAt;
    }
    bool OpenLoader(int) override { return false; }
    bool LoaderTransact(const BYTE*, BYTE*) override { return false; }
    bool LoaderTransactShort(const BYTE*, BYTE*) override { return false; }
    void CloseLoader() override {}
    void Pause(unsigned) override {}
    void ShowWaitCursor(bool) override {}
    int ProbeDeviceMode() override { return 3; }
    int MatchesAddressBatch4210(const CString&) override { return 0; }

    std::vector<std::string> Requests;
    // Only requests that reach the link are counted, so a write-back that skips a request after a
    // failure moves every later position.
    size_t FailAt = 0; // 1-based request that fails; 0 none
};

// Builds the saved record each row writes back. Word i holds 0x0100 + i, so a request carrying
// word i shows "01 ii". For example, "01 24" is word 0x24.
DeviceProfile Saved(int productCode, int major, int minor)
{
    DeviceProfile saved;
    saved.ProductCode = productCode;
    saved.Firmware.Major = major;
    saved.Firmware.Minor = minor;
    for (int i = 0; i < PROFILE_VALUE_COUNT; ++i)
        saved.Values[i] = 0x0100 + i; // word i is 01 ii on the wire
    // General-settings word 0x0009 for every model: VOX Phone and Voice Prompt only.
    for (int i = SLOT_AUDIO_BOOST; i <= 33; ++i)
        saved.Values[i] = 0;
    // Together with the zeroed words, these two flags are the only general settings set. Every row
    // that writes block 04 expects its word as "00 09".
    saved.HandsfreeVox = 1;
    saved.VoicePrompt = 1;
    // Only the first speed dial has a number. It shows on the wire as a count of 01 followed by
    // "00 31", the character '1' in a 16-bit word.
    saved.SpeedDial[0] = L"1";
    return saved;
}

// Speed dials of a saved record with only its first number: "1", then two empty ones.
const std::vector<std::string> SD_5A = {"1: 01 04 5A 01 00 31", "1: 01 04 5B 01", "1: 01 04 5C 01"};
// The same three speed-dial requests as SD_5A, except that the empty numbers carry a count of 00
// instead of 01. The 0x4210 rows expect this form.
const std::vector<std::string> SD_5A_NO_WORDS = {"1: 01 04 5A 01 00 31", "1: 01 04 5B 00", "1: 01 04 5C 00"};
// The FM block 0x15 with 0x0F = 15 words: the two bytes after the count form one word, then words
// 0x24 through 0x30 (13 words), then word 0x22.
const std::string FM_15 = " 15 0F 66 E9 01 24 01 25 01 26 01 27 01 28 01 29 01 2A 01 2B 01 2C 01 2D 01 2E 01 2F 01 30 "
                          "01 22";

// Takes a by value, so the caller's list is untouched and the joined copy is returned.
std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One model row: the product code and the saved firmware version passed to Saved, and the exact
// request lines the write-back must send for them.
struct WriteCase
{
    const char* Name;
    int ProductCode;
    int Major, Minor;
    std::vector<std::string> Requests;
};

TEST(HidSettingsWriteBackTest, RowsByModelAndSavedFirmware)
{
    // The expected lines, in order. For 0x4210 the word count of block 04 follows the saved
    // firmware: 1.0 gives 3 words, 1.1 gives 4, and 1.2 gives 0x0A. 0x5412 and 0x6010 follow each
    // write with a commit (01 11) whose word bytes are swapped. The last two rows send nothing but
    // must still report success.
    const WriteCase cases[] = {
        {"0x4210 saved below 1.1", 0x4210, 1, 0,
         Plus({"2: 01 04 04 03 01 00 01 01 01 02", "2: 01 04" + FM_15}, SD_5A_NO_WORDS)},
        {"0x4210 saved 1.1", 0x4210, 1, 1,
         Plus({"2: 01 04 04 04 01 00 01 01 01 02 01 03", "2: 01 04" + FM_15}, SD_5A_NO_WORDS)},
        {"0x4210 saved 1.2", 0x4210, 1, 2,
         Plus({"2: 01 04 04 0A 01 00 01 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 01 09", "2: 01 04" + FM_15},
              SD_5A_NO_WORDS)},
        {"0x3560 channel values", 0x3560, 1, 0, {"1: 01 04 20 01 01", "1: 01 04 1F 01 01 01"}},
        {"0x3110 saved 2.0", 0x3110, 2, 0, {"1: 01 04 04 02 01 00 01 01"}},
        {"0x3110 saved 2.1", 0x3110, 2, 1, {"1: 01 04 04 04 01 00 01 01 01 02 01 03"}},
        {"0x3154 five words", 0x3154, 1, 0, {"1: 01 04 04 05 01 00 01 01 01 02 01 03 01 04"}},
        {"0x6491 speed dials only", 0x6491, 1, 0, {"1: 01 04 37 01 00 31", "1: 01 04 38 01", "1: 01 04 39 01"}},
        {"0x3150 block 0x36 and FM 0x44",
         0x3150,
         1,
         0,
         {"1: 01 04 36 02 01 00 01 01",
          "1: 01 04 44 0F 66 E9 01 24 01 25 01 26 01 27 01 28 01 29 01 2A 01 2B 01 2C 01 2D 01 2E 01 2F 01 30 01 22"}},
        {"0x5622 saved 1.0: no VOX block", 0x5622, 1, 0,
         Plus({"1: 01 04 04 02 00 09", "1: 01 04 03 01 01 10", "1: 01 04" + FM_15}, SD_5A)},
        {"0x5622 saved 1.1: VOX then smart volume", 0x5622, 1, 1,
         Plus({"1: 01 04 04 02 00 09", "1: 01 04 14 01 01 0E", "1: 01 04 03 01 01 10", "1: 01 04" + FM_15}, SD_5A)},
        {"0x5510 saved 2.0: both camera blocks", 0x5510, 2, 0,
         Plus({"1: 01 04 04 02 00 09", "1: 01 04 07 02 01 0A 01 0B", "1: 01 04 1C 02 01 0C 01 0D", "1: 01 04" + FM_15},
              SD_5A)},
        {"0x5412 commits with the bytes swapped back", 0x5412, 1, 0,
         Plus({"1: 01 04 04 02 00 09", "1: 01 11 04 02 09", "1: 01 04 14 01 01 0E", "1: 01 11 14 01 0E 01",
               "1: 01 04 03 01 01 10", "1: 01 11 03 01 10 01",
               "1: 01 04 15 0F 56 E9 01 24 01 25 01 26 01 27 01 28 01 29 01 2A 01 2B 01 2C 01 2D 01 2E 01 2F 01 30 "
               "01 22",
               "1: 01 11 15 0F E9 56 24 01 25 01 26 01 27 01 28 01 29 01 2A 01 2B 01 2C 01 2D 01 2E 01 2F 01 30 01 "
               "22 01"},
              SD_5A)},
        {"0x6010 short FM block", 0x6010, 1, 0,
         Plus({"1: 01 04 04 04 00 09 00 00 01 02", "1: 01 11 04 04 09 00 00 00 02 01", "1: 01 04 14 01 01 0E",
               "1: 01 11 14 01 0E 01",
               "1: 01 04 15 0B 56 E9 01 24 01 25 01 26 01 27 01 28 01 29 01 2A 01 2B 01 30 01 22",
               "1: 01 11 15 0B E9 56 24 01 25 01 26 01 27 01 28 01 29 01 2A 01 2B 01 30 01 22 01"},
              SD_5A)},
        {"0x5345 nothing", 0x5345, 1, 0, {}},
        {"0x1234 not a model", 0x1234, 1, 0, {}},
    };
    // A fresh link for each row, so request lists and failure positions never carry over between
    // models.
    for (const WriteCase& c : cases) {
        RecordingLink link;
        DeviceProfile saved = Saved(c.ProductCode, c.Major, c.Minor);
        // The result is true because the link fails no request here (FailAt stays 0), even for the
        // rows that send nothing.
        EXPECT_TRUE(WriteBackHidSettings(link, c.ProductCode, saved)) << c.Name;
        EXPECT_EQ(link.Requests, c.Requests) << c.Name;
    }
}

// 0x5412 sends 11 requests: four write/commit pairs, then three speed dials. Each of the first
// eight positions is failed once.
TEST(HidSettingsWriteBackTest, EveryFailureIsReportedAndTheRestStillWritten)
{
    for (size_t failAt = 1; failAt <= 8; ++failAt) {
        RecordingLink link;
        link.FailAt = failAt;
        DeviceProfile saved = Saved(0x5412, 1, 0);
        EXPECT_FALSE(WriteBackHidSettings(link, 0x5412, saved)) << "request " << failAt;
        // A refused write is not committed; every other request still goes.
        const bool failedWrite = failAt % 2 == 1;
        EXPECT_EQ(link.Requests.size(), failedWrite ? 10u : 11u) << "request " << failAt;
    }
}

} // namespace
