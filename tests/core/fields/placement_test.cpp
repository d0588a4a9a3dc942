/*
 * Runs fields of several kinds through CalculatePosition and compares the resulting rectangles
 * with page coordinates worked out by hand. Header fields depend on their own rectangles and the
 * page, while box and footer fields also share class-wide state that SetPrintInformation starts at
 * the right edge. Footer heights must be registered with CalculateHeight before any footer is
 * placed.
 */
#include "core/fields/form_field_manager.h"
#include "support/print_records.h"

#include <gtest/gtest.h>

namespace {

constexpr PR_PAGEMETRIC kPage{.width = 190, .height = 160, .left = 10, .top = 8};

PrintResourcePair Placed(FormField&& field, PrintResourcePair pair)
{
    field.CalculatePosition(pair.data, pair.label, kPage);
    return pair;
}

TEST(Placement, HeaderFieldsGoToTheirEdgeAndBoxesAbutFromTheRight)
{
    const PrintResourcePair pair = PairAt({-5, 20, 30, 6}, {99, 15, 99, 5});
    // The page spans x from 10 to 200 and starts at y 8, so an offset of -5 gives 10 - 5 = 5 here
    // and 200 - 30 - 5 = 165 below.
    EXPECT_EQ(PlaceOf(Placed(FormLeftFixedField(), pair).data), (RecordPlace{5, 28, 30, 6}));
    EXPECT_EQ(PlaceOf(Placed(FormRightFixedField(), pair).data), (RecordPlace{165, 28, 30, 6}));
    EXPECT_EQ(PlaceOf(Placed(FormRightFixedField(), pair).label), (RecordPlace{165, 23, 30, 5}));

    FormBoxField::SetPrintInformation(200);
    // Order matters, since a box starts where the one before it ended: 200 - 20 = 180, 180 - 30 =
    // 150, 150 - 40 = 110. The stored x of 7 plays no part.
    for (const auto& [width, x] : {std::pair{20, 180}, {30, 150}, {40, 110}})
        EXPECT_EQ(PlaceOf(Placed(FormBoxField(), PairAt({7, 5, width, 6})).data), (RecordPlace{x, 13, width, 6}));
}

TEST(Placement, FooterRowsStackAtTheBottomOfThePage)
{
    FormFooterField::SetPrintInformation(200);
    PrintResourcePair cell = PairAt({0, 3, 20, 9}, {0, 0, 20, 4});
    PrintResourcePair amount = PairAt({0, 0, 24, 10}, {-24, 0, 28, 99});
    FormFooterField(1).CalculateHeight(cell.data, cell.label);
    FormAmountFooterField(2).CalculateHeight(amount.data, amount.label);
    EXPECT_EQ(FormFooterField::CombinedFooterHeight(0), 0);
    EXPECT_EQ(FormFooterField::CombinedFooterHeight(1), 12);
    EXPECT_EQ(FormFooterField::CombinedFooterHeight(10), 22);

    // The page ends at 8 + 160 = 168, so row 2 starts at 168 - 10 = 158 and row 1 at 168 - 22 =
    // 146.
    EXPECT_EQ(PlaceOf(Placed(FormFooterField(1), cell).data), (RecordPlace{180, 150, 20, 9}));
    EXPECT_EQ(PlaceOf(Placed(FormFooterField(1), cell).label), (RecordPlace{160, 146, 20, 4}));
    EXPECT_EQ(PlaceOf(Placed(FormAmountFooterField(2), amount).data), (RecordPlace{176, 158, 24, 10}));
    EXPECT_EQ(Placed(FormAmountFooterField(2), amount).label.x, 148);
    EXPECT_EQ(PlaceOf(Placed(FormLeftFixedFooterField(2), cell).data), (RecordPlace{10, 161, 20, 9}));
}

TEST(Placement, ARowPastTheLastIsTheLast)
{
    FormFooterField::SetPrintInformation(200);
    PrintResourcePair amount = PairAt({0, 0, 24, 10});
    FormAmountFooterField(12).CalculateHeight(amount.data, amount.label);
    EXPECT_EQ(Placed(FormAmountFooterField(12), amount).data.y, 158);
}

} // namespace
