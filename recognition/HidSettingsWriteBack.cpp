/*
 * Writes a saved settings record back to the device, model by model. WriteBackHidSettings takes
 * the model's row from the write table and runs each HidWrite in order through RunWrite. RunWrite
 * checks the write's firmware gate, then writes the speed-dial blocks, walks the extra-write
 * table, or builds words with WordsOf and sends them with WriteBlock, with an optional commit.
 * HID_MODEL_BLOCK is resolved to a real block through the model's block map. Results are ANDed, so
 * a failure is reported while later writes still run.
 */
#include "recognition/HidSettingsWriteBack.h"

#include "device/access/HidWordOrder.h"
#include "device/model/FmPresetBlock.h"
#include "device/model/HidBlockMap.h"
#include "device/model/PsKeys.h"
#include "device/model/SpeedDialStrings.h"
#include "recognition/HidRecognitionRequests.h"
#include "recognition/HidSettingsWriteTable.h"

#include <algorithm>
#include <vector>

namespace {

using WordList = std::vector<WORD>;

// Slot values are narrowed to 16 bits; higher bits of a saved value are dropped.
WORD V(const DeviceProfile& saved, int slot)
{
    return static_cast<WORD>(saved.Values[slot]);
}

// The FM record with the given magic and number of presets.
WordList FmWords(const DeviceProfile& saved, WORD magic, int presets)
{
    std::uint16_t words[FM_BLOCK_WORDS];
    // The short layout is chosen only when presets equals HID_FM_SHORT_PRESETS, and the returned
    // count bounds the list.
    const int count = PackFmPresetBlock(saved, presets == HID_FM_SHORT_PRESETS, magic, words);
    return WordList(words, words + count);
}

// Values copies Count slots from First on, e.g. First 5 and Count 2 give slots 5 and 6. The other
// sources put the packed feature word first, and sources with no case here yield an empty list.
WordList WordsOf(const HidWrite& write, const DeviceProfile& saved)
{
    const WORD feature = saved.PackFeatureWord();
    switch (write.Source) {
    case HidWordSource::Values: {
        WordList words;
        for (int i = 0; i < write.Count; ++i)
            words.push_back(V(saved, write.First + i));
        return words;
    }
    case HidWordSource::FeatureWordValue1: return {feature, V(saved, 1)};
    // The bool converts to a word of 0 or 1.
    case HidWordSource::FeatureWordAutoStart: return {feature, saved.IsAutoStartRecordingOn()};
    case HidWordSource::FeatureWordZero: return {feature, 0};
    case HidWordSource::FeatureWordZeroValue2Zero: return {feature, 0, V(saved, 2), 0};
    case HidWordSource::FeatureWordZeros: return {feature, 0, 0, 0};
    case HidWordSource::FmBlock: return FmWords(saved, FM_MAGIC_ALTERNATE, HID_FM_LONG_PRESETS);
    case HidWordSource::FmBlockMagic56E9: return FmWords(saved, FM_MAGIC_DEFAULT, HID_FM_LONG_PRESETS);
    case HidWordSource::ShortFmBlock: return FmWords(saved, FM_MAGIC_DEFAULT, HID_FM_SHORT_PRESETS);
    default: return {};
    }
}

// One block write, and its commit when asked: the same request with the commit
// command, its words swapped back (the commit carries them low byte first).
bool WriteBlock(HidRecognitionLink& link, int iface, BYTE block, const WordList& words, bool commit)
{
    BYTE request[HID_REQUEST_SIZE];
    // Words beyond HID_REQUEST_MAX_WORDS are dropped, and the count byte states how many were
    // sent.
    const int count = std::min(static_cast<int>(words.size()), HID_REQUEST_MAX_WORDS);
    BuildHidRequest(request, HID_CMD_WRITE_BLOCK, block, static_cast<BYTE>(count));
    for (int i = 0; i < count; ++i) {
        // Each word is packed low byte first from byte 4 on, and SwapRequestWords then reorders
        // them for the write.
        request[4 + 2 * i] = static_cast<BYTE>(words[i] & 0xFF);
        request[5 + 2 * i] = static_cast<BYTE>(words[i] >> 8);
    }
    SwapRequestWords(request);
    BYTE reply[HID_REPLY_SIZE] = {};
    if (!link.Transact(iface, request, reply))
        return false;
    if (!commit)
        return true;
    // The commit reuses the write's request, keeping its count byte and words.
    request[1] = HID_CMD_COMMIT_BLOCK;
    request[2] = block;
    SwapRequestWords(request);
    // Cleared so the commit's reply starts from zero rather than from the write's reply bytes.
    std::fill(reply, reply + HID_REPLY_SIZE, 0);
    return link.Transact(iface, request, reply);
}

// Writes each of the HID_SPEED_DIAL_BLOCKS strings to consecutive blocks from firstBlock, without
// commit; PackWideString20 returns bytes, so halving gives words. An empty entry is sent as one
// zero word for SpeedDials but as a write of no words for SpeedDialsEmptyNoWords. Every block is
// tried even after a failure.
bool WriteSpeedDials(HidRecognitionLink& link, const HidWrite& write, BYTE firstBlock, const DeviceProfile& saved)
{
    bool ok = true;
    for (int k = 0; k < HID_SPEED_DIAL_BLOCKS; ++k) {
        WORD units[SPEED_DIAL_UNITS];
        const int used = PackWideString20(units, saved.SpeedDial[k]) / 2;
        WordList words(units, units + used);
        if (used == 0 && write.Source == HidWordSource::SpeedDials)
            words.push_back(0);
        ok &= WriteBlock(link, write.Interface, static_cast<BYTE>(firstBlock + k), words, false);
    }
    return ok;
}

// A bound of 0.0 means unset. FromBelow(1, 1, 1, 2) opens for firmware 1.1 and stays closed for
// 1.0 and 1.2.
bool GateOpen(const HidFirmwareGate& gate, const DeviceProfile& saved)
{
    if ((gate.FromMajor != 0 || gate.FromMinor != 0)
        && saved.CompareFirmwareMajorMinor(gate.FromMajor, gate.FromMinor) < 0)
        return false;
    if ((gate.BelowMajor != 0 || gate.BelowMinor != 0)
        && saved.CompareFirmwareMajorMinor(gate.BelowMajor, gate.BelowMinor) >= 0)
        return false;
    return true;
}

// Declared ahead because RunExtraWrites and RunWrite call each other.
bool RunWrite(HidRecognitionLink& link, int productCode, const HidWrite& write, const DeviceProfile& saved);

// The write's block, or for HID_MODEL_BLOCK the one the model's block map names.
BYTE BlockOf(const HidWrite& write, int productCode)
{
    if (write.Block != HID_MODEL_BLOCK)
        return write.Block;
    const HidBlockMap map = HidBlockMapOf(productCode);
    switch (write.Source) {
    case HidWordSource::SpeedDials:
    case HidWordSource::SpeedDialsEmptyNoWords: return map.FirstSpeedDial;
    case HidWordSource::FmBlock:
    case HidWordSource::FmBlockMagic56E9:
    case HidWordSource::ShortFmBlock: return map.Fm;
    default: return write.Block;
    }
}

// The extra table: the first matching row, and the rows after it while a row says to keep looking.
bool RunExtraWrites(HidRecognitionLink& link, int productCode, const DeviceProfile& saved)
{
    // Traced for 0x5622: the VOX row gated at 1.1 matches and keeps looking, the 0x6400 and 0x5510
    // rows are skipped, and the smart-volume row runs and ends the walk.
    bool ok = true;
    for (int r = 0; r < ExtraWriteRowCount(); ++r) {
        const HidExtraWriteRow& row = ExtraWriteRowAt(r);
        if (!row.Codes.Contains(productCode))
            continue;
        for (int i = 0; i < row.Count; ++i)
            ok &= RunWrite(link, productCode, row.Writes[i], saved);
        if (!row.KeepLooking)
            break;
    }
    return ok;
}

bool RunWrite(HidRecognitionLink& link, int productCode, const HidWrite& write, const DeviceProfile& saved)
{
    // A closed gate skips the write and counts as success.
    if (!GateOpen(write.Gate, saved))
        return true;
    switch (write.Source) {
    case HidWordSource::SpeedDials:
    case HidWordSource::SpeedDialsEmptyNoWords: return WriteSpeedDials(link, write, BlockOf(write, productCode), saved);
    case HidWordSource::ExtraWrites: return RunExtraWrites(link, productCode, saved);
    default: return WriteBlock(link, write.Interface, BlockOf(write, productCode), WordsOf(write, saved), write.Commit);
    }
}

} // namespace

bool WriteBackHidSettings(HidRecognitionLink& link, int productCode, const DeviceProfile& saved)
{
    const HidWriteRow* row = FindWriteRow(productCode);
    // A model with no row takes no writes and reports success.
    if (row == nullptr)
        return true;
    bool ok = true;
    for (int i = 0; i < row->Count; ++i)
        ok &= RunWrite(link, productCode, row->Writes[i], saved);
    return ok;
}
