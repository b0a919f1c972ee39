// The firmware package reader: good packages read back as built, and every
// kind of damage is refused with its own fault before an image byte is used.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

#include "emulator/FirmwarePackageBuilder.h"
#include "firmware_update/package/FirmwarePackage.h"
#include "tests/afx/TempFolder.h"

namespace {

// Writes value least significant byte first into bytes[at..at+3] with no bounds check, so at + 4
// must not exceed the size. For example, 0x80000000 becomes 00 00 00 80.
void PutWord(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The most memory the process has held at once so far, in bytes.
long long PeakMemoryBytes()
{
#ifdef _WIN32
    // The struct is zeroed and its cb set to its own size before the call fills it; a failed call
    // returns -1, which the caller's ASSERT_GT rejects.
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    if (!::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters)))
        return -1;
    return static_cast<long long>(counters.PeakWorkingSetSize);
#else
    rusage usage = {};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return -1;
    // The code treats ru_maxrss as kilobytes and scales it to bytes so both platforms report the
    // same unit.
    return static_cast<long long>(usage.ru_maxrss) * 1024;
#endif
}

// The images are 2038, 17 and 0 bytes long, so every package built here includes an empty image;
// the third AddImage leaves out the two trailing arguments the others pass.
FirmwarePackageBuilder ThreeImages()
{
    FirmwarePackageBuilder builder(0x6481);
    builder.AddImage(MakeImageBytes(2038, 1), 0, 0x105, 1, 2);
    builder.AddImage(MakeImageBytes(17, 2), 1, 7, 3, 4);
    builder.AddImage(MakeImageBytes(0, 3), 2, 9);
    return builder;
}

TEST(FirmwarePackageTest, GoodPackageReadsBackAsBuilt)
{
    FirmwarePackageBuilder builder = ThreeImages();
    FirmwarePackage package;
    ASSERT_EQ(package.Assign(builder.Build()), PackageFault::None);
    EXPECT_EQ(package.ProductCode(), 0x6481);
    EXPECT_EQ(package.ImageCount(), 3);
    EXPECT_EQ(package.HeaderText(), "VELACOR FIRMWARE");
    EXPECT_FALSE(package.HeaderHasStrayBytes());
    // The same three images must read back identically through both tables, except for the version
    // fields checked below.
    for (PackageTable table : {PackageTable::Records, PackageTable::Descriptors}) {
        const char* name = table == PackageTable::Records ? "records" : "descriptors";
        EXPECT_EQ(package.CheckImages(table, 3), PackageFault::None) << name;
        PackageImage image;
        ASSERT_TRUE(package.Image(table, 0, &image)) << name;
        EXPECT_EQ(image.Target, 0) << name;
        EXPECT_EQ(image.ImageId, 0x105) << name;
        EXPECT_EQ(image.Length, 2038u) << name;
        EXPECT_EQ(std::vector<uint8_t>(image.Bytes, image.Bytes + image.Length), MakeImageBytes(2038, 1)) << name;
        ASSERT_TRUE(package.Image(table, 1, &image)) << name;
        EXPECT_EQ(image.Target, 1) << name;
        // The 3 passed to AddImage for image 1 shows up only through the descriptor table; the
        // record table yields 0 for it.
        EXPECT_EQ(image.VersionMajor, table == PackageTable::Descriptors ? 3 : 0) << name;
        // Indexes outside 0..ImageCount()-1 fail on both sides rather than reading past a table.
        EXPECT_FALSE(package.Image(table, 3, &image)) << name;
        EXPECT_FALSE(package.Image(table, -1, &image)) << name;
    }
}

TEST(FirmwarePackageTest, DamagedPackagesAreRefused)
{
    FirmwarePackageBuilder builder = ThreeImages();
    // The intact size is taken once so that "offset past the end" can point exactly one byte
    // beyond the file.
    const size_t size = builder.Build().size();
    struct Case
    {
        const char* Name;
        PackageTable Table;
        int MinImages;
        std::function<void(std::vector<uint8_t>&)> Damage;
        PackageFault Expected;
    };
    const auto R = PackageTable::Records;
    const auto D = PackageTable::Descriptors;
    // The cases treat byte 32 as the image count, and descriptor fields +8 and +12 as the image
    // offset and length; 0xFFFFFFFF and 0x80000000 must be refused as negative, not wrapped.
    const Case cases[] = {
        {"intact, records", R, 1, [](std::vector<uint8_t>&) {}, PackageFault::None},
        {"negative count", D, 0, [](auto& b) { PutWord(b, 32, 0xFFFFFFFF); }, PackageFault::TableOutside},
        {"huge count", R, 0, [](auto& b) { PutWord(b, 32, 0x7FFFFFFF); }, PackageFault::TableOutside},
        {"descriptors cut off", D, 0, [&](auto& b) { b.resize(builder.DescriptorOffset(2) + 100); },
         PackageFault::TableOutside},
        {"records survive a cut descriptor table", R, 0, [&](auto& b) { b.resize(builder.DescriptorOffset(2) + 100); },
         PackageFault::ImageOutside},
        {"too few images", D, 4, [](std::vector<uint8_t>&) {}, PackageFault::TooFewImages},
        {"negative offset", D, 0, [&](auto& b) { PutWord(b, builder.DescriptorOffset(1) + 8, 0x80000000); },
         PackageFault::ImageOutside},
        {"offset past the end", R, 0,
         [&](auto& b) { PutWord(b, FirmwarePackageBuilder::RecordOffset(2) + 8, static_cast<uint32_t>(size + 1)); },
         PackageFault::ImageOutside},
        {"length wraps 32 bits", D, 0, [&](auto& b) { PutWord(b, builder.DescriptorOffset(0) + 12, 0xFFFFFFFF); },
         PackageFault::ImageOutside},
        {"image one byte too long", D, 0,
         [&](auto& b) {
             b.pop_back();
             // Image 1 holds 17 bytes (MakeImageBytes(17, 2)), so a length of 18 claims more than
             // the package holds.
             PutWord(b, builder.DescriptorOffset(1) + 12, 18);
         },
         PackageFault::ImageOutside},
        {"digest of last image", D, 0, [&](auto& b) { b[builder.DescriptorOffset(2) + 296] ^= 1; },
         PackageFault::DigestMismatch},
        {"image byte changed", R, 0, [&](auto& b) { b[builder.ImageDataOffset(1) + 5] ^= 0x40; },
         PackageFault::DigestMismatch},
        {"descriptor digest does not touch records", R, 0, [&](auto& b) { b[builder.DescriptorOffset(0) + 300] ^= 1; },
         PackageFault::None},
    };
    for (const Case& c : cases) {
        // Each case damages a fresh build, so no damage carries over into the next case.
        std::vector<uint8_t> bytes = builder.Build();
        c.Damage(bytes);
        FirmwarePackage package;
        // Assign accepts every damaged package; table and image damage is found only by
        // CheckImages.
        ASSERT_EQ(package.Assign(bytes), PackageFault::None) << c.Name;
        EXPECT_EQ(package.CheckImages(c.Table, c.MinImages), c.Expected) << c.Name;
    }
}

TEST(FirmwarePackageTest, EmptyAndShortPackages)
{
    FirmwarePackage package;
    EXPECT_EQ(package.Assign(std::vector<uint8_t>(35, 0)), PackageFault::TooShort);
    // After a refused Assign, CheckImages reports TooShort and ProductCode reads 0, so the refused
    // bytes are not kept.
    EXPECT_EQ(package.CheckImages(PackageTable::Records, 0), PackageFault::TooShort);
    EXPECT_EQ(package.ProductCode(), 0);

    FirmwarePackageBuilder none(0x4210);
    ASSERT_EQ(package.Assign(none.Build()), PackageFault::None);
    // A package with no images passes a minimum of 0 but fails a minimum of 1.
    EXPECT_EQ(package.CheckImages(PackageTable::Descriptors, 0), PackageFault::None);
    EXPECT_EQ(package.CheckImages(PackageTable::Descriptors, 1), PackageFault::TooFewImages);
}

TEST(FirmwarePackageTest, HeaderTextAndStrayBytes)
{
    struct Case
    {
        const char* Name;
        std::vector<uint8_t> Text; // header bytes 0..23
        std::string ExpectedText;
        bool ExpectedStray;
    };
    // HeaderText stops at the first zero byte or after 24 bytes. A nonzero byte anywhere after
    // that zero counts as stray, down to byte 23. Twenty-four bytes with no zero give all 24
    // characters and no stray bytes.
    const Case cases[] = {
        {"plain", {'A', 'B', 0}, "AB", false},
        {"stray after zero", {'A', 0, 0, 'x'}, "A", true},
        {"stray in last byte", {'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, "A", true},
        {"no zero at all", std::vector<uint8_t>(24, 'Z'), std::string(24, 'Z'), false},
        {"empty", {}, "", false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = FirmwarePackageBuilder(0x4210).Build();
        // The header text field is cleared first, so a short case text is followed by zeros rather
        // than by the builder's own text.
        std::fill_n(bytes.begin(), 24, 0);
        std::copy(c.Text.begin(), c.Text.end(), bytes.begin());
        FirmwarePackage package;
        ASSERT_EQ(package.Assign(bytes), PackageFault::None) << c.Name;
        EXPECT_EQ(package.HeaderText(), c.ExpectedText) << c.Name;
        EXPECT_EQ(package.HeaderHasStrayBytes(), c.ExpectedStray) << c.Name;
    }
}

TEST(FirmwarePackageTest, LoadsFilesAndCountsTheirBytes)
{
    TempFolder folder;
    const std::vector<uint8_t> bytes = ThreeImages().Build();
    const CString good = folder.Path(L"good.img");
    ASSERT_TRUE(WritePackageFile(good, bytes));
    FirmwarePackage package;
    EXPECT_EQ(package.Load(good), PackageFault::None);
    EXPECT_EQ(package.Bytes(), bytes);
    // CountFileBytes gives the file's size in bytes, or -1 when the file cannot be opened, as the
    // missing file below shows.
    EXPECT_EQ(CountFileBytes(good), static_cast<long long>(bytes.size()));

    const CString missing = folder.Path(L"missing.img");
    EXPECT_EQ(package.Load(missing), PackageFault::CannotOpen);
    // A failed Load also drops the package read from good.img before it.
    EXPECT_EQ(package.Size(), 0u);
    EXPECT_EQ(CountFileBytes(missing), -1);

    const CString shortFile = folder.Path(L"short.img");
    ASSERT_TRUE(WritePackageFile(shortFile, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 35)));
    EXPECT_EQ(package.Load(shortFile), PackageFault::TooShort);
}

// A file above the size limit is refused from its size alone: the process
// never holds it. The file is sparse, so it takes next to no disk space.
TEST(FirmwarePackageTest, OversizedFileIsRefusedBeforeItIsRead)
{
    TempFolder folder;
    // 300 MiB, set as the file's size below.
    const long long size = 300LL * 1024 * 1024;
    // The file is written with only a header's worth of zeros and then extended by resize_file, so
    // its tail is never written.
    ASSERT_TRUE(WritePackageFile(folder.Path(L"huge.img"), std::vector<uint8_t>(PACKAGE_HEADER_SIZE, 0)));
    std::error_code error;
    std::filesystem::resize_file(std::filesystem::path(folder.Folder().GetString()) / L"huge.img",
                                 static_cast<std::uintmax_t>(size), error);
    ASSERT_FALSE(error) << error.message();
    ASSERT_EQ(CountFileBytes(folder.Path(L"huge.img")), size);

    // The peak is a high-water mark, so reading the 300 MiB into memory at any point would raise
    // it well past the 32 MiB allowed below.
    const long long before = PeakMemoryBytes();
    ASSERT_GT(before, 0);
    FirmwarePackage package;
    EXPECT_EQ(package.Load(folder.Path(L"huge.img")), PackageFault::TooLarge);
    EXPECT_EQ(package.Size(), 0u);
    const long long grown = PeakMemoryBytes() - before;
    EXPECT_LT(grown, 32LL * 1024 * 1024) << "the peak memory grew by " << grown << " bytes";
}

} // namespace
