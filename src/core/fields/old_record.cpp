// Takes the settings of the standard fields from a record of format 54.
#include "core/fields/old_record.h"

#include "core/fields/column_field.h"

#include <algorithm>

namespace {

using enum OldField;

/// The columns, as the record lists their orders and widths.
constexpr std::array kColumns{ServiceDate, Item, Description, Other2, Quantity, Other3, Rate, Amount};

int After(OldField field, OldField first)
{
    return static_cast<int>(field) - static_cast<int>(first);
}

std::span<const char> TitleSlot(const CustomStyleTag54& record, OldField field)
{
    if (field < Title)
        return record.titles.at(After(field, Date));
    if (field == Title)
        return record.formTitle;
    if (field < AmountDue)
        return record.laterTitles.at(After(field, Message));
    return record.statementTitles.at(After(field, AmountDue));
}

/// Flags are in the order of the titles, but for two that are crossed, and the aging periods, which share one.
int FlagBit(OldField field)
{
    if (field >= AmountDue)
        return After(std::min(field, AgingCurrent), AmountDue);
    if (field == ShipVia || field == ShipDate)
        return After(field == ShipVia ? ShipDate : ShipVia, Date);
    return After(field, Date);
}

} // namespace

void FormField::GetEdlistData54(const CustomStyleTag54& record)
{
    if (!m_OldField)
        return;
    const bool ofStatement = *m_OldField >= AmountDue;
    const int bit = FlagBit(*m_OldField);
    TakeOldSettings(TitleSlot(record, *m_OldField), (ofStatement ? record.statementOnScreen : record.onScreen).Has(bit),
                    (ofStatement ? record.statementPrinted : record.printed).Has(bit));
}

void FormField::TakeOldSettings(std::span<const char> titleSlot, bool onScreen, bool printed)
{
    SetScreenTitle(Util::MakeValidUtf8(TextOfBuffer(titleSlot)));
    SetIsOnScreen(onScreen);
    SetIsPrinted(printed);
}

void FormColumnField::GetEdlistData54(const CustomStyleTag54& record)
{
    FormField::GetEdlistData54(record);
    if (const auto column = std::find(kColumns.begin(), kColumns.end(), GetOldField()); column != kColumns.end()) {
        SetOrder(record.orders.at(column - kColumns.begin()).Get());
        SetWidth(record.widths.at(column - kColumns.begin()).Get());
    } else if (GetOldField() == Class) {
        SetOrder(record.customOrders.back().Get());
        SetWidth(record.customWidths.back().Get());
    } else if (GetOldField() == Balance) {
        SetWidth(GetDefaultWidth());
    }
}
