#pragma once
// Builds firmware packages (".img") for tests, benchmarks and the demo: the
// 36-byte header, both tables (32-byte records and 312-byte descriptors, so
// that every worker finds its images) and the images after them, each with
// its MD5. A test damages the result on purpose through the offsets below.
//
//   FirmwarePackageBuilder builder(0x6481);
//   builder.AddImage(image);                              // target 0, id 0
//   builder.AddImage(loader, /*target*/ 1, /*id*/ 7);
//   std::vector<uint8_t> bytes = builder.Build();
//   WritePackageFile(L"C:\\fw.img", bytes);
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class FirmwarePackageBuilder
{
public:
    explicit FirmwarePackageBuilder(int productCode) : productCode_(productCode) {}

    // Header bytes 0..23: the text, then zeros (at most 23 characters are kept).
    void SetHeaderText(const std::string& text) { headerText_ = text; }
    void AddImage(std::vector<uint8_t> bytes, int target = 0, int imageId = 0, int major = 0, int minor = 0);

    std::vector<uint8_t> Build() const;

    // Where things lie in the built package.
    static size_t RecordOffset(size_t index) { return 36 + 32 * index; }
    size_t DescriptorOffset(size_t index) const { return 36 + 32 * images_.size() + 312 * index; }
    size_t ImageDataOffset(size_t index) const;

private:
    struct Image
    {
        std::vector<uint8_t> Bytes;
        int Target;
        int ImageId;
        int Major;
        int Minor;
    };

    int productCode_;
    std::string headerText_ = "VELACOR FIRMWARE";
    std::vector<Image> images_;
};

// Image content that differs from byte to byte and from image to image (seed).
std::vector<uint8_t> MakeImageBytes(size_t length, unsigned seed);

// Writes bytes into a file; false when it cannot be written.
bool WritePackageFile(const wchar_t* path, const std::vector<uint8_t>& bytes);

// MD5 as 32 lower-case hexadecimal digits.
std::string Md5Hex(const std::vector<uint8_t>& bytes);
