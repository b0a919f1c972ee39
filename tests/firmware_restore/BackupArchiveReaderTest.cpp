// The settings archive read from the file's bytes a piece at a time: a piece
// may end anywhere (inside a key, between CR and LF, before the last line's
// end) and the profile is the one the whole text gives.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "firmware_restore/BackupArchiveReader.h"

namespace {

// The archive fed as pieces cut at `cuts` (ascending offsets into `bytes`).
int ReadInPieces(std::string_view bytes, std::initializer_list<size_t> cuts, DeviceProfile& profile)
{
    BackupArchiveReader reader(profile);
    size_t from = 0;
    for (size_t cut : cuts) {
        reader.Feed(bytes.substr(from, cut - from));
        from = cut;
    }
    reader.Feed(bytes.substr(from));
    return reader.Finish();
}

} // namespace

TEST(BackupArchiveReader, PiecesCutAnywhereGiveTheWholeArchive)
{
    // The last line has no line end; a blank line and a line without a key
    // store nothing.
    const std::string_view archive = "keyDeviceName=Rider One\r\n\r\nkeySpeedDial01=0123\r\n"
                                     "no key here\r\nkeyEDR=3\r\nkeyFMRadioRegion=4";
    for (size_t first = 0; first <= archive.size(); ++first) {
        for (size_t second = first; second <= archive.size(); second += 7) {
            DeviceProfile p;
            const int stored = ReadInPieces(archive, {first, second}, p);
            const std::string where = "cut at " + std::to_string(first) + " and " + std::to_string(second);
            EXPECT_EQ(stored, 4) << where;
            EXPECT_STREQ(p.DeviceName.GetString(), L"Rider One") << where;
            EXPECT_STREQ(p.SpeedDial[0].GetString(), L"0123") << where;
            EXPECT_EQ(p.Edr, 3) << where;
            EXPECT_EQ(p.Values[SLOT_FM_REGION], 4) << where;
        }
    }
}

TEST(BackupArchiveReader, ByteAtATimeGivesTheWholeArchive)
{
    const std::string_view archive = "keyPLC=2\nkeySidetone=5\n";
    DeviceProfile p;
    BackupArchiveReader reader(p);
    for (char c : archive)
        reader.Feed(std::string_view(&c, 1));
    EXPECT_EQ(reader.Finish(), 2);
    EXPECT_EQ(p.Plc, 2);
    EXPECT_EQ(p.Sidetone, 5);
}

// The text ends at a zero byte, in whichever piece it comes; what follows it,
// in that piece or later ones, is not read.
TEST(BackupArchiveReader, AZeroByteEndsTheArchiveInAnyPiece)
{
    const char text[] = "keyEDR=1\nkeyPLC=2\0\nkeyEDR=7\nkeySidetone=5\n";
    const std::string archive(text, sizeof(text) - 1);
    for (size_t cut = 0; cut <= archive.size(); ++cut) {
        DeviceProfile p;
        const int stored = ReadInPieces(archive, {cut}, p);
        EXPECT_EQ(stored, 2) << "cut at " << cut;
        EXPECT_EQ(p.Edr, 1) << "cut at " << cut;
        EXPECT_EQ(p.Plc, 2) << "cut at " << cut;
        EXPECT_EQ(p.Sidetone, DeviceProfile().Sidetone) << "cut at " << cut;
    }
}

// An FM region outside 0..5 ends as 0; nothing read keeps the profile as it was.
TEST(BackupArchiveReader, FinishKeepsTheFmRegionInRange)
{
    DeviceProfile p;
    EXPECT_EQ(ReadInPieces("keyFMRadioRegion=9\r\n", {10}, p), 1);
    EXPECT_EQ(p.Values[SLOT_FM_REGION], 0);
    DeviceProfile untouched;
    untouched.Edr = 6;
    EXPECT_EQ(ReadInPieces("", {}, untouched), 0);
    EXPECT_EQ(untouched.Edr, 6);
}
