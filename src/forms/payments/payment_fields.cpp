/*
 * Places a label and its data side by side for the left-aligned and right-aligned payment fields.
 */
#include "forms/payments/payment_fields.h"

namespace {

// The label moves first, since the data's place is derived from it. The shift is added to label.x,
// so a second call would move the pair again.
void PlaceSideBySide(PrintGenericResType& data, PrintGenericResType& label, int dx, int dy)
{
    label.x += dx;
    label.y += dy;
    data.x = static_cast<std::int16_t>(label.x + label.width);
    data.y = label.y;
}

} // namespace

void HorizontalAlignmentLeftField::CalculatePosition(PrintGenericResType& data, PrintGenericResType& label,
                                                     const PR_PAGEMETRIC& page)
{
    PlaceSideBySide(data, label, page.left, page.top);
}

void HorizontalAlignmentRightField::CalculatePosition(PrintGenericResType& data, PrintGenericResType& label,
                                                      const PR_PAGEMETRIC& page)
{
    // With a page 800 wide from 0, a label of 60 and data of 80, the shift is 660: a label at 0
    // moves to 660, and the data runs from 720 to 800.
    PlaceSideBySide(data, label, page.left + page.width - data.width - label.width, page.top);
}
