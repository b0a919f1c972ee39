/*
 * Loads a package's bytes into bytes_, or takes them ready-made, then reads header fields, table
 * entries and images out of them, checking each offset first. Load and Assign empty bytes_ before
 * anything else, so after a failed load every header field reads 0 and every check fails.
 * EntryOffset locates an entry and Image decodes it. CheckTable walks the same layout for the
 * whole table, and CheckImages goes further, hashing each image with ComputeMd5.
 */
#include "firmware_update/package/FirmwarePackage.h"

#include "device/model/Md5.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CFileException.h"

#include <algorithm>
#include <cstring>

namespace {

// Field offsets inside a record and a descriptor.
constexpr int FIELD_TARGET = 0;
constexpr int FIELD_IMAGE_ID = 4;
constexpr int FIELD_OFFSET = 8;
constexpr int FIELD_LENGTH = 12;
// The MD5 sits at 16 in a 32-byte record, but a descriptor keeps its version at 16 and 20 and its
// MD5 at 296.
constexpr int RECORD_MD5 = 16;
constexpr int DESCRIPTOR_MAJOR = 16;
constexpr int DESCRIPTOR_MINOR = 20;
constexpr int DESCRIPTOR_MD5 = 296;
constexpr int HEADER_PRODUCT_CODE = 28;
constexpr int HEADER_IMAGE_COUNT = 32;

// Files are read in pieces of this size.
constexpr unsigned READ_PIECE = 1u << 20;

} // namespace

PackageFault FirmwarePackage::Assign(std::vector<uint8_t> bytes)
{
    // Cleared first, so a refused buffer leaves the package empty instead of still holding the
    // previous file.
    bytes_.clear();
    if (bytes.size() < static_cast<size_t>(PACKAGE_HEADER_SIZE))
        return PackageFault::TooShort;
    // Both sides are widened to unsigned long long, so neither is narrowed in the compare.
    if (static_cast<unsigned long long>(bytes.size()) > static_cast<unsigned long long>(FIRMWARE_PACKAGE_MAX_BYTES))
        return PackageFault::TooLarge;
    bytes_ = std::move(bytes);
    return PackageFault::None;
}

PackageFault FirmwarePackage::Load(const wchar_t* path)
{
    bytes_.clear();
    CFile file;
    if (path == nullptr || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return PackageFault::CannotOpen;
    std::vector<uint8_t> bytes;
    try {
        // The size is checked before resize, so a file that is too short or too large is refused
        // before any allocation.
        const ULONGLONG size = file.GetLength();
        if (size < static_cast<ULONGLONG>(PACKAGE_HEADER_SIZE))
            return PackageFault::TooShort;
        if (size > static_cast<ULONGLONG>(FIRMWARE_PACKAGE_MAX_BYTES))
            return PackageFault::TooLarge;
        bytes.resize(static_cast<size_t>(size));
        size_t done = 0;
        while (done < bytes.size()) {
            // Each Read asks for at most READ_PIECE (1 MiB), since its count is unsigned. Example:
            // a 2.5 MiB file is read as 1 MiB, 1 MiB, then 0.5 MiB. A 0 return ends the loop.
            const unsigned piece = static_cast<unsigned>(std::min<size_t>(READ_PIECE, bytes.size() - done));
            const UINT got = file.Read(bytes.data() + done, piece);
            if (got == 0)
                break;
            done += got;
        }
        // Reached when the file yields fewer bytes than GetLength reported.
        if (done < bytes.size())
            return PackageFault::ReadShort;
    } catch (CFileException* error) {
        // MFC throws file exceptions as pointers, which are freed with Delete rather than delete.
        error->Delete();
        return PackageFault::ReadShort;
    }
    // Assign repeats the size checks and takes the vector by move.
    return Assign(std::move(bytes));
}

uint32_t FirmwarePackage::Word(uint64_t offset) const
{
    // The sum is computed in 64-bit. An out-of-range word reads 0, which is why header fields read
    // 0 on an empty package.
    if (offset + 4 > bytes_.size())
        return 0;
    const uint8_t* p = bytes_.data() + offset;
    // Little-endian. Byte 3 is widened to uint32 before the 24-bit shift so it cannot land in
    // int's sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

int32_t FirmwarePackage::ProductCode() const
{
    return static_cast<int32_t>(Word(HEADER_PRODUCT_CODE));
}

int32_t FirmwarePackage::ImageCount() const
{
    return static_cast<int32_t>(Word(HEADER_IMAGE_COUNT));
}

std::string FirmwarePackage::HeaderText() const
{
    if (bytes_.size() < static_cast<size_t>(PACKAGE_HEADER_SIZE))
        return std::string();
    const auto* begin = reinterpret_cast<const char*>(bytes_.data());
    const auto* end = begin + PACKAGE_HEADER_TEXT_SIZE;
    return std::string(begin, std::find(begin, end, '\0'));
}

bool FirmwarePackage::HeaderHasStrayBytes() const
{
    if (bytes_.size() < static_cast<size_t>(PACKAGE_HEADER_SIZE))
        return false;
    const uint8_t* end = bytes_.data() + PACKAGE_HEADER_TEXT_SIZE;
    const uint8_t* zero = std::find(bytes_.data(), end, 0);
    // Example: "AB\0\0C…" finds the zero at 2 and the 'C' after it, so the result is true. Text
    // with no zero at all gives false.
    return zero != end && std::any_of(zero + 1, end, [](uint8_t b) { return b != 0; });
}

bool FirmwarePackage::EntryOffset(PackageTable table, int index, uint64_t* offset) const
{
    const int32_t count = ImageCount();
    // A count with its top bit set reads as negative and is refused here.
    if (count < 0 || index < 0 || index >= count)
        return false;
    uint64_t at = PACKAGE_HEADER_SIZE;
    if (table == PackageTable::Records) {
        at += static_cast<uint64_t>(PACKAGE_RECORD_SIZE) * static_cast<uint64_t>(index);
        if (at + PACKAGE_RECORD_SIZE > bytes_.size())
            return false;
    } else {
        // Descriptors start after all count records. Example: count 2, index 1 gives 36+64+312 =
        // 412, and that entry needs the file to reach byte 724.
        at += static_cast<uint64_t>(PACKAGE_RECORD_SIZE) * static_cast<uint64_t>(count)
            + static_cast<uint64_t>(PACKAGE_DESCRIPTOR_SIZE) * static_cast<uint64_t>(index);
        if (at + PACKAGE_DESCRIPTOR_SIZE > bytes_.size())
            return false;
    }
    *offset = at;
    return true;
}

PackageFault FirmwarePackage::CheckTable(PackageTable table, int minImages) const
{
    if (bytes_.size() < static_cast<size_t>(PACKAGE_HEADER_SIZE))
        return PackageFault::TooShort;
    const int32_t count = ImageCount();
    if (count < 0)
        return PackageFault::TableOutside;
    // In 64-bit, even a count of INT_MAX gives about 7.4e11, so the end cannot wrap.
    uint64_t end = PACKAGE_HEADER_SIZE + static_cast<uint64_t>(PACKAGE_RECORD_SIZE) * static_cast<uint64_t>(count);
    if (table == PackageTable::Descriptors)
        end += static_cast<uint64_t>(PACKAGE_DESCRIPTOR_SIZE) * static_cast<uint64_t>(count);
    if (end > bytes_.size())
        return PackageFault::TableOutside;
    // A table running outside the file is reported before too few images.
    if (count < minImages)
        return PackageFault::TooFewImages;
    return PackageFault::None;
}

bool FirmwarePackage::Image(PackageTable table, int index, PackageImage* out) const
{
    uint64_t at = 0;
    if (!EntryOffset(table, index, &at))
        return false;
    PackageImage image;
    image.Target = static_cast<int32_t>(Word(at + FIELD_TARGET));
    image.ImageId = static_cast<int32_t>(Word(at + FIELD_IMAGE_ID));
    image.Offset = static_cast<int32_t>(Word(at + FIELD_OFFSET));
    image.Length = Word(at + FIELD_LENGTH);
    const uint64_t md5At = at + (table == PackageTable::Records ? RECORD_MD5 : DESCRIPTOR_MD5);
    // The entry was already proved inside the file, and the MD5 ends within it: 16+16 = 32 for a
    // record, 296+16 = 312 for a descriptor.
    std::memcpy(image.Md5, bytes_.data() + md5At, sizeof image.Md5);
    if (table == PackageTable::Descriptors) {
        image.VersionMajor = static_cast<int32_t>(Word(at + DESCRIPTOR_MAJOR));
        image.VersionMinor = static_cast<int32_t>(Word(at + DESCRIPTOR_MINOR));
    }
    // A negative offset is refused, and offset plus length is summed in 64-bit so it cannot wrap.
    // *out is written only on success.
    if (image.Offset < 0 || static_cast<uint64_t>(image.Offset) + image.Length > bytes_.size())
        return false;
    image.Bytes = bytes_.data() + image.Offset;
    *out = image;
    return true;
}

PackageFault FirmwarePackage::CheckImages(PackageTable table, int minImages) const
{
    const PackageFault tableFault = CheckTable(table, minImages);
    if (tableFault != PackageFault::None)
        return tableFault;
    const int32_t count = ImageCount();
    // Stops at the first bad image; images after it are not hashed.
    for (int i = 0; i < count; ++i) {
        PackageImage image;
        if (!Image(table, i, &image))
            return PackageFault::ImageOutside;
        uint8_t digest[16];
        ComputeMd5(image.Bytes, image.Length, digest);
        if (std::memcmp(digest, image.Md5, sizeof digest) != 0)
            return PackageFault::DigestMismatch;
    }
    return PackageFault::None;
}

long long CountFileBytes(const wchar_t* path)
{
    CFile file;
    // Unlike Load's shareDenyWrite, this opens a file even while another program holds it for
    // writing.
    if (path == nullptr || !file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return -1;
    try {
        return static_cast<long long>(file.GetLength());
    } catch (CFileException* error) {
        error->Delete();
        return -1;
    }
}

void ComputeMd5(const uint8_t* data, size_t length, uint8_t digest[16])
{
    Md5Context context;
    Md5Init(&context);
    // Md5Update takes an unsigned count, so a long buffer is fed in pieces of at most 1 GiB.
    constexpr size_t PIECE = 1u << 30;
    for (size_t done = 0; done < length;) {
        const size_t piece = std::min(PIECE, length - done);
        Md5Update(&context, data + done, static_cast<unsigned>(piece));
        done += piece;
    }
    Md5Final(digest, &context);
}
