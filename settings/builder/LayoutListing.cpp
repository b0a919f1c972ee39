/*
 * Renders layouts and layout families as text in English and UTF-8. A family lists its selection
 * lines first, then its layouts in table order. Each row line joins the help flag, the name, the
 * cell with its items, a value expression and the disable rule. The value expression is built from
 * the descriptor's storage, sense and index mapping.
 */
#include "settings/builder/LayoutListing.h"

#include "platform/afx/TextConversion.h"
#include "settings/builder/SettingsListBuilder.h"

#include <cstdio>

namespace {

constexpr int kEnglish = 0;

std::string Hex(int value, int digits)
{
    char text[16];
    // Pads with zeros to digits and prints upper-case hex, so Hex(0x10, 4) gives "0x0010".
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

std::string Utf8(const CString& text)
{
    return afx::WideToUtf8(text.GetString());
}

std::string Storage(const ValueAccess& access)
{
    switch (access.Source) {
    case ValueSource::Field:
    // Field and accessor storage print the access's Name, or "?" when it has none.
    case ValueSource::Accessors: return access.Name != nullptr ? access.Name : "?";
    case ValueSource::Word: return "values[" + std::to_string(access.Slot) + "]";
    case ValueSource::WordMask: {
        const std::string word = "values[" + std::to_string(access.Slot) + "]";
        if (access.Width == 1)
            return word + " & " + Hex(1 << access.Shift, 4);
        // A wider field prints a bit range: Shift 4 with Width 3 gives "values[3] bits 4-6".
        return word + " bits " + std::to_string(access.Shift) + "-" + std::to_string(access.Shift + access.Width - 1);
    }
    }
    return "?";
}

std::string Version(int major, int minor)
{
    return std::to_string(major) + "." + std::to_string(minor);
}

std::string Cell(const SettingDescriptor& setting)
{
    // Every cell that is not a combo, number cells included, prints as a check box.
    if (setting.Cell != CellKind::Combo)
        return "check box";
    std::string text = "combo: ";
    for (int k = 0; k < ComboItemCount(setting.Items); ++k)
        text += (k > 0 ? ", " : "") + Utf8(ComboItemText(setting.Items, k, kEnglish));
    return text;
}

std::string Value(const SettingDescriptor& setting)
{
    const std::string stored = Storage(setting.Value);
    if (setting.Cell != CellKind::Combo)
        return "Enable when " + stored + (setting.Sense == Polarity::Inverted ? " == 0" : " != 0");
    const IndexMap& index = setting.Index;
    // A reversed map with Offset 10 prints "10 - values[5]". Otherwise an Offset of -1 prints
    // "values[5] - 1", and a positive offset prints with "+".
    if (index.Reversed)
        return std::to_string(index.Offset) + " - " + stored;
    if (index.Offset < 0)
        return stored + " - " + std::to_string(-index.Offset);
    if (index.Offset > 0)
        return stored + " + " + std::to_string(index.Offset);
    return stored;
}

std::string Rule(const DisableRule& rule)
{
    // Rules without a master print their test with an empty storage name.
    const std::string master = rule.Master != nullptr ? Storage(rule.Master->Value) : "";
    switch (rule.What) {
    case DisableRule::Never: return "-";
    case DisableRule::WhenZero: return master + " == 0";
    case DisableRule::WhenNonZero: return master + " != 0";
    case DisableRule::StateProbeOrWhenNonZero: return "state probe 0: " + master + " != 0; else a second state probe 2";
    case DisableRule::StateProbeTwice: return "state probe not 0 and a second state probe 2";
    }
    return "?";
}

} // namespace

std::string DescribeCondition(const Condition& c)
{
    switch (c.What) {
    case Condition::Any: return "any";
    case Condition::FirmwareBelow: return "firmware older than " + Version(c.BelowMajor, c.BelowMinor);
    case Condition::FirmwareBand: {
        std::string text;
        // A negative major leaves that side unbounded. Both bounds give "1.1 or newer, older than
        // 1.2", and neither gives "any".
        if (c.FromMajor >= 0)
            text = Version(c.FromMajor, c.FromMinor) + " or newer";
        if (c.BelowMajor >= 0)
            text += (text.empty() ? "firmware older than " : ", older than ") + Version(c.BelowMajor, c.BelowMinor);
        return text.empty() ? "any" : text;
    }
    case Condition::FourPartBelow:
        return "four-part version older than " + std::to_string(c.Quad[0]) + "." + std::to_string(c.Quad[1]) + "."
            + std::to_string(c.Quad[2]) + "." + std::to_string(c.Quad[3]);
    case Condition::ProbeState: return "ProbeHidDeviceState returns " + std::to_string(c.Value);
    case Condition::ProbeMode: return "ProbeHidDeviceMode returns " + std::to_string(c.Value);
    }
    return "?";
}

std::string ListLayout(const Layout& layout)
{
    // The header gives the layout's name and row count; row numbers in the lines that follow start
    // at 0.
    std::string text = std::string("layout ") + layout.Name + " | " + std::to_string(layout.RowCount) + " rows\n";
    for (int r = 0; r < layout.RowCount; ++r) {
        const RowRecipe& row = layout.Rows[r];
        text += "row " + std::to_string(r) + " | " + (row.Help ? "help" : "no help") + " | "
            + Utf8(SettingName(*row.Setting, kEnglish)) + " | " + Cell(*row.Setting) + " | " + Value(*row.Setting)
            + " | " + Rule(row.Disable) + "\n";
    }
    return text;
}

std::string ListLayoutFamily(const LayoutFamily& family)
{
    std::string text = std::string("family ") + family.Name + "\n";
    for (int l = 0; l < family.LineCount; ++l) {
        const SelectionLine& line = family.Lines[l];
        std::string codes;
        for (int i = 0; i < line.CodeCount; ++i)
            codes += (i > 0 ? ", " : "") + Hex(line.Codes[i], 4);
        std::string when = DescribeCondition(line.When);
        // The second condition is printed only when it is not Any, because Any stands for "no
        // second condition".
        if (line.AndWhen.What != Condition::Any)
            when += ", and " + DescribeCondition(line.AndWhen);
        text += "select " + codes + " | " + when + " | " + line.Chosen->Name + "\n";
    }
    // Every layout of the family is printed after all its selection lines, so a layout reused by
    // several lines appears once.
    for (int i = 0; i < family.LayoutCount; ++i)
        text += ListLayout(*family.Layouts[i]);
    return text;
}
