// The demo server that tools/make-demo-server fills: every package its lists
// name is one the firmware package reader accepts, for the model and version
// the list gives, and a damaged copy is refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "firmware_update/FirmwarePackage.h"
#include "platform/afx/CString.h"
#include "platform/afx/CStringA.h"
#include "tests/afx/TempFolder.h"

namespace {

// One line of the "Firmware" or "Revisions" list: CODE:vMAJOR.MINOR:LANGUAGE:FILE.
struct ListedPackage
{
    std::string Line;
    int ProductCode = 0;
    int Major = -1;
    int Minor = -1;
    std::string File;
};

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
            p.ProductCode = static_cast<int>(std::strtol(fields[0].c_str(), nullptr, 16));
            std::sscanf(fields[1].c_str() + 1, "%d.%d", &p.Major, &p.Minor);
            p.File = fields[3];
        }
        listed.push_back(p);
    }
    return listed;
}

std::vector<uint8_t> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DemoServerPackagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* source = std::getenv("VELACOR_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "runs under CTest, which names the source folder";
        const std::string command = "python3 \"" + std::string(source) + "/tools/make-demo-server\" \""
            + CStringA(root.Folder()).GetString() + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        lists = std::string(CStringA(root.Folder()).GetString()) + "/nuvalobluetoothmanager/";
    }

    TempFolder root;
    std::string lists;
};

TEST_F(DemoServerPackagesTest, EveryListedPackageIsReadForItsModelAndVersion)
{
    const std::set<int> accepted = {0x6461, 0x6481, 0x6491, 0x6460, 0x6480, 0x6490};
    for (const char* list : {"Firmware", "Revisions"}) {
        const std::vector<ListedPackage> listed = ReadList(lists + list);
        std::set<int> models;
        for (const ListedPackage& p : listed) {
            SCOPED_TRACE(std::string(list) + ": " + p.Line);
            ASSERT_FALSE(p.File.empty()) << "a line of the list's form";
            models.insert(p.ProductCode);
            FirmwarePackage package;
            ASSERT_EQ(package.Load(CString((lists + p.File).c_str())), PackageFault::None);
            EXPECT_EQ(package.ProductCode(), p.ProductCode);
            EXPECT_EQ(package.ImageCount(), 1);
            EXPECT_FALSE(package.HeaderHasStrayBytes());
            EXPECT_EQ(package.CheckImages(PackageTable::Records, 1), PackageFault::None);
            EXPECT_EQ(package.CheckImages(PackageTable::Descriptors, 1), PackageFault::None);
            PackageImage image;
            ASSERT_TRUE(package.Image(PackageTable::Descriptors, 0, &image));
            EXPECT_EQ(image.Target, TARGET_PRIMARY);
            EXPECT_EQ(image.ImageId, 0);
            EXPECT_GT(image.Length, 0u);
            EXPECT_EQ(image.VersionMajor, p.Major);
            EXPECT_EQ(image.VersionMinor, p.Minor);
        }
        EXPECT_EQ(models, accepted) << list << ": a package for each accepted model";
    }
}

TEST_F(DemoServerPackagesTest, ADamagedPackageIsRefused)
{
    const std::vector<ListedPackage> listed = ReadList(lists + "Firmware");
    ASSERT_FALSE(listed.empty());
    std::vector<uint8_t> bytes = ReadFile(lists + listed[0].File);
    ASSERT_GT(bytes.size(), 1u);
    bytes.back() ^= 0x5A; // the last byte belongs to the image
    FirmwarePackage package;
    ASSERT_EQ(package.Assign(bytes), PackageFault::None);
    EXPECT_EQ(package.CheckImages(PackageTable::Descriptors, 1), PackageFault::DigestMismatch);
    EXPECT_EQ(package.CheckImages(PackageTable::Records, 1), PackageFault::DigestMismatch);
}

} // namespace
