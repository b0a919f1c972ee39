// Over every product code the model table knows, the codes of the general
// settings page's list and a few unknown codes, across a grid of firmware
// versions and probe answers: which codes get rows, that every layout is
// chosen somewhere, and that no combo's first item repeats later in any
// language (the combo would then pick it up as its value).
#include "device/model/ModelTable.h"
#include "tests/settings/builder/SelectionCases.h"
#include "texts/Wordings.h"

#include <map>
#include <set>

namespace {

// The codes for which the general settings page shows the list.
const int kListCodes[] = {
    0x2030, 0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124,
    0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154,
    0x3156, 0x3170, 0x3310, 0x3320, 0x3330, 0x3500, 0x3540, 0x3560, 0x3570, 0x4050, 0x4210, 0x4310, 0x4330, 0x4350,
    0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428,
    0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5560, 0x5562, 0x5564, 0x5570,
    0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920,
    0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036,
    0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6330, 0x6335, 0x6400, 0x6461, 0x6481, 0x6491, 0x6500, 0x6510,
};

// List codes whose list stays empty all the same.
const int kListCodesWithoutRows[] = {0x3130, 0x6461, 0x6481, 0x6491};

// The codes include zero, the neighbours 0x3131 and 0x6011 of list codes, 0x6038 just past the
// 0x6010 family, the 16-bit maxima and a negative. The first test requires that none of them build
// rows.
const int kUnknownCodes[] = {0x0000, 0x0001, 0x3131, 0x6011, 0x6038, 0x7FFF, 0xFFFF, -1};

// Enough inputs to repeat one selection exactly: the code, the firmware and the single state and
// mode answers.
struct Situation
{
    int code;
    int major, minor, type, build;
    int state, mode;
};

// One situation per layout: the first in the sweep that chooses it.
struct Sweep
{
    // Every code that chose a layout at one or more grid points.
    std::set<int> codesWithRows;
    // Keyed by layout pointer. Because emplace never overwrites, each layout keeps the first
    // situation that chose it.
    std::map<const Layout*, Situation> firstChoice;
};

// The grid runs firmware 0.0 to 9.9, builds 0 and 3, three state answers and two mode answers,
// with the type fixed at 2. That gives 10 × 10 × 2 × 3 × 2 = 1200 selections per code. Codes come
// from a std::set, so -1 is swept first and "first" means lowest code.
Sweep SweepCodes(const std::set<int>& codes)
{
    Sweep sweep;
    for (int code : codes) {
        for (int major = 0; major <= 9; ++major) {
            for (int minor = 0; minor <= 9; ++minor) {
                for (int build : {0, 3}) {
                    for (int state : {0, 1, 2}) {
                        for (int mode : {3, 4}) {
                            // Fresh probes for every selection, so each one sees exactly one
                            // scripted answer of each kind.
                            ScriptedProbes probes;
                            probes.stateAnswers = {state};
                            probes.modeAnswers = {mode};
                            const Layout* layout =
                                SelectSettingsLayout(code, WithFirmware(major, minor, 2, build), probes);
                            if (layout == nullptr)
                                continue;
                            sweep.codesWithRows.insert(code);
                            sweep.firstChoice.emplace(layout, Situation{code, major, minor, 2, build, state, mode});
                        }
                    }
                }
            }
        }
    }
    return sweep;
}

// The union of list codes, unknown codes, model table codes and rowless codes; the set drops
// duplicates.
std::set<int> AllCodes()
{
    std::set<int> codes(std::begin(kListCodes), std::end(kListCodes));
    codes.insert(std::begin(kUnknownCodes), std::end(kUnknownCodes));
    const ModelRows models = AllModels();
    for (int i = 0; i < models.Count; ++i)
        codes.insert(models.Rows[i].Code);
    const ProductCodes rowless = RowlessProductCodes();
    codes.insert(rowless.Codes, rowless.Codes + rowless.Count);
    return codes;
}

const Sweep& TheSweep()
{
    // A function-local static, built on first use and shared by the three tests, so the costly
    // sweep runs once per process.
    static const Sweep sweep = SweepCodes(AllCodes());
    return sweep;
}

TEST(SelectionCompleteness, CodesWithRowsAreTheListCodesThatBuildRows)
{
    std::set<int> expected(std::begin(kListCodes), std::end(kListCodes));
    for (int code : kListCodesWithoutRows)
        expected.erase(code);
    const std::set<int>& actual = TheSweep().codesWithRows;
    // Pins the array sizes: editing either array without updating this count fails here.
    EXPECT_EQ(107u, std::size(kListCodes) - std::size(kListCodesWithoutRows));
    // Every list code outside the four rowless ones must choose a layout somewhere in the grid.
    for (int code : expected)
        EXPECT_EQ(1u, actual.count(code)) << std::hex << "0x" << code << " builds no rows";
    // The reverse direction: model, rowless and unknown codes, and the four rowless list codes,
    // must never choose a layout.
    for (int code : actual)
        EXPECT_EQ(1u, expected.count(code)) << std::hex << "0x" << code << " builds rows but is no list code";
}

TEST(SelectionCompleteness, EveryLayoutIsChosenSomewhere)
{
    const LayoutFamilies families = AllLayoutFamilies();
    int layouts = 0;
    for (int f = 0; f < families.Count; ++f) {
        for (int i = 0; i < families.Families[f]->LayoutCount; ++i) {
            const Layout* layout = families.Families[f]->Layouts[i];
            ++layouts;
            // Each layout in every family must be the first choice of at least one situation.
            EXPECT_EQ(1u, TheSweep().firstChoice.count(layout)) << layout->Name << " is never chosen";
        }
    }
    // Together with the check above, an equal size means the sweep chose no layout that lies
    // outside the families' lists.
    EXPECT_EQ(static_cast<size_t>(layouts), TheSweep().firstChoice.size());
}

// Case folding for the scripts of the thirteen languages' item texts.
wchar_t Folded(wchar_t c)
{
    // ASCII capitals, Latin-1 capitals 0xC0 to 0xDE (except 0xD7) and Cyrillic 0x410 to 0x42F each
    // sit 0x20 below their small letter.
    if ((c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F))
        return static_cast<wchar_t>(c + 0x20);
    // Cyrillic 0x400 to 0x40F pair with 0x450 to 0x45F.
    if (c >= 0x400 && c <= 0x40F)
        return static_cast<wchar_t>(c + 0x50);
    // Latin Extended-A pairs (Czech, Polish): capital first, odd-first in two runs.
    const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // In Latin Extended-A the capital is even outside the two runs and odd inside them, and 0x138
    // has no pair. For example, 0x100 maps to 0x101, and 0x141, odd inside the first run, maps to
    // 0x142. A small letter fails the parity test and is returned unchanged.
    if (c >= 0x100 && c <= 0x17F && c != 0x138 && (c % 2 == 1) == oddCapitals)
        return static_cast<wchar_t>(c + 1);
    return c;
}

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    // Only strings of equal length can match. Each character is folded on both sides, so the fold
    // only needs to map capitals down.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Folded(a[i]) != Folded(b[i]))
            return false;
    }
    return true;
}

TEST(SelectionCompleteness, NoComboRepeatsItsFirstItemInAnyLanguage)
{
    // Self-checks of Folded on Latin, Cyrillic and Latin Extended-A pairs, plus one mismatch,
    // before it is trusted below.
    EXPECT_TRUE(SameIgnoringCase(L"Disable", L"DISABLE"));
    EXPECT_TRUE(SameIgnoringCase(L"\x0412\x044B\x043A\x043B", L"\x0432\x042B\x041A\x041B"));
    EXPECT_TRUE(SameIgnoringCase(L"\x017D\x0141", L"\x017E\x0142"));
    EXPECT_FALSE(SameIgnoringCase(L"Low", L"High"));
    // Each layout is rebuilt from its first situation in every language.
    for (const auto& [layout, at] : TheSweep().firstChoice) {
        for (int language = 0; language < LANGUAGE_COUNT; ++language) {
            SCOPED_TRACE(std::string(layout->Name) + " language " + std::to_string(language));
            BuildRun run;
            run.language = language;
            run.probes.stateAnswers = {at.state};
            run.probes.modeAnswers = {at.mode};
            run.Build(at.code, WithFirmware(at.major, at.minor, at.type, at.build), AllSet(DeviceProfile()));
            // Asserting the layout's own row count confirms that the rebuild really chose this
            // layout.
            ASSERT_EQ(layout->RowCount, run.list.RowCount());
            for (int r = 0; r < run.list.RowCount(); ++r) {
                const std::vector<std::wstring>& items = run.list.rows[r].items;
                // Starting at 1 compares the first item against every later one in the same row.
                for (size_t k = 1; k < items.size(); ++k)
                    EXPECT_FALSE(SameIgnoringCase(items[0], items[k])) << "row " << r << " item " << k;
            }
        }
    }
}

} // namespace
