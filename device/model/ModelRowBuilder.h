#pragma once
// Builds a model-table row column by column, so that every value in the table
// stands next to its column's name: Row(0x5414).DisplayName(L"TQK9").Picture(370)...
// A column a row does not name keeps the empty row's value: no names, the
// unknown-model picture, no flags, the phone key and the jog dial / phone
// pair, no successor, settings open at any firmware, no sub-pages, no
// settings layout and no defaults family.
#include "device/model/ModelTable.h"

class RowBuilder
{
    // Defined before the column setters that use it: otherwise clang refuses
    // the table's rows as constant expressions.
    template <typename T> constexpr RowBuilder With(T ModelRow::*column, T value) const
    {
        RowBuilder copy = *this;
        copy.Built.*column = value;
        return copy;
    }

public:
    explicit constexpr RowBuilder(int code) : Built{}
    {
        Built.Code = code;
        Built.DisplayName = nullptr;
        Built.InternalId = nullptr;
        Built.Picture = PICTURE_UNKNOWN_MODEL;
        Built.Flags = 0;
        Built.HoldButton = HoldKey::Phone;
        Built.HoldButtons = HoldKeyPair::JogDialPhone;
        Built.SuccessorOf = 0;
        Built.SettingsOpen = condition::Any();
        Built.SubPages = SubPageRule{condition::Any(), {0, {}}, {0, {}}};
        Built.Settings = SettingsLayout::None;
        Built.Defaults = DefaultsFamily::None;
    }

    constexpr RowBuilder DisplayName(const wchar_t* name) const { return With(&ModelRow::DisplayName, name); }
    constexpr RowBuilder InternalId(const wchar_t* id) const { return With(&ModelRow::InternalId, id); }
    constexpr RowBuilder Picture(int picture) const { return With(&ModelRow::Picture, picture); }
    constexpr RowBuilder Flags(unsigned flags) const { return With(&ModelRow::Flags, flags); }
    constexpr RowBuilder HoldButton(HoldKey key) const { return With(&ModelRow::HoldButton, key); }
    constexpr RowBuilder HoldButtons(HoldKeyPair pair) const { return With(&ModelRow::HoldButtons, pair); }
    constexpr RowBuilder SuccessorOf(int target) const { return With(&ModelRow::SuccessorOf, target); }
    constexpr RowBuilder SettingsOpen(Condition when) const { return With(&ModelRow::SettingsOpen, when); }
    constexpr RowBuilder SubPages(SubPageRule rule) const { return With(&ModelRow::SubPages, rule); }
    constexpr RowBuilder Settings(SettingsLayout layout) const { return With(&ModelRow::Settings, layout); }
    constexpr RowBuilder Defaults(DefaultsFamily family) const { return With(&ModelRow::Defaults, family); }

    constexpr operator ModelRow() const { return Built; }

private:
    ModelRow Built;
};

// The start of a row: its product code.
constexpr RowBuilder Row(int code)
{
    return RowBuilder(code);
}
