#pragma once
// A fixed-capacity set of product codes for the per-model constexpr tables.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

template <std::size_t Capacity> struct ProductCodeSet
{
    std::uint16_t Codes[Capacity] = {};
    std::size_t Count = 0;

    constexpr bool Contains(int productCode) const
    {
        for (std::size_t i = 0; i < Count; ++i) {
            if (Codes[i] == productCode)
                return true;
        }
        return false;
    }
};

// Builds a set at compile time; more codes than Capacity fails to compile.
template <std::size_t Capacity> constexpr ProductCodeSet<Capacity> MakeCodeSet(std::initializer_list<int> codes)
{
    ProductCodeSet<Capacity> set{};
    for (int code : codes)
        set.Codes[set.Count++] = static_cast<std::uint16_t>(code);
    return set;
}
