#include "core/dim.h"

#include "core/page_info.h"
#include "host/base/log.h"

#include <cstdlib>

namespace {
constexpr std::int32_t kThousandths = 1000;
}

std::int32_t xn_over_d(std::int32_t x, std::int32_t n, std::int32_t d)
{
    if (!Util::Ops::Verify(d != 0, "d != 0L"))
        return DimUnit::kInch;
    // The product is formed in 64 bits: in 32, the thousandths of a unit above some two million base units overflow.
    return static_cast<std::int32_t>(std::int64_t{x} * n / d);
}

std::int32_t CDim::GetWhole() const
{
    return xn_over_d(m_Dim, 1, m_Unit);
}

std::int32_t CDim::GetFraction() const
{
    return xn_over_d(m_Dim - m_Unit * GetWhole(), kThousandths, m_Unit);
}

void CDim::SetDim(CPageInfo& page, PRINTER_KIND kind)
{
    page.SetWhichPrinter(kind);
}

Util::TString CDim::GetWholeString() const
{
    return std::to_string(GetWhole());
}

Util::TString CDim::GetFractionString() const
{
    return Util::Format(".%03lld", std::llabs(GetFraction()));
}

Util::TString CDim::GetNumericString() const
{
    // Both parts are cut toward zero, so a negative length may have a whole part of 0: its sign is written once, before
    // the digits of both.
    const long long whole = GetWhole();
    const long long fraction = GetFraction();
    const char* sign = whole < 0 || fraction < 0 ? "-" : "";
    return Util::Format("%s%lld.%03lld", sign, std::llabs(whole), std::llabs(fraction));
}

Util::TString CDim::GetUnitString() const
{
    return Util::TString(dimf2_UnitName(m_Unit));
}

Util::TString CDim::GetFullString() const
{
    return GetNumericString() + ' ' + GetUnitString();
}

std::string_view CDim::dimf2_UnitName(std::int32_t unit)
{
    switch (unit) {
    case DimUnit::kInch:
        return "in.";
    case DimUnit::kCentimetre:
        return "cm";
    case DimUnit::kPica:
        return "pi";
    case DimUnit::kMillimetre:
        return "mm";
    case DimUnit::kPoint:
        return "pt.";
    default:
        return {};
    }
}
