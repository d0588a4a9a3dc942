#pragma once

#include "host/base/text.h"

#include <compare>
#include <cstdint>
#include <optional>

/// A calendar day, or the zero date that stands for none and sorts before every day.
class DateType32
{
public:
    /// The year, month and day of a date.
    struct Parts
    {
        int year = 0;
        int month = 0;
        int day = 0;
    };

    constexpr DateType32() = default;
    /// The zero date when there is no such day.
    DateType32(int year, int month, int day);

    /// Reads "2026-03-02"; nothing for any other text or a day that does not exist.
    static std::optional<DateType32> Parse(std::string_view text);
    /// The date of a Serial() number.
    static DateType32 FromSerial(std::int32_t serial);

    /// Whether it is the zero date.
    bool IsZero() const { return m_Serial == 0; }
    /// The days since the day before 1 January of the year 1; 0 for the zero date.
    std::int32_t Serial() const { return m_Serial; }
    Parts GetParts() const;
    /// "2026-03-02"; empty for the zero date.
    Util::TString ToIsoString() const;
    /// The day `days` later; the zero date stays.
    DateType32 AddDays(int days) const;

    auto operator<=>(const DateType32&) const = default; // NOLINT(modernize-use-nullptr): no pointer here

private:
    std::int32_t m_Serial = 0;
};

/// The first and the last day that a date can be.
DateType32 LowDate();
DateType32 HighDate();

/// The day before.
DateType32 DecDate(DateType32 date);
/// The day `days` earlier.
DateType32 DateSub(DateType32 date, int days);
/// The days from `from` to `to`.
int DaysBetween(DateType32 from, DateType32 to);

/// The date as forms print it, "03/02/2026"; empty for the zero date.
Util::TString DateToString(DateType32 date);
