/*
 * Lays out a package as a 36-byte header, a table of 32-byte records, a table of 312-byte
 * descriptors, then the image bytes in the order added. Each image's target, id, data offset and
 * size go into both tables, and its MD5 into both. The rest of the file makes reproducible
 * pseudo-random image bytes, writes a package through CFile and formats an MD5 as hex.
 */
#include "emulator/FirmwarePackageBuilder.h"

#include "device/model/Md5.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CFileException.h"

#include <algorithm>

namespace {

// Little-endian into bytes that must already exist: 0x6481 at 28 gives 81 64 00 00.
void PutWord(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

void PutMd5(std::vector<uint8_t>& bytes, size_t at, const std::vector<uint8_t>& image)
{
    Md5Context context;
    Md5Init(&context);
    Md5Update(&context, image.data(), static_cast<unsigned>(image.size()));
    Md5Final(bytes.data() + at, &context);
}

} // namespace

void FirmwarePackageBuilder::AddImage(std::vector<uint8_t> bytes, int target, int imageId, int major, int minor)
{
    images_.push_back({std::move(bytes), target, imageId, major, minor});
}

size_t FirmwarePackageBuilder::ImageDataOffset(size_t index) const
{
    // Data starts after the descriptor table: with two images at 36 + 64 + 624 = 724, the second
    // at 724 plus the first's size. An index past the end gives the end of all data.
    size_t at = DescriptorOffset(images_.size());
    for (size_t i = 0; i < index && i < images_.size(); ++i)
        at += images_[i].Bytes.size();
    return at;
}

std::vector<uint8_t> FirmwarePackageBuilder::Build() const
{
    // Zero-filled, so header padding, bytes 24..27 and descriptor bytes 24..295 stay zero; image
    // data is appended after.
    std::vector<uint8_t> bytes(DescriptorOffset(images_.size()), 0);
    // At most 23 characters are copied, so byte 23 is always zero.
    std::copy_n(headerText_.begin(), std::min<size_t>(headerText_.size(), 23), bytes.begin());
    PutWord(bytes, 28, static_cast<uint32_t>(productCode_));
    PutWord(bytes, 32, static_cast<uint32_t>(images_.size()));
    for (size_t i = 0; i < images_.size(); ++i) {
        const Image& image = images_[i];
        const uint32_t offset = static_cast<uint32_t>(ImageDataOffset(i));
        for (size_t table : {RecordOffset(i), DescriptorOffset(i)}) {
            PutWord(bytes, table + 0, static_cast<uint32_t>(image.Target));
            PutWord(bytes, table + 4, static_cast<uint32_t>(image.ImageId));
            PutWord(bytes, table + 8, offset);
            PutWord(bytes, table + 12, static_cast<uint32_t>(image.Bytes.size()));
        }
        // The MD5 fills record bytes 16..31, ending the 32-byte record.
        PutMd5(bytes, RecordOffset(i) + 16, image.Bytes);
        PutWord(bytes, DescriptorOffset(i) + 16, static_cast<uint32_t>(image.Major));
        PutWord(bytes, DescriptorOffset(i) + 20, static_cast<uint32_t>(image.Minor));
        // The MD5 fills descriptor bytes 296..311, ending the 312-byte descriptor.
        PutMd5(bytes, DescriptorOffset(i) + 296, image.Bytes);
        // Appending in order matches ImageDataOffset, because the buffer started exactly at
        // DescriptorOffset(images_.size()).
        bytes.insert(bytes.end(), image.Bytes.begin(), image.Bytes.end());
    }
    return bytes;
}

std::vector<uint8_t> MakeImageBytes(size_t length, unsigned seed)
{
    std::vector<uint8_t> bytes(length);
    // A linear congruential step keeping the top byte; the same seed always gives the same bytes,
    // and a longer length extends the same prefix.
    uint32_t state = 0x9E3779B9u ^ (seed * 0x85EBCA6Bu);
    for (size_t i = 0; i < length; ++i) {
        state = state * 1664525u + 1013904223u;
        bytes[i] = static_cast<uint8_t>(state >> 24);
    }
    return bytes;
}

bool WritePackageFile(const wchar_t* path, const std::vector<uint8_t>& bytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return false;
    try {
        // An empty vector skips Write, leaving an empty file.
        if (!bytes.empty())
            file.Write(bytes.data(), static_cast<unsigned>(bytes.size()));
        file.Close();
    } catch (CFileException* error) {
        // The exception is thrown as a pointer and released with Delete.
        error->Delete();
        return false;
    }
    return true;
}

std::string Md5Hex(const std::vector<uint8_t>& bytes)
{
    Md5Context context;
    Md5Init(&context);
    Md5Update(&context, bytes.data(), static_cast<unsigned>(bytes.size()));
    uint8_t digest[16];
    Md5Final(digest, &context);
    static const char HEX[] = "0123456789abcdef";
    std::string text;
    // High nibble first: byte 0xA5 gives "a5".
    for (uint8_t b : digest) {
        text += HEX[b >> 4];
        text += HEX[b & 15];
    }
    return text;
}
