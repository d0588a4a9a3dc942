#include "forms/sales/card_payment_fields.h"

namespace {

// In sixteenths of an inch.
constexpr int kLineHeight = 5;
constexpr int kLegalHeight = 30;
constexpr int kTotalWidth = 30;
constexpr int kTotalHeight = 10;
constexpr int kDetailsHeight = 40;

void Place(PrintGenericResType& record, int x, int y, int width, int height)
{
    record.x = static_cast<std::int16_t>(x);
    record.y = static_cast<std::int16_t>(y);
    record.width = static_cast<std::int16_t>(width);
    record.height = static_cast<std::int16_t>(height);
}

int AboveBottom(const PR_PAGEMETRIC& page, int thirds)
{
    return page.height - thirds * page.height / 3;
}

} // namespace

void FormMTLDataFieldLegal::CalculatePosition(PrintGenericResType& data, PrintGenericResType& label,
                                              const PR_PAGEMETRIC& page)
{
    Place(data, page.left, page.height - kLegalHeight - kLineHeight, page.width, kLegalHeight);
    data.border = FieldBorder::kTop;
    Place(label, page.left, data.y - kLineHeight, page.width, kLineHeight);
    label.border = FieldBorder::kNone;
}

void FormMTLDataFieldTotal::CalculatePosition(PrintGenericResType& data, PrintGenericResType& label,
                                              const PR_PAGEMETRIC& page)
{
    for (PrintGenericResType* record : {&data, &label})
        Place(*record, page.left + page.width - kTotalWidth, AboveBottom(page, 2), kTotalWidth, kTotalHeight);
}

void FormMTLDataFieldTransactionData::CalculatePosition(PrintGenericResType& data, PrintGenericResType&,
                                                        const PR_PAGEMETRIC& page)
{
    Place(data, page.left, AboveBottom(page, 2), page.width - kTotalWidth, kDetailsHeight);
}

void FormMTLDataFeeDiscl::CalculatePosition(PrintGenericResType& data, PrintGenericResType& label,
                                            const PR_PAGEMETRIC& page)
{
    Place(data, page.left, AboveBottom(page, 1), page.width, kLineHeight);
    label.width = data.width;
}
