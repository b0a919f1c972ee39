#pragma once
// The settings list's rows as data. A row recipe names a setting descriptor
// (its name, cell, items and value), the rule that disables its cell and
// whether the row has a help button. A layout is an ordered list of recipes;
// row i of the list is recipe i. A family holds the selection lines of some
// product codes, each line a condition and the layout it chooses; the lines of
// one code are tested in order and the first that holds wins.
//
// How to add a layout family: see the guide at the top of Layouts4210.cpp.
#include "device/model/Condition.h"
#include "settings/catalogue/SettingDescriptor.h"

// When a row's value cell is disabled, decided once as the row is built.
// "Stored" is the master setting's stored value (no polarity applied).
struct DisableRule
{
    enum Kind : unsigned char {
        Never, // no disable call
        WhenZero, // disabled while the master's stored value is 0
        WhenNonZero, // disabled while it is non-zero (the value itself is the flag)
        // Ask the state probe: 0 -> as WhenNonZero; otherwise ask it again and
        // disable when that answers 2, else make no disable call.
        StateProbeOrWhenNonZero,
        // Ask the state probe: 0 -> no call; otherwise ask it again and disable
        // when that answers 2, else make no disable call.
        StateProbeTwice,
    };
    Kind What = Never;
    const SettingDescriptor* Master = nullptr;
};

struct RowRecipe
{
    const SettingDescriptor* Setting;
    DisableRule Disable;
    bool Help; // a help button in column 0
};

struct Layout
{
    const char* Name; // the family and a letter, "0x5510 D"
    const RowRecipe* Rows;
    int RowCount;
};

constexpr int MAX_LINE_CODES = 16;

struct SelectionLine
{
    int Codes[MAX_LINE_CODES];
    int CodeCount;
    Condition When;
    Condition AndWhen; // tested only when When holds
    const Layout* Chosen;
};

struct LayoutFamily
{
    const char* Name; // "0x5510": the first product code
    const SelectionLine* Lines;
    int LineCount;
    const Layout* const* Layouts; // every layout of the family, in letter order
    int LayoutCount;
};

// --- Short forms for the Layouts*.cpp tables ---

constexpr DisableRule DisabledWhenZero(const SettingDescriptor& master)
{
    return DisableRule{DisableRule::WhenZero, &master};
}

constexpr DisableRule DisabledWhenSet(const SettingDescriptor& master)
{
    return DisableRule{DisableRule::WhenNonZero, &master};
}

constexpr DisableRule DisabledByStateProbeOrWhenSet(const SettingDescriptor& master)
{
    return DisableRule{DisableRule::StateProbeOrWhenNonZero, &master};
}

constexpr DisableRule DisabledByStateProbeTwice()
{
    return DisableRule{DisableRule::StateProbeTwice, nullptr};
}

constexpr RowRecipe Row(const SettingDescriptor& setting, DisableRule disable = DisableRule{})
{
    return RowRecipe{&setting, disable, true};
}

constexpr RowRecipe RowWithoutHelp(const SettingDescriptor& setting, DisableRule disable = DisableRule{})
{
    return RowRecipe{&setting, disable, false};
}

template <int N> constexpr Layout MakeLayout(const char* name, const RowRecipe (&rows)[N])
{
    return Layout{name, rows, N};
}

struct CodeList
{
    int Codes[MAX_LINE_CODES];
    int Count;
};

template <class... Code> constexpr CodeList Codes(Code... codes)
{
    static_assert(sizeof...(codes) >= 1 && sizeof...(codes) <= MAX_LINE_CODES, "1 to 16 codes on a line");
    return CodeList{{static_cast<int>(codes)...}, static_cast<int>(sizeof...(codes))};
}

constexpr SelectionLine Line(const CodeList& codes, Condition when, const Layout& layout,
                             Condition andWhen = condition::Any())
{
    SelectionLine line{{}, codes.Count, when, andWhen, &layout};
    for (int i = 0; i < codes.Count; ++i)
        line.Codes[i] = codes.Codes[i];
    return line;
}

template <int L, int N>
constexpr LayoutFamily MakeFamily(const char* name, const SelectionLine (&lines)[L], const Layout* const (&layouts)[N])
{
    return LayoutFamily{name, lines, L, layouts, N};
}
