#pragma once
// The help box of a row of the general settings list: the help text that the
// row's setting carries (with the few per-layout exceptions), its fill-ins in
// the user-interface language and the box's outer size.
#include "settings/builder/SettingsLayout.h"

constexpr int HELP_BOX_WIDTH = 520;

using HelpTextFunction = CString (*)(int language);

struct HelpBox
{
    CString Text;
    int Width = HELP_BOX_WIDTH;
    int Height = 0;
};

// The help text of the row, or nullptr where the row has no help button or
// lies outside the layout.
HelpTextFunction RowHelpText(const Layout& layout, int row);

// The row's box for the product code (some texts name the model) in the
// language; false where the row has no help box.
bool RowHelpBox(const Layout& layout, int row, int productCode, int language, HelpBox* box);

// Every help text the rows can show has its fill-ins and height here.
bool HasHelpBoxStyle(HelpTextFunction text);

// The text with each "%s" replaced in order by the fill-ins; a "%s" beyond
// them is left out.
CString FillInHelpText(const CString& text, const CString* fillIns, int count);
