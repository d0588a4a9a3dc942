/*
 * Checks how a length is written out in its unit, with three decimals that are cut and not
 * rounded, and with a single sign for negative lengths.
 */
#include "core/dim.h"

#include <gtest/gtest.h>

namespace {

struct LengthText
{
    int dim;
    int unit;
    const char* text;
};

// The length is divided by its unit: 54000 / 36000 gives 1.500, and 18000 / 1417 = 12.7029 reads
// 12.702.
TEST(Length, ReadsInItsUnitWithTheRestCutOff)
{
    const LengthText cases[] = {
        {54000, 36000, "1.500 in."}, {18000, 1417, "12.702 mm"}, {36000, 14172, "2.540 cm"}, {36000, 500, "72.000 pt."},
        {9000, 6000, "1.500 pi"},    {7, 36000, "0.000 in."},    {15, 10, "1.500 "},         {5, 0, "36000.36000 "},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CDim(each.dim, each.unit).GetFullString(), each.text);

    EXPECT_EQ(CDim(-54000, DimUnit::kInch).GetFraction(), -500);
    EXPECT_EQ(CDim(72000, DimUnit::kInch).GetFractionString(), ".000");

    CDim length(18000, DimUnit::kInch);
    EXPECT_EQ(length.GetNumericString(), "0.500");
    // Changing the unit leaves the length at 18000, so half an inch now reads as millimetres.
    length.SetUnit(DimUnit::kMillimetre);
    EXPECT_EQ(length.GetNumericString(), "12.702");
}

// For -180 / 36000 = -0.005 the whole part is 0 and cannot carry the sign. -7 is cut down to zero
// and reads without one.
TEST(Length, NegativeReadsWithOneSignBeforeItsDigits)
{
    const LengthText cases[] = {
        {-54000, 36000, "-1.500 in."}, {-36000, 36000, "-1.000 in."}, {-18000, 36000, "-0.500 in."},
        {-180, 36000, "-0.005 in."},   {-7, 36000, "0.000 in."},      {-18000, 1417, "-12.702 mm"},
        {-700, 1417, "-0.494 mm"},     {-7000, 14172, "-0.493 cm"},   {-9000, 6000, "-1.500 pi"},
        {-250, 500, "-0.500 pt."},     {-15, 10, "-1.500 "},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CDim(each.dim, each.unit).GetFullString(), each.text) << each.dim << " in " << each.unit;

    // The parts keep their signs; only the texts write it once.
    const CDim length(-180, DimUnit::kInch);
    EXPECT_EQ(length.GetWhole(), 0);
    EXPECT_EQ(length.GetFraction(), -5);
    EXPECT_EQ(length.GetNumericString(), "-0.005");
    EXPECT_EQ(length.GetFractionString(), ".005");
    EXPECT_EQ(CDim(-54000, DimUnit::kInch).GetWholeString(), "-1");
}

} // namespace
