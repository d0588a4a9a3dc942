#include "core/dim.h"

#include <gtest/gtest.h>

namespace {

TEST(Length, ReadsInItsUnitWithTheRestCutOff)
{
    const struct
    {
        int dim;
        int unit;
        const char* text;
    } cases[] = {
        {54000, 36000, "1.500 in."},    {18000, 1417, "12.702 mm"},    {36000, 14172, "2.540 cm"},
        {36000, 500, "72.000 pt."},     {9000, 6000, "1.500 pi"},      {7, 36000, "0.000 in."},
        {-54000, 36000, "-1.-500 in."}, {-18000, 36000, "0.-500 in."}, {15, 10, "1.500 "},
        {5, 0, "36000.36000 "},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CDim(each.dim, each.unit).GetFullString(), each.text);

    EXPECT_EQ(CDim(-54000, DimUnit::kInch).GetFraction(), -500);
    EXPECT_EQ(CDim(72000, DimUnit::kInch).GetFractionString(), ".000");

    CDim length(18000, DimUnit::kInch);
    EXPECT_EQ(length.GetNumericString(), "0.500");
    length.SetUnit(DimUnit::kMillimetre);
    EXPECT_EQ(length.GetNumericString(), "12.702");
}

} // namespace
