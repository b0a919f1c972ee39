/*
 * Sorts a unit into a production batch by the low 24 bits of its Bluetooth address, given as LAP
 * text, and writes that batch's radio persistent-store keys over a DFU transport. ParseLapText
 * turns the text into a number. IsLaterProductionBatch compares that number with a per-product
 * threshold, and the two MatchesAddressBatch checks each test fixed windows for one product.
 * WriteLaterBatchCorrections picks the first correction group that lists the product and writes
 * its words and radio table, while WriteEarlierBatchTable writes one fixed table. Every table is
 * constant, so the calls share no state and may come in any order.
 */
#include "recognition/ProductionBatch.h"

#include "device/model/PsKeys.h"
#include "platform/dfu/DFUTransportCOM.h"

#include <cstdlib>
#include <cstring>

namespace {

struct LaterBatchThreshold
{
    // Slots after the listed codes are value-initialised to 0, and ListHas reads that 0 as the end
    // of the list, so 0 itself can never be a listed code.
    int Codes[5];
    // Read as hexadecimal by ParseBound, so "2DD49E" stands for 0x2DD49E. A LAP equal to the
    // threshold does not count as later.
    const char* Threshold;
};

// A code list ends at its first 0.
constexpr LaterBatchThreshold LATER_BATCH_THRESHOLDS[] = {
    {{0x4D05, 0x4D35, 0x4D55}, "2DD49E"},
    {{0x4D15, 0x4D45, 0x4D65, 0x5040, 0x5050}, "2DE43E"},
    {{0x4D85}, "2E037E"},
    {{0x4D10, 0x4D30, 0x4D40}, "2C9BD1"},
    {{0x4D20, 0x4D50}, "2CAF59"},
    {{0x6110}, "34FD7D"},
    {{0x6120}, "358E08"},
};

// Every real value is a 16-bit word from 0 to 0xFFFF, so -1 cannot clash with one. A key holding
// it is neither sent nor counted.
constexpr int NOT_WRITTEN = -1;

// Radio tables of key 0x0031, as the 16-bit words sent (least significant byte first).
// Later batches of the FM headsets (KVT8-FM, LQN42K-FM).
constexpr unsigned short LATER_FM_HEADSET_RADIO[] = {0x000B, 0x0000, 0x0011, 0x0000, 0x0000, 0x0016, 0x0000, 0x0011,
                                                     0x0000, 0x0008, 0x0027, 0x0000, 0x0016, 0x0000, 0x0010};
// Later batches of the KVT8 and KVT8-JL.
constexpr unsigned short LATER_KVT8_RADIO[] = {0x000B, 0x0000, 0x0011, 0x0000, 0x0000, 0x0012, 0x0000, 0x0011,
                                               0x0000, 0x0004, 0x0019, 0x0000, 0x0016, 0x0000, 0x0008};
// Later batches of the KVT42 and KVT42W.
constexpr unsigned short LATER_KVT42_RADIO[] = {0x0016, 0x5000, 0x0019, 0x5000, 0x00FC, 0x001E, 0x5000, 0x0020,
                                                0x5000, 0x0000, 0x001C, 0x4000, 0x001E, 0x4000, 0x0004, 0x001D,
                                                0x3000, 0x001F, 0x3000, 0x0008, 0x001F, 0x2000, 0x0021, 0x2000,
                                                0x000C, 0x0020, 0x0000, 0x0022, 0x0000, 0x0010};
// Later batches of the TorQ TYN-8.
constexpr unsigned short LATER_TYN8_RADIO[] = {0x0005, 0x0000, 0x0006, 0x0000, 0x00FA, 0x000A, 0x0000, 0x000A, 0x0000,
                                               0x00FE, 0x000F, 0x0000, 0x0011, 0x0000, 0x0002, 0x0015, 0x0000, 0x0017,
                                               0x0000, 0x0006, 0x001C, 0x0000, 0x001E, 0x0000, 0x000A};
// Later batches of the DORAVE.
constexpr unsigned short LATER_DORAVE_RADIO[] = {0x000F, 0x0000, 0x0011, 0x0000, 0x0002, 0x0015, 0x0000,
                                                 0x0017, 0x0000, 0x0006, 0x001C, 0x0000, 0x001E, 0x0000,
                                                 0x000A, 0x0000, 0x0022, 0x0000, 0x0010};
// Earlier batches of the KVT8 models that need it (NeedsEarlierBatchRadioTable).
constexpr unsigned short EARLIER_KVT8_RADIO[] = {0x002A, 0x5000, 0x0031, 0x5000, 0x00FC, 0x0027, 0x4000, 0x002E,
                                                 0x4000, 0x0000, 0x0028, 0x3000, 0x002E, 0x3000, 0x0004, 0x002B,
                                                 0x2000, 0x0031, 0x2000, 0x0008, 0x002E, 0x1000, 0x0036, 0x1000,
                                                 0x000C, 0x0038, 0x0000, 0x003A, 0x0000, 0x0010};

struct RadioTable
{
    const unsigned short* Words;
    int WordCount;
};

// N is taken from the array type, so the count cannot drift from the table: LATER_KVT42_RADIO
// gives 30 words, sent as 60 bytes.
template <int N> constexpr RadioTable Table(const unsigned short (&words)[N])
{
    return RadioTable{words, N};
}

// One row per batch correction group; values of the 2-byte keys in column order
// 0x0017, 0x0021, 0x002D, then the table of 0x0031, then 0x01F6, 0x0209, 0x0242.
struct BatchCorrectionGroup
{
    int Codes[5];
    int Key0017, Key0021, Key002D;
    RadioTable Table0031;
    int Key01F6, Key0209, Key0242;
};

// Scanned in order, and the first group listing the code wins. No code appears in two groups. Each
// code here also has a row in LATER_BATCH_THRESHOLDS, but some groups merge codes whose thresholds
// differ, such as 0x4D85 with 0x4D05.
constexpr BatchCorrectionGroup BATCH_GROUPS[] = {
    {{0x4D15, 0x4D45, 0x4D65, 0x5040, 0x5050},
     0x0010,
     0x0008,
     NOT_WRITTEN,
     Table(LATER_FM_HEADSET_RADIO),
     NOT_WRITTEN,
     NOT_WRITTEN,
     NOT_WRITTEN},
    {{0x4D05, 0x4D35, 0x4D55, 0x4D85}, 0x0008, 0x0008, 0x0008, Table(LATER_KVT8_RADIO), 0x0027, 0x0001, 0x0000},
    {{0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50},
     0x0010,
     0x000C,
     0x0010,
     Table(LATER_KVT42_RADIO),
     0x0027,
     0x0001,
     0x0000},
    {{0x6110}, 0x000A, 0x000A, 0x0010, Table(LATER_TYN8_RADIO), 0x0027, 0x0001, 0x0000},
    {{0x6120}, 0x000A, 0x000A, 0x000A, Table(LATER_DORAVE_RADIO), 0x0027, 0x0001, 0x0000},
};

// Stops at the first 0 or at a match. Looking for code 0 therefore always gives false, and a list
// with all five slots filled is read to its end.
template <int N> bool ListHas(const int (&codes)[N], int code)
{
    for (int listed : codes) {
        if (listed == 0)
            return false;
        if (listed == code)
            return true;
    }
    return false;
}

long ParseBound(const char* text)
{
    return std::strtol(text, nullptr, 16);
}

// Both bounds are inclusive, so a LAP of exactly "3323F1" or "333584" matches the 0x5060 window.
bool WithinBounds(const CString& lap, const char* lowest, const char* highest)
{
    const long value = ParseLapText(lap);
    return value >= ParseBound(lowest) && value <= ParseBound(highest);
}

// Sends two bytes, least significant first, so 0x0027 goes out as 0x27, 0x00. The rest of the
// cleared 512-byte buffer is not part of the length.
void WriteWord(DFUTransportCOM& transport, int key, int value)
{
    unsigned char buffer[512] = {};
    buffer[0] = static_cast<unsigned char>(value & 0xFF);
    buffer[1] = static_cast<unsigned char>((value >> 8) & 0xFF);
    transport.BCCMDSetPS(key, buffer, 2);
}

// Each word is laid out low byte then high byte, and the length is twice the word count, so a
// 15-word table goes out as 30 bytes. The buffer has room for 256 words.
void WriteTable(DFUTransportCOM& transport, const RadioTable& table)
{
    unsigned char buffer[512] = {};
    for (int i = 0; i < table.WordCount; ++i) {
        buffer[2 * i] = static_cast<unsigned char>(table.Words[i] & 0xFF);
        buffer[2 * i + 1] = static_cast<unsigned char>(table.Words[i] >> 8);
    }
    transport.BCCMDSetPS(PS_KEY_BATCH_TABLE, buffer, 2 * table.WordCount);
}

} // namespace

// At most six characters are copied, so text[6] and text[7] stay zero and terminate the string.
// "2DD49E77" reads as 0x2DD49E, an empty LAP reads as 0, and "2D" followed by a non-ASCII
// character reads as 0x2D.
long ParseLapText(const CString& lap)
{
    // Six characters into a cleared eight-byte buffer; a character outside
    // 8-bit range cannot be a hex digit and ends the number there.
    char text[8] = {};
    for (int i = 0; i < 6 && i < lap.GetLength(); ++i) {
        const wchar_t ch = lap[i];
        text[i] = ch < 0x80 ? static_cast<char>(ch) : '?';
    }
    return std::strtol(text, nullptr, 16);
}

// The first row listing the code decides, and only a LAP strictly above its threshold counts. For
// 0x4D85, "2E037F" gives 1 and "2E037E" gives 0. A code in no row gives 0.
int IsLaterProductionBatch(const CString& lap, int targetProduct)
{
    for (const LaterBatchThreshold& row : LATER_BATCH_THRESHOLDS) {
        if (ListHas(row.Codes, targetProduct))
            return ParseLapText(lap) > ParseBound(row.Threshold) ? 1 : 0;
    }
    return 0;
}

int MatchesAddressBatch5060(const CString& lap, int targetProduct)
{
    return targetProduct == 0x5060 && WithinBounds(lap, "3323F1", "333584") ? 1 : 0;
}

// Either of the two windows is enough. Any other code returns 0 before the LAP is parsed.
int MatchesAddressBatch4210(const CString& lap, int targetProduct)
{
    if (targetProduct != 0x4210)
        return 0;
    return WithinBounds(lap, "333D55", "334B7D") || WithinBounds(lap, "2E9057", "2E90BA") ? 1 : 0;
}

// Writes the three leading words, then the table, then the three trailing words, skipping
// NOT_WRITTEN slots without counting them, and returns after the first matching group. The
// FM-headset group thus sends three keys (0x0017, 0x0021 and the table), and every other group
// sends seven. The count is of keys sent, since the result of BCCMDSetPS is not read.
int WriteLaterBatchCorrections(DFUTransportCOM& transport, int targetProduct)
{
    for (const BatchCorrectionGroup& group : BATCH_GROUPS) {
        if (!ListHas(group.Codes, targetProduct))
            continue;
        int written = 0;
        const int before[] = {PS_KEY_BATCH_FIX_0017, PS_KEY_BATCH_FIX_0021, PS_KEY_BATCH_FIX_002D};
        const int beforeValues[] = {group.Key0017, group.Key0021, group.Key002D};
        for (int i = 0; i < 3; ++i) {
            if (beforeValues[i] != NOT_WRITTEN) {
                WriteWord(transport, before[i], beforeValues[i]);
                ++written;
            }
        }
        WriteTable(transport, group.Table0031);
        ++written;
        const int after[] = {PS_KEY_BATCH_FIX_01F6, PS_KEY_BATCH_FIX_0209, PS_KEY_BATCH_FIX_0242};
        const int afterValues[] = {group.Key01F6, group.Key0209, group.Key0242};
        for (int i = 0; i < 3; ++i) {
            if (afterValues[i] != NOT_WRITTEN) {
                WriteWord(transport, after[i], afterValues[i]);
                ++written;
            }
        }
        return written;
    }
    return 0;
}

// Writes the 30-word table whatever the product is. Deciding which unit gets it is left to the
// caller.
void WriteEarlierBatchTable(DFUTransportCOM& transport)
{
    WriteTable(transport, Table(EARLIER_KVT8_RADIO));
}
