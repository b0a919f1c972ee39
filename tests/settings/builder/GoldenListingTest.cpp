// Every layout family with lines lists as its golden file says; the golden
// files are written from each family's layout tables apart from the code, so
// a mismatch is a fault in the tables, the descriptors or the listing.
#include <gtest/gtest.h>

#include "settings/builder/LayoutListing.h"
#include "settings/builder/LayoutRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string GoldenPath(const LayoutFamily& family)
{
    std::string name = family.Name;
    if (name.rfind("0x", 0) == 0)
        name = name.substr(2);
#ifdef _WIN32
    // Wine maps the Unix root to drive Z:.
    return std::string("Z:") + VELACOR_GOLDEN_DIR + "/layouts_" + name + ".txt";
#else
    return std::string(VELACOR_GOLDEN_DIR) + "/layouts_" + name + ".txt";
#endif
}

bool ReadFile(const std::string& path, std::string* text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    *text = buffer.str();
    return true;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// The differing lines, side by side, at most 20.
std::string Diff(const std::string& expected, const std::string& actual)
{
    const std::vector<std::string> want = Lines(expected);
    const std::vector<std::string> got = Lines(actual);
    std::string report;
    int shown = 0;
    for (size_t i = 0; i < std::max(want.size(), got.size()) && shown < 20; ++i) {
        const std::string w = i < want.size() ? want[i] : "<none>";
        const std::string g = i < got.size() ? got[i] : "<none>";
        if (w == g)
            continue;
        report += "line " + std::to_string(i + 1) + "\n  golden: " + w + "\n  actual: " + g + "\n";
        ++shown;
    }
    return report;
}

TEST(GoldenListing, EveryFilledFamilyMatchesItsGoldenFile)
{
    const LayoutFamilies families = AllLayoutFamilies();
    int compared = 0;
    for (int f = 0; f < families.Count; ++f) {
        const LayoutFamily& family = *families.Families[f];
        if (family.LineCount == 0)
            continue; // rows not entered yet
        SCOPED_TRACE(family.Name);
        const std::string actual = ListLayoutFamily(family);
        if (std::getenv("VELACOR_WRITE_GOLDEN") != nullptr) {
            std::ofstream(GoldenPath(family) + ".actual", std::ios::binary) << actual;
        }
        std::string golden;
        ASSERT_TRUE(ReadFile(GoldenPath(family), &golden)) << "no golden file " << GoldenPath(family);
        EXPECT_TRUE(golden == actual) << Diff(golden, actual);
        ++compared;
    }
    EXPECT_GE(compared, 3);
}

} // namespace
