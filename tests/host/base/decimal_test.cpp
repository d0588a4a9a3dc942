/*
 * Compares results of BalType and DateType32 with literal texts, so that a lost digit, a wrong
 * rounding or an accepted malformed text shows at once.
 */
#include "host/base/date.h"
#include "host/base/decimal.h"

#include <gtest/gtest.h>

namespace {

// For literals that must parse: value() throws on others, which fails the test.
BalType Decimal(std::string_view text)
{
    return BalType::Parse(text).value();
}

TEST(Decimal, ArithmeticIsExactAndRoundsHalfAwayFromZero)
{
    EXPECT_EQ((Decimal("0.1") + Decimal("0.20")).ToString(), "0.30");
    EXPECT_EQ((Decimal("999999999999.99") - Decimal("0.01")).ToString(), "999999999999.98");
    // As a binary double, 1.005 lies slightly below the half and would round to 1.00.
    EXPECT_EQ(BalRound(BalMultiply(Decimal("1.005"), Decimal("1")), 2).ToString(), "1.01");
    EXPECT_EQ(BalRound(Decimal("-2.5"), 0).ToString(), "-3");
    // 19.99 times 0.0825 is 1.649175, which rounds to 1.65.
    EXPECT_EQ(BalRound(BalMultiply(Decimal("19.99"), Decimal("8.25%")), 2).ToString(), "1.65");
    EXPECT_EQ(BalDivide(Decimal("-20.00"), Decimal("3")).ToString(), "-6.66667");
    EXPECT_EQ(BalDivide(Decimal("20.00"), Decimal("0.5")).ToString(), "40.00");
    EXPECT_EQ(Decimal("1.0"), Decimal("1.000"));
    EXPECT_LT(Decimal("-1.5"), Decimal("-1.49"));
    // The product is near 10 to the 24th; it has to throw rather than wrap.
    EXPECT_THROW(BalMultiply(Decimal("999999999999.99"), Decimal("999999999999")), std::overflow_error);
}

TEST(Decimal, UnsetSurvivesNegationAndFormattingButAddsAsZero)
{
    const BalType blank = BalType::BlankQuantity();
    EXPECT_EQ(blank.GetMarkBits(), 0x31);
    EXPECT_TRUE(BalRound(BalNegate(blank), 2).AsAmount().IsUnset());
    EXPECT_EQ(Money2Str(blank), "");
    EXPECT_EQ(BalAdd(blank, Decimal("2.5")).ToString(), "2.5");
    EXPECT_TRUE(BalDivide(Decimal("1"), blank).IsUnset());
}

// Twelve digits before the point are accepted elsewhere in these tests; the thirteen here are
// refused, as are ten after it.
TEST(Decimal, OnlyPlainNumbersAreRead)
{
    for (const char* text : {"", "-", ".", "1,000", "1e3", "1.2.3", " 1", "1234567890123", "0.1234567890"})
        EXPECT_FALSE(BalType::Parse(text)) << text;
}

TEST(Decimal, IsFormattedWithSeparatorsAndTheWantedDecimals)
{
    EXPECT_EQ(Money2Str(Decimal("-1234567.005")), "-1,234,567.01");
    EXPECT_EQ(Money2Str(Decimal("-123")), "-123.00");
    // What rounds to zero loses its minus sign.
    EXPECT_EQ(Money2Str(Decimal("-0.001")), "0.00");
    EXPECT_EQ(FormatDecimal(Decimal("1000.250"), 0, 5), "1,000.25");
    EXPECT_EQ(FormatDecimal(Decimal("7.50%"), 1, 5), "7.5%");
}

TEST(Date, CountsDaysAcrossLeapYearsAndRefusesDaysThatDoNotExist)
{
    EXPECT_EQ(DateToString(DecDate(DateType32(2028, 3, 1))), "02/29/2028");
    // Fifteen days back is December 31, and fifteen more is December 16.
    EXPECT_EQ(DateSub(DateType32::Parse("2026-01-15").value(), 30).ToIsoString(), "2025-12-16");
    // The lowest date stays where it is, and below an empty date plus five days is still empty.
    EXPECT_EQ(DecDate(LowDate()), LowDate());
    EXPECT_EQ(DateToString(DateType32().AddDays(5)), "");
    for (const char* text : {"2026-02-29", "2026-13-01", "2026-1-1", "20x6-01-01", "0000-01-01"})
        EXPECT_FALSE(DateType32::Parse(text)) << text;
}

} // namespace
