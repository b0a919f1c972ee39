// The demo server that tools/make-demo-server fills: its lists name each
// accepted model by the key the program looks it up by; every image they name
// is one the program accepts for that model and version (a package the
// package reader reads for the vendor-HID models, a DFU file with the model's
// identity for the DFU library models), and a damaged copy is refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "device/model/ModelCatalogue.h"
#include "device/model/VendorIds.h"
#include "firmware_update/dfu/DfuImageChecks.h"
#include "firmware_update/package/FirmwarePackage.h"
#include "platform/dfu/DfuFileSuffix.h"
#include "platform/afx/CString.h"
#include "platform/afx/CStringA.h"
#include "tests/afx/TempFolder.h"

namespace {

// One line of the "Firmware" or "Revisions" list: KEY:vMAJOR.MINOR:LANGUAGE:FILE.
struct ListedPackage
{
    // The whole line, kept for the trace message of a failing check.
    std::string Line;
    std::string Key;
    // -1 marks a line not of the list's form, because the parse leaves these untouched then.
    int Major = -1;
    int Minor = -1;
    // Stays empty for a malformed line, which the test then reports.
    std::string File;
};

// Splits each non-empty line on ':' and fills key, version and file only when there are exactly
// four fields and the version field has more than its leading character. For example, "K:v2.3:L:F"
// gives Key K, Major 2, Minor 3 and File F. Malformed lines are still returned so the test can
// report them, and a missing list reads as no lines.
std::vector<ListedPackage> ReadList(const std::string& path)
{
    std::vector<ListedPackage> listed;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        ListedPackage p;
        p.Line = line;
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, ':');)
            fields.push_back(field);
        if (fields.size() == 4 && fields[1].size() > 1) {
            p.Key = fields[0];
            // The +1 skips the leading 'v'.
            std::sscanf(fields[1].c_str() + 1, "%d.%d", &p.Major, &p.Minor);
            p.File = fields[3];
        }
        listed.push_back(p);
    }
    return listed;
}

// Returns the file's raw bytes; a file that cannot be opened gives an empty vector.
std::vector<uint8_t> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DemoServerPackagesTest : public ::testing::Test
{
protected:
    // Builds a fresh demo server in this test's temporary folder by running the generator script
    // with python3. The source folder comes from the environment, and a non-zero exit stops the
    // test before any list is read.
    void SetUp() override
    {
        const char* source = std::getenv("VELACOR_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "runs under CTest, which names the source folder";
        const std::string command = "python3 \"" + std::string(source) + "/tools/make-demo-server\" \""
            + CStringA(root.Folder()).GetString() + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        // The lists and the images they name both sit in this subfolder.
        lists = std::string(CStringA(root.Folder()).GetString()) + "/nuvalobluetoothmanager/";
    }

    // Created before SetUp runs, so each test gets its own folder.
    TempFolder root;
    std::string lists;
};

// The version line the emulated devices take their new version from.
std::string VersionLine(const ListedPackage& p)
{
    // For Major 1 and Minor 4 this is "VERSION 1.4\n".
    return "VERSION " + std::to_string(p.Major) + "." + std::to_string(p.Minor) + "\n";
}

// A vendor-HID image must be a package with this model's product code, one image and no stray
// header bytes, with digests that check in both tables. Its one descriptor must name the primary
// target, image 0 and the listed version, and its data must begin with the version line.
void ExpectPackageFor(const std::vector<uint8_t>& bytes, int code, const ListedPackage& p)
{
    FirmwarePackage package;
    ASSERT_EQ(package.Assign(bytes), PackageFault::None);
    EXPECT_EQ(package.ProductCode(), code);
    EXPECT_EQ(package.ImageCount(), 1);
    EXPECT_FALSE(package.HeaderHasStrayBytes());
    EXPECT_EQ(package.CheckImages(PackageTable::Records, 1), PackageFault::None);
    EXPECT_EQ(package.CheckImages(PackageTable::Descriptors, 1), PackageFault::None);
    PackageImage image;
    ASSERT_TRUE(package.Image(PackageTable::Descriptors, 0, &image));
    EXPECT_EQ(image.Target, TARGET_PRIMARY);
    EXPECT_EQ(image.ImageId, 0);
    // The image must be longer than the version line before its first bytes are compared with it.
    ASSERT_GT(image.Length, VersionLine(p).size());
    EXPECT_EQ(image.VersionMajor, p.Major);
    EXPECT_EQ(image.VersionMinor, p.Minor);
    // Offset counts from the start of the package bytes.
    EXPECT_EQ(std::string(bytes.begin() + image.Offset, bytes.begin() + image.Offset + VersionLine(p).size()),
              VersionLine(p));
}

// A DFU-library image must carry a suffix with this model's product and the vendor ID. It must
// also be long enough for the identity check, match the model's identity when the same code is
// given twice, and begin with the version line at byte 0.
void ExpectDfuFileFor(const std::vector<uint8_t>& bytes, int code, const ListedPackage& p)
{
    DfuFileSuffix suffix;
    ASSERT_TRUE(ParseDfuFileSuffix(bytes.data(), bytes.size(), &suffix));
    EXPECT_EQ(suffix.ProductId, code);
    EXPECT_EQ(suffix.VendorId, VELACOR_VENDOR_ID);
    ASSERT_GE(bytes.size(), static_cast<size_t>(DFU_IDENTITY_MIN_BYTES));
    const DeviceIdentityResult identity =
        MatchDfuImageIdentity(bytes.data(), bytes.size(), code, code, [] { return CString(); });
    EXPECT_EQ(identity.Fits, 1);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + VersionLine(p).size()), VersionLine(p));
}

TEST_F(DemoServerPackagesTest, EveryListedImageIsTakenForItsModelAndVersion)
{
    // Product codes whose lists name packages, then those whose lists name DFU files.
    const std::vector<int> hid = {0x6461, 0x6481, 0x6491};
    const std::vector<int> dfu = {0x6460, 0x6480, 0x6490};
    // Both lists are checked the same way, and each must cover all six models.
    for (const char* list : {"Firmware", "Revisions"}) {
        const std::vector<ListedPackage> listed = ReadList(lists + list);
        std::set<int> models;
        for (const ListedPackage& p : listed) {
            SCOPED_TRACE(std::string(list) + ": " + p.Line);
            ASSERT_FALSE(p.File.empty()) << "a line of the list's form";
            const std::vector<uint8_t> bytes = ReadFile(lists + p.File);
            int matched = 0;
            for (int code : hid) {
                // The key is compared with the model name narrowed to ANSI. A key that matches no
                // model, or more than one, fails below.
                if (p.Key == CStringA(GetModelName(code, 1)).GetString()) {
                    ++matched;
                    models.insert(code);
                    ExpectPackageFor(bytes, code, p);
                }
            }
            for (int code : dfu) {
                if (p.Key == CStringA(GetModelName(code, 1)).GetString()) {
                    ++matched;
                    models.insert(code);
                    ExpectDfuFileFor(bytes, code, p);
                }
            }
            EXPECT_EQ(matched, 1) << "the key of exactly one accepted model";
        }
        EXPECT_EQ(models, (std::set<int>{0x6461, 0x6481, 0x6491, 0x6460, 0x6480, 0x6490}))
            << list << ": an image for each accepted model";
    }
}

TEST_F(DemoServerPackagesTest, ADamagedPackageIsRefused)
{
    const std::vector<ListedPackage> listed = ReadList(lists + "Firmware");
    ASSERT_FALSE(listed.empty());
    // The first Firmware entry must be a package, since Assign has to accept it.
    std::vector<uint8_t> bytes = ReadFile(lists + listed[0].File);
    ASSERT_GT(bytes.size(), 1u);
    // XOR with 0x5A always changes the byte but leaves the header intact, so Assign still
    // succeeds.
    bytes.back() ^= 0x5A; // the last byte belongs to the image
    FirmwarePackage package;
    ASSERT_EQ(package.Assign(bytes), PackageFault::None);
    // The digest checks of both tables must catch the change.
    EXPECT_EQ(package.CheckImages(PackageTable::Descriptors, 1), PackageFault::DigestMismatch);
    EXPECT_EQ(package.CheckImages(PackageTable::Records, 1), PackageFault::DigestMismatch);
}

} // namespace
