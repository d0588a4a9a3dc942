#include "forms/sales/sales_footer_fields.h"

#include "core/fields/form_field_manager.h"
#include "host/base/log.h"
#include "host/base/settings.h"
#include "host/windows/table.h"

namespace {

/// The height of the summary's heading, in sixteenths of an inch.
constexpr int kSummaryHeading = 3;

std::int16_t HeightOfRows(int first, int last)
{
    return static_cast<std::int16_t>(FormFooterField::CombinedFooterHeight(last) -
                                     FormFooterField::CombinedFooterHeight(first - 1));
}

Util::TString WithMnemonicM(Util::TString title)
{
    std::size_t letter = title.find('M');
    if (letter == Util::TString::npos)
        letter = title.find('m');
    if (letter != Util::TString::npos)
        title.insert(letter, 1, '&');
    return title;
}

} // namespace

void FormMsgField::Create(FormWinTag* window, ZoritTableTag* table)
{
    FormFooterField::Create(window, table);
    if (Util::Ops::Verify(GetScreenFieldID() != SCREEN_FIELD_NOTUSED, "fieldID != SCREEN_FIELD_NOTUSED") &&
        GetIsOnScreen())
        TableSetFtrFieldTitle(table, GetScreenFieldID(), WithMnemonicM(GetScreenTitle()));
}

void FormMsgField::CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page)
{
    data.height = HeightOfRows(GetFooterRowNumber(), GetFooterRowNumber());
    FormLeftFixedFooterField::CalculatePosition(data, label, page);
}

void FormInvoiceStaticTextFooterField::CalculatePosition(PrintGenericResType& data, PrintGenericResType& label,
                                                         const PR_PAGEMETRIC& page)
{
    int lastRow = GetFooterRowNumber();
    int lastFreeRow = kRowCount;
    if (const FormFieldManager* fields = GetFormFieldManager()) {
        for (const FormFooterField* footer : fields->MakeFooterIterator()) {
            const int row = footer->GetFooterRowNumber();
            lastRow = std::max(lastRow, row);
            // The text runs down beside the amounts, but not over the contacts below it.
            if (row > GetFooterRowNumber() && footer->GetIsPrinted() &&
                dynamic_cast<const FormLeftFixedFooterField*>(footer))
                lastFreeRow = std::min(lastFreeRow, row - 1);
        }
    }
    data.height = HeightOfRows(GetFooterRowNumber(), std::min(lastRow, lastFreeRow));
    FormLeftFixedFooterField::CalculatePosition(data, label, page);
}

void FormSalesTaxSummaryField::CalculateHeight(PrintGenericResType& data, PrintGenericResType& label)
{
    const int lastRow = std::min(GetFooterRowNumber() + GetNumberOfRows() - 1, kRowCount);
    int height = 0;
    for (int row = GetFooterRowNumber(); row <= lastRow; ++row) {
        int& claim = RowClaim(row);
        if (claim == 0)
            claim = row == lastRow ? data.height - height : data.height / GetNumberOfRows();
        height += claim;
    }
    label.height = static_cast<std::int16_t>(height);
    data.height = static_cast<std::int16_t>(height - kSummaryHeading);
}

std::optional<D_RECT> FormFooterURLField::FindPlaceUnderMessage() const
{
    const FormField* message = FindPrintedField(MSG);
    if (!message || !message->GetLockedState() || GetLockedState())
        return std::nullopt;
    const D_RECT rect = message->GetDataRes(0).GetRect();
    return rect.Moved(0, rect.Height());
}

CPrintResInfo FormFooterURLField::GetDataRes(int index) const
{
    CPrintResInfo attributes = FormField::GetDataRes(index);
    const bool neverPlaced = attributes.GetRect().TopLeft() == POINT{};
    if (const std::optional<D_RECT> place = FindPlaceUnderMessage(); place && neverPlaced)
        attributes.SetRect(*place);
    if (m_Special)
        attributes.SetBorder(FieldBorder::kNone);
    return attributes;
}

void FormFooterURLField::CalculatePosition(PrintGenericResType& data, PrintGenericResType& label,
                                           const PR_PAGEMETRIC& page)
{
    const std::optional<D_RECT> place = FindPlaceUnderMessage();
    if (!place) {
        FormLeftFixedFooterField::CalculatePosition(data, label, page);
        return;
    }
    data.x = ToSixteenths(place->left);
    data.y = ToSixteenths(place->top);
    data.width = ToSixteenths(place->Width());
    data.height = ToSixteenths(place->Height());
}

Util::TString FormFooterURLField::GetSampleText() const
{
    return RCFAccess::GetURLAddress("OPL.GenericLandingPage");
}
