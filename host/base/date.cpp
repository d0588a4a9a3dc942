/*
 * Keeps a date as a count of days, where serial 1 is 0001-01-01 and 0 means no date. Building and
 * parsing check the calendar parts and turn them into a serial, GetParts turns it back, and
 * arithmetic works on the serial alone. Bad input gives no date instead of an exception, and no
 * date prints as an empty text.
 */
#include "host/base/date.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace {

using namespace std::chrono;

constexpr int kLastYear = 9999;
// The day before the first one, so that 0001-01-01 gets serial 1 and 0 stays free.
constexpr sys_days kSerialZero = sys_days(year(1) / January / 1) - days(1);
constexpr std::int32_t kLastSerial = (sys_days(year(kLastYear) / December / 31) - kSerialZero).count();

/// The number that the digits spell; 0 when they are not all digits.
int NumberOf(std::string_view digits)
{
    // Being unsigned, it makes from_chars refuse a minus sign. The 0 for bad digits is no valid
    // year, month or day, so the constructor rejects it.
    unsigned number = 0;
    const char* end = digits.data() + digits.size();
    return std::from_chars(digits.data(), end, number).ptr == end ? static_cast<int>(number) : 0;
}

} // namespace

DateType32::DateType32(int year, int month, int day)
{
    // Comes before the chrono types, which hold a month or a day in a small field and do not keep
    // large numbers. A day such as 30 February passes here and fails at ok().
    if (year < 1 || year > kLastYear || month < 1 || month > 12 || day < 1 || day > 31)
        return;
    const year_month_day date = std::chrono::year(year) / month / day;
    if (date.ok())
        m_Serial = static_cast<std::int32_t>((sys_days(date) - kSerialZero).count());
}

std::optional<DateType32> DateType32::Parse(std::string_view text)
{
    if (text.size() != std::string_view("yyyy-mm-dd").size() || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const DateType32 date(NumberOf(text.substr(0, 4)), NumberOf(text.substr(5, 2)), NumberOf(text.substr(8, 2)));
    return date.IsZero() ? std::nullopt : std::optional(date);
}

DateType32 DateType32::FromSerial(std::int32_t serial)
{
    DateType32 date;
    // A negative serial becomes no date, and one that is too high becomes 9999-12-31.
    date.m_Serial = std::clamp(serial, 0, kLastSerial);
    return date;
}

DateType32::Parts DateType32::GetParts() const
{
    // Serial 0 would otherwise come out as 31 December of the year 0.
    if (IsZero())
        return {};
    const year_month_day date(kSerialZero + days(m_Serial));
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

Util::TString DateType32::ToIsoString() const
{
    const Parts parts = GetParts();
    return IsZero() ? "" : Util::Format("%04d-%02d-%02d", parts.year, parts.month, parts.day);
}

DateType32 DateType32::AddDays(int days) const
{
    if (IsZero())
        return *this;
    // Adds in 64 bits, so the sum cannot overflow. The lower bound is 1, not 0, so a date never
    // turns into no date: 0001-01-05 less 10 days gives 0001-01-01.
    return FromSerial(
        static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{m_Serial} + days, 1, kLastSerial)));
}

DateType32 LowDate()
{
    return DateType32::FromSerial(1);
}

DateType32 HighDate()
{
    return DateType32::FromSerial(kLastSerial);
}

DateType32 DecDate(DateType32 date)
{
    return DateSub(date, 1);
}

DateType32 DateSub(DateType32 date, int days)
{
    return date.AddDays(-days);
}

int DaysBetween(DateType32 from, DateType32 to)
{
    // Negative when `to` is the earlier one. No date counts as serial 0 here.
    return to.Serial() - from.Serial();
}

Util::TString DateToString(DateType32 date)
{
    const DateType32::Parts parts = date.GetParts();
    return date.IsZero() ? "" : Util::Format("%02d/%02d/%04d", parts.month, parts.day, parts.year);
}
