#pragma once

#include "host/base/text.h"
#include "host/printing/print_types.h"

#include <cstdint>
#include <string_view>

class CPageInfo;

/// Display units, as numbers of base units (1/36000 inch).
namespace DimUnit {
inline constexpr std::int32_t kInch = 36000;
inline constexpr std::int32_t kCentimetre = 14172;
inline constexpr std::int32_t kPica = 6000;
inline constexpr std::int32_t kMillimetre = 1417;
inline constexpr std::int32_t kPoint = 500;
} // namespace DimUnit

/// x * n / d, truncated toward zero. A zero divisor is reported and gives one inch.
std::int32_t xn_over_d(std::int32_t x, std::int32_t n, std::int32_t d);

/// A length in base units together with the unit in which it is shown.
class CDim
{
public:
    CDim(std::int32_t dim, std::int32_t unit) : m_Dim(dim), m_Unit(unit) {}

    /// Replace the length, and the unit that it is counted in.
    void SetDim(std::int32_t dim) { m_Dim = dim; }
    /// Gives a page set-up the page dimensions of a kind of printer, before its defaults are taken.
    static void SetDim(CPageInfo& page, PRINTER_KIND kind);
    void SetUnit(std::int32_t unit) { m_Unit = unit; }

    /// The whole number of display units.
    std::int32_t GetWhole() const;
    /// The rest, in thousandths of the display unit; negative for a negative length.
    std::int32_t GetFraction() const;

    /// The whole part: "1".
    Util::TString GetWholeString() const;
    /// The rest, without its sign: ".500".
    Util::TString GetFractionString() const;
    /// Both parts, with the sign of a negative length before them: "1.500", "-0.005".
    Util::TString GetNumericString() const;
    /// The name of the unit: "in."; empty for a unit that has none.
    Util::TString GetUnitString() const;
    /// The number and the unit: "1.500 in.".
    Util::TString GetFullString() const;

protected:
    static std::string_view dimf2_UnitName(std::int32_t unit);

private:
    std::int32_t m_Dim;
    std::int32_t m_Unit;
};
