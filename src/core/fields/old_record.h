// The fixed layout, format 54, in which old company files keep a template.
#pragma once

#include "host/base/decimal.h"

#include <array>
#include <cstddef>
#include <cstdint>

/// The little-endian bytes of a number.
template <class Number>
struct OldNumber
{
    std::array<std::uint8_t, sizeof(Number)> bytes;

    /// The number that the bytes hold.
    Number Get() const
    {
        std::uint64_t value = 0;
        for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
            value = value << 8 | *byte;
        return static_cast<Number>(value);
    }
};

/// A 32-bit set of flags.
struct OldFlags : OldNumber<std::uint32_t>
{
    /// Whether the flag of that bit is set.
    bool Has(int bit) const { return (Get() >> bit & 1) != 0; }
};

/// A stored decimal: its marks byte and its digits.
struct OldDecimal
{
    std::uint8_t marks;
    OldNumber<std::uint64_t> digits;

    /// The value that the decimal holds.
    BalType Get() const { return BalType::FromStored(marks, digits.Get()); }
};

/// The record, byte for byte. A title need not end within its slot.
struct CustomStyleTag54
{
    template <std::size_t size>
    using Unused = std::array<std::uint8_t, size>;
    using Title = std::array<char, 42>;
    using CustomTitle = std::array<char, 21>;

    static constexpr int kCustomSlots = 15;
    /// Only the first item custom fields have flags, after those of the name custom fields.
    static constexpr int kItemSlotsWithFlags = 5;

    Unused<44> unused1;
    OldFlags printed;
    OldFlags onScreen;
    std::array<OldNumber<std::int16_t>, 8> orders;
    Unused<4> unused2;
    std::array<OldDecimal, 8> widths;
    Unused<18> unused3;
    std::array<Title, 20> titles;
    std::array<char, 20> formTitle;
    std::array<Title, 4> laterTitles;
    Unused<126> unused4;
    OldFlags statementPrinted;
    std::array<Title, 9> statementTitles;
    Unused<2> unused5;
    OldFlags customPrinted;
    OldFlags customOnScreen;
    /// Of the item custom columns by their own numbers, and last of the class column.
    std::array<OldNumber<std::int16_t>, kCustomSlots + 1> customOrders;
    std::array<OldDecimal, kCustomSlots + 1> customWidths;
    /// By the slots of the company's definitions.
    std::array<CustomTitle, kCustomSlots> itemCustomTitles;
    std::array<CustomTitle, kCustomSlots> nameCustomTitles;
    Unused<318> unused6;
    OldFlags statementOnScreen;
};

static_assert(offsetof(CustomStyleTag54, printed) == 44 && offsetof(CustomStyleTag54, orders) == 52 &&
              offsetof(CustomStyleTag54, widths) == 72 && offsetof(CustomStyleTag54, titles) == 162 &&
              offsetof(CustomStyleTag54, formTitle) == 1002 && offsetof(CustomStyleTag54, laterTitles) == 1022 &&
              offsetof(CustomStyleTag54, statementPrinted) == 1316 &&
              offsetof(CustomStyleTag54, customPrinted) == 1700 && offsetof(CustomStyleTag54, customOrders) == 1708 &&
              offsetof(CustomStyleTag54, customWidths) == 1740 &&
              offsetof(CustomStyleTag54, itemCustomTitles) == 1884 &&
              offsetof(CustomStyleTag54, nameCustomTitles) == 2199 &&
              offsetof(CustomStyleTag54, statementOnScreen) == 2832);
