#pragma once
// A firmware package (".img") as the vendor-HID workers flash it. Integers are
// 32-bit little-endian, offsets count from the start of the file:
//   header, 36 bytes: [0..23] text ended by a zero byte, [28] product code,
//                     [32] image count N;
//   N image records of 32 bytes from offset 36: target, image id, offset,
//                     length, MD5 (16 raw bytes);
//   N image descriptors of 312 bytes after the records: target, image id,
//                     offset, length, version major, minor, [296] MD5;
//   the images' bytes where the tables point.
// Each worker reads one of the two tables and never the other.
//
// This class is the one reader of package files. Every table and every image
// is proved to lie inside the file (in 64-bit arithmetic) before a byte of it
// is read, so a damaged or hostile file can only be refused, never read past.
//
//   FirmwarePackage package;
//   PackageFault fault = package.Load(path);
//   if (fault == PackageFault::None)
//       fault = package.CheckImages(PackageTable::Descriptors, 1);   // bounds and MD5 of all N
//   PackageImage image;
//   if (fault == PackageFault::None && package.Image(PackageTable::Descriptors, 0, &image))
//       Send(image.Bytes, image.Length);
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int PACKAGE_HEADER_SIZE = 36;
constexpr int PACKAGE_HEADER_TEXT_SIZE = 24;
constexpr int PACKAGE_RECORD_SIZE = 32;
constexpr int PACKAGE_DESCRIPTOR_SIZE = 312;
// Larger files are refused before anything is allocated (the biggest
// packages, camera images, stay far below).
constexpr long long FIRMWARE_PACKAGE_MAX_BYTES = 256LL * 1024 * 1024;

// Where a worker that routes by the table's target sends an image.
constexpr int TARGET_PRIMARY = 0; // primary interface, which is reset at the end
constexpr int TARGET_SECONDARY = 1; // secondary interface, which is reset at the end
constexpr int TARGET_PRIMARY_NO_RESET = 2; // primary interface, no reset; other values: secondary

enum class PackageTable { Records, Descriptors };

enum class PackageFault {
    None,
    CannotOpen, // missing or unreadable file
    TooShort, // smaller than the header
    TooLarge, // above FIRMWARE_PACKAGE_MAX_BYTES
    ReadShort, // fewer bytes arrived than the file's size
    TableOutside, // negative image count, or the table runs past the end of the file
    TooFewImages, // fewer images than the worker needs
    ImageOutside, // an image's bytes do not lie wholly inside the file
    DigestMismatch, // an image's MD5 differs from the one its table gives
};

// One entry of either table. Bytes points into the package and is set only
// when the image lies inside the file.
struct PackageImage
{
    int Target = 0;
    int ImageId = 0;
    int32_t Offset = 0;
    uint32_t Length = 0;
    int VersionMajor = 0; // descriptors only
    int VersionMinor = 0; // descriptors only
    uint8_t Md5[16] = {};
    const uint8_t* Bytes = nullptr;
};

class FirmwarePackage
{
public:
    // Reads the whole file. None, CannotOpen, TooShort, TooLarge or ReadShort.
    PackageFault Load(const wchar_t* path);
    // Takes bytes already in memory. None, TooShort or TooLarge.
    PackageFault Assign(std::vector<uint8_t> bytes);

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    size_t Size() const { return bytes_.size(); }
    // Header fields; 0 before a successful Load or Assign.
    int32_t ProductCode() const;
    int32_t ImageCount() const;
    // Header bytes up to the first zero among bytes 0..23 (all 24 when none is zero).
    std::string HeaderText() const;
    // True when a non-zero byte follows the text's terminating zero within bytes 0..23.
    bool HeaderHasStrayBytes() const;

    // The table holds a non-negative count of entries, at least minImages,
    // and lies wholly inside the file.
    PackageFault CheckTable(PackageTable table, int minImages) const;
    // CheckTable, then for each entry in index order: its image inside the
    // file, its MD5 equal to the table's. The first fault found is returned.
    PackageFault CheckImages(PackageTable table, int minImages) const;
    // Entry i of the table; false when the entry or its image lies outside the file.
    bool Image(PackageTable table, int index, PackageImage* out) const;

private:
    uint32_t Word(uint64_t offset) const;
    bool EntryOffset(PackageTable table, int index, uint64_t* offset) const;

    std::vector<uint8_t> bytes_;
};

// The size of a file in bytes; -1 when it cannot be opened.
long long CountFileBytes(const wchar_t* path);

// The MD5 of length bytes.
void ComputeMd5(const uint8_t* data, size_t length, uint8_t digest[16]);
