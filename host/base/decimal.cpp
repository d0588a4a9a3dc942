/*
 * Does exact decimal arithmetic on whole units and a scale, the number of digits after the point:
 * 12.50 is 1250 at scale 2. Marks tell a quantity, a percentage or an unset value. Calculations
 * widen to 128 bits and come back through DecimalArithmetic::Make, which fits the result into its
 * field or throws, while Assemble takes the parts as they are. Sums and products take their kind
 * from the left operand and read an unset value as zero.
 */
#include "host/base/decimal.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using Wide = __int128;

// The stored 64 bits are the digits, signed, above four bits of scale.
constexpr int kScaleBits = 4;
// Leaves 59 bits for the digits beside the sign, so the units can be shifted up by the scale bits
// without loss.
constexpr std::int64_t kMaxUnits = (std::int64_t{1} << (63 - kScaleBits)) - 1;
constexpr std::uint8_t kKindMarks = BalType::kQuantity | BalType::kPercent;
constexpr int kPercentScale = 2;
constexpr int kMoneyScale = 2;

constexpr Wide PowerOfTen(int exponent)
{
    Wide power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

constexpr Wide Magnitude(Wide value)
{
    return value < 0 ? -value : value;
}

/// The quotient, rounded half away from zero.
constexpr Wide RoundedQuotient(Wide dividend, Wide divisor)
{
    // Adding half the divisor before the division rounds the half up: -25 by 10 gives (25 + 5) /
    // 10 = 3, then -3. The divisor must not be zero.
    const Wide quotient = (Magnitude(dividend) + Magnitude(divisor) / 2) / Magnitude(divisor);
    return (dividend < 0) != (divisor < 0) ? -quotient : quotient;
}

// Going to a larger scale is exact; going to a smaller one rounds, so 1255 from scale 2 to 1
// becomes 126.
constexpr Wide Rescaled(Wide units, int from, int to)
{
    return to >= from ? units * PowerOfTen(to - from) : RoundedQuotient(units, PowerOfTen(from - to));
}

Wide UnitsAt(const BalType& value, int scale)
{
    return Rescaled(value.Units(), value.Scale(), scale);
}

[[noreturn]] void Overflow()
{
    throw std::overflow_error("An amount is too large.");
}

bool AllDigits(std::string_view text)
{
    // An empty text passes, which lets Parse accept "5." and ".5".
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

/// Makes decimals from their parts.
class DecimalArithmetic
{
public:
    /// Gives up decimals, never whole digits, for a number that does not fit.
    static BalType Make(Wide units, int scale, std::uint8_t marks)
    {
        // Drops one decimal at a time but keeps two for money: 1000000000000000.125 does not fit
        // at scale 3 and becomes 1000000000000000.13. Each try starts from the original units, so
        // nothing is rounded twice.
        int kept = std::min(scale, BalType::kMaxScale);
        while (kept > kMoneyScale && Magnitude(Rescaled(units, scale, kept)) > kMaxUnits)
            --kept;
        units = Rescaled(units, scale, kept);
        // Reached with too many whole digits, which may not be cut.
        if (Magnitude(units) > kMaxUnits)
            Overflow();
        return Assemble(static_cast<std::int64_t>(units), kept, marks);
    }

    static BalType Assemble(std::int64_t units, int scale, std::uint8_t marks)
    {
        BalType value;
        // An unset value holds zero units, so arithmetic can read it without a test.
        value.m_Units = (marks & BalType::kUnset) != 0 ? 0 : units;
        value.m_Scale = static_cast<std::uint8_t>(scale);
        // The zero mark is not stored; GetMarkBits works it out from the value.
        value.m_Marks = marks & (kKindMarks | BalType::kUnset);
        return value;
    }

    static BalType OfKind(const BalType& model, Wide units, int scale)
    {
        // Leaves out the model's unset mark, so a blank plus 5 is 5 and not blank.
        return Make(units, scale, model.m_Marks & kKindMarks);
    }

    static BalType WithKind(const BalType& value, std::uint8_t kind)
    {
        // Changes the mark and not the digits: 7.25 becomes 7.25%, not 725%. An unset value stays
        // unset.
        return Assemble(value.m_Units, value.m_Scale, (value.m_Marks & BalType::kUnset) | kind);
    }
};

BalType BalType::Amount(std::int64_t units, int scale)
{
    return DecimalArithmetic::Make(units, scale, 0);
}

BalType BalType::Quantity(std::int64_t units, int scale)
{
    return DecimalArithmetic::Make(units, scale, kQuantity);
}

BalType BalType::Blank()
{
    return DecimalArithmetic::Assemble(0, 0, kUnset);
}

BalType BalType::BlankQuantity()
{
    return Blank().AsQuantity();
}

// Takes a sign, digits with one point and a percent sign, all but the digits optional: "-7.25%"
// gives -725 at scale 2, marked as a percentage. Spaces and grouping commas are refused.
std::optional<BalType> BalType::Parse(std::string_view text)
{
    constexpr std::size_t kMaxWholeDigits = 12;

    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const bool percent = text.ends_with('%');
    if (percent)
        text.remove_suffix(1);

    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? "" : text.substr(point + 1);
    // A second point ends up in the decimals, where AllDigits refuses it. The limits on length
    // also keep the units below from overflowing.
    if (whole.size() + decimals.size() == 0 || whole.size() > kMaxWholeDigits || decimals.size() > kMaxScale ||
        !AllDigits(whole) || !AllDigits(decimals))
        return std::nullopt;

    Wide units = 0;
    for (const char digit : text)
        if (digit != '.')
            units = units * 10 + (digit - '0');
    return DecimalArithmetic::Make(negative ? -units : units, static_cast<int>(decimals.size()),
                                   percent ? kPercent : 0);
}

std::int64_t BalType::ToInteger() const
{
    // Rounds instead of cutting off: 2.50 gives 3 and -2.50 gives -3.
    return static_cast<std::int64_t>(UnitsAt(*this, 0));
}

Util::TString BalType::ToString() const
{
    if (IsUnset())
        return {};
    Util::TString digits = std::to_string(std::abs(m_Units));
    if (m_Scale > 0) {
        // Makes room for a digit before the point: 5 at scale 2 is padded to "005" and becomes
        // "0.05".
        if (digits.size() <= m_Scale)
            digits.insert(0, m_Scale + 1 - digits.size(), '0');
        digits.insert(digits.size() - m_Scale, 1, '.');
    }
    return IsNegative() ? '-' + digits : digits;
}

BalType BalType::AsAmount() const
{
    return DecimalArithmetic::WithKind(*this, 0);
}

BalType BalType::AsQuantity() const
{
    return DecimalArithmetic::WithKind(*this, kQuantity);
}

BalType BalType::AsPercent() const
{
    return DecimalArithmetic::WithKind(*this, kPercent);
}

// Brings the scale down to minScale as long as only zeros are lost, or up to it: with a minimum of
// 2, 1.2500 becomes 1.25 and 1.5 becomes 1.50.
BalType BalType::Trimmed(int minScale) const
{
    if (m_Scale < minScale)
        return BalRound(*this, minScale);
    BalType trimmed = *this;
    while (trimmed.m_Scale > minScale && trimmed.m_Units % 10 == 0) {
        trimmed.m_Units /= 10;
        --trimmed.m_Scale;
    }
    return trimmed;
}

BalType BalType::Abs() const
{
    return IsNegative() ? -*this : *this;
}

std::uint8_t BalType::GetMarkBits() const
{
    return m_Marks | (IsZero() ? kZero : 0);
}

std::uint64_t BalType::GetInternalToUInt64() const
{
    // 12.50 is stored as 1250 * 16 + 2 = 20002.
    return static_cast<std::uint64_t>(m_Units) << kScaleBits | m_Scale;
}

BalType BalType::FromStored(std::uint8_t markBits, std::uint64_t internal)
{
    const int scale = static_cast<int>(internal % (1U << kScaleBits));
    // The shift is done on the signed number, so a negative value gets its sign back.
    const std::int64_t units = static_cast<std::int64_t>(internal) >> kScaleBits;
    // The lowest pattern of the field is one below -kMaxUnits and would not fit in Make, so it is
    // raised by one.
    return DecimalArithmetic::Make(std::max(units, -kMaxUnits), scale, markBits);
}

BalType BalType::FromLegacy6Bytes(std::int16_t shortPart, std::uint32_t longPart)
{
    constexpr int kLegacyScale = 4;
    // The long part counts wholes and the short part ten-thousandths: 3 and 2500 make 32500 at
    // scale 4, which is 3.25.
    return DecimalArithmetic::Make(longPart * PowerOfTen(kLegacyScale) + shortPart, kLegacyScale, kQuantity).Trimmed();
}

BalType BalType::operator-() const
{
    return DecimalArithmetic::Assemble(-m_Units, m_Scale, m_Marks);
}

BalType& BalType::operator+=(const BalType& other)
{
    return *this = BalAdd(*this, other);
}

BalType& BalType::operator-=(const BalType& other)
{
    return *this = BalSubtract(*this, other);
}

std::strong_ordering BalType::operator<=>(const BalType& other) const
{
    // Compares at the larger scale, where neither side is rounded, so 1.5 equals 1.50. Marks play
    // no part: an unset value equals zero.
    const int scale = std::max(m_Scale, other.m_Scale);
    return UnitsAt(*this, scale) <=> UnitsAt(other, scale);
}

bool BalType::operator==(const BalType& other) const
{
    return std::is_eq(*this <=> other);
}

BalType BalAdd(const BalType& a, const BalType& b)
{
    // The larger scale keeps each digit: 1.5 + 0.25 is 150 + 25 = 175 at scale 2.
    const int scale = std::max(a.Scale(), b.Scale());
    return DecimalArithmetic::OfKind(a, UnitsAt(a, scale) + UnitsAt(b, scale), scale);
}

BalType BalSubtract(const BalType& a, const BalType& b)
{
    return BalAdd(a, -b);
}

BalType BalMultiply(const BalType& a, const BalType& b)
{
    // A percentage on the right is worth a hundredth, hence two more decimals: 200.00 times 7.25%
    // is 20000 * 725 = 14500000 at scale 6, or 14.50.
    const int scale = a.Scale() + b.Scale() + (b.IsPercent() ? kPercentScale : 0);
    return DecimalArithmetic::OfKind(a, Wide{a.Units()} * b.Units(), scale);
}

BalType BalDivide(const BalType& a, const BalType& b, int scale)
{
    // A division by zero gives a blank, not an exception.
    if (b.IsZero())
        return BalType::Blank();
    // Scales both sides first, so that one rounding is enough: 10.00 by 3 at scale 4 is 10000000 /
    // 300, rounded to 33333, or 3.3333.
    const Wide units = RoundedQuotient(a.Units() * PowerOfTen(b.Scale() + scale), b.Units() * PowerOfTen(a.Scale()));
    // Cuts spare zeros, but not below the decimals of a: 10.00 by 4 gives 2.5000, then 2.50.
    return DecimalArithmetic::OfKind(a, units, scale).Trimmed(std::min(a.Scale(), scale));
}

BalType BalNegate(const BalType& value)
{
    return -value;
}

BalType BalRound(const BalType& value, int scale)
{
    // OfKind drops the unset mark and would turn a blank into a zero.
    if (value.IsUnset())
        return value;
    scale = std::clamp(scale, 0, BalType::kMaxScale);
    return DecimalArithmetic::OfKind(value, UnitsAt(value, scale), scale);
}

double Bal2Double(const BalType& value)
{
    return static_cast<double>(value.Units()) / static_cast<double>(PowerOfTen(value.Scale()));
}

BalType Double2Bal(double value, int scale)
{
    const double units = std::round(value * static_cast<double>(PowerOfTen(scale)));
    // Written as a negation so that NaN, for which each comparison is false, throws as well.
    if (!(std::abs(units) < static_cast<double>(kMaxUnits)))
        Overflow();
    return BalType::Amount(static_cast<std::int64_t>(units), scale).Trimmed();
}

Util::TString FormatDecimal(const BalType& value, int minScale, int maxScale)
{
    constexpr std::size_t kGroup = 3;

    if (value.IsUnset())
        return {};
    // Rounds only when there are too many decimals, then pads or trims to minScale: 1234.5 with 2
    // and 2 becomes 1234.50.
    const BalType shown = (value.Scale() > maxScale ? BalRound(value, maxScale) : value).Trimmed(minScale);
    Util::TString text = shown.ToString();
    // Skips the sign, or -123 would come out as "-,123".
    const std::size_t firstDigit = shown.IsNegative() ? 1 : 0;
    // Starts at the point, or at the end of the text when there is none, and goes left, so only
    // the whole digits are grouped.
    for (std::size_t end = std::min(text.find('.'), text.size()); end > firstDigit + kGroup; end -= kGroup)
        text.insert(end - kGroup, 1, ',');
    return value.IsPercent() ? text + '%' : text;
}

Util::TString Money2Str(const BalType& value)
{
    return FormatDecimal(value, kMoneyScale, kMoneyScale);
}
