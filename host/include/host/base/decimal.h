#pragma once

#include "host/base/text.h"

#include <compare>
#include <cstdint>
#include <optional>

/// An exact amount, quantity or percentage that keeps the number of decimals it was given with. A value can be unset:
/// it then prints blank and counts as zero in sums and comparisons. Arithmetic that leaves the range throws
/// std::overflow_error.
class BalType
{
public:
    /// The bits of the mark byte.
    enum Mark : std::uint8_t { kQuantity = 0x01, kPercent = 0x08, kUnset = 0x10, kZero = 0x20 };

    static constexpr int kMaxScale = 9;

    /// A zero amount.
    constexpr BalType() = default;

    /// The amount `units` / 10^`scale`: Amount(1250, 2) is 12.50.
    static BalType Amount(std::int64_t units, int scale = 0);
    /// The quantity `units` / 10^`scale`.
    static BalType Quantity(std::int64_t units, int scale = 0);
    /// An unset amount.
    static BalType Blank();
    /// An unset quantity.
    static BalType BlankQuantity();
    /// Reads "-12.50", or "8.25%" as a percentage; nothing for any other text or more than 12 whole digits.
    static std::optional<BalType> Parse(std::string_view text);

    /// Whether the value is blank rather than a number.
    bool IsUnset() const { return (m_Marks & kUnset) != 0; }
    /// True for zero and for an unset value.
    bool IsZero() const { return m_Units == 0; }
    bool IsPositive() const { return m_Units > 0; }
    bool IsNegative() const { return m_Units < 0; }
    bool IsQuantity() const { return (m_Marks & kQuantity) != 0; }
    bool IsPercent() const { return (m_Marks & kPercent) != 0; }

    /// The value times 10^Scale().
    std::int64_t Units() const { return m_Units; }
    /// The number of decimals.
    int Scale() const { return m_Scale; }
    /// The value rounded half away from zero to a whole number.
    std::int64_t ToInteger() const;
    /// The plain digits, such as "-1234.50"; empty when unset.
    Util::TString ToString() const;

    /// The same number as another kind of value.
    BalType AsAmount() const;
    BalType AsQuantity() const;
    BalType AsPercent() const;
    /// The same number without zeros at the end of its decimals, but with at least `minScale` decimals.
    BalType Trimmed(int minScale = 0) const;
    BalType Abs() const;

    /// The stored form: the mark byte and 64 bits that hold scale and digits.
    std::uint8_t GetMarkBits() const;
    std::uint64_t GetInternalToUInt64() const;
    static BalType FromStored(std::uint8_t markBits, std::uint64_t internal);
    /// A quantity of the old 6-byte form: the long part is the whole number, the short part its ten-thousandths.
    static BalType FromLegacy6Bytes(std::int16_t shortPart, std::uint32_t longPart);

    /// Negation keeps "unset".
    BalType operator-() const;
    BalType& operator+=(const BalType& other);
    BalType& operator-=(const BalType& other);

    /// Comparisons are by number alone: 1.0 equals 1.00.
    std::strong_ordering operator<=>(const BalType& other) const;
    bool operator==(const BalType& other) const;

private:
    friend class DecimalArithmetic;

    std::int64_t m_Units = 0;
    std::uint8_t m_Scale = 0;
    std::uint8_t m_Marks = 0;
};

/// The results below are never unset, and are of the kind of their first argument.
BalType BalAdd(const BalType& a, const BalType& b);
BalType BalSubtract(const BalType& a, const BalType& b);
/// The product; a percentage `b` counts as its hundredths.
BalType BalMultiply(const BalType& a, const BalType& b);
/// The quotient, rounded to `scale` decimals and trimmed to no fewer than `a` has; blank for a divisor of zero.
BalType BalDivide(const BalType& a, const BalType& b, int scale = 5);

/// The negated value; an unset one stays unset.
BalType BalNegate(const BalType& value);
/// The value with exactly `scale` decimals, rounded half away from zero; an unset one stays unset.
BalType BalRound(const BalType& value, int scale);

/// For lengths and ratios, never for money.
double Bal2Double(const BalType& value);
BalType Double2Bal(double value, int scale = 5);

/// The sum, as BalAdd.
inline BalType operator+(const BalType& a, const BalType& b)
{
    return BalAdd(a, b);
}

/// The difference, as BalSubtract.
inline BalType operator-(const BalType& a, const BalType& b)
{
    return BalSubtract(a, b);
}

/// The digits with thousands separators and from `minScale` to `maxScale` decimals, such as "-1,234.50"; a percentage
/// ends in "%"; empty when unset.
Util::TString FormatDecimal(const BalType& value, int minScale, int maxScale);

/// An amount as a person reads it, with two decimals and no currency sign.
Util::TString Money2Str(const BalType& value);
