/*
 * Keeps the base rate column hidden while enhanced pricing is off without losing the stored
 * choice. InternalRead and a whole-template reset note in two flags what they switch off,
 * AssignFrom carries the flags to a copy, and BeforeWrite uses them to switch the column back on.
 * The order suggestions place price columns beside the rate.
 */
#include "forms/sales/sales_column_fields.h"

#include "core/fields/form_field_manager.h"
#include "host/company/preferences.h"

#include <utility>

namespace {

bool UsesEnhancedPricing()
{
    return PrefGetPrefHandle()->GetEnhancedPricing();
}

/// The order of the first of these columns that is in use; 0 when none is.
short OrderOfFirstInUse(const FormFieldManager* fields, std::initializer_list<STYLE_FIELDS> ids)
{
    // The sequence of ids is a priority: for {BASERATE, RATE} a base rate in use wins, and the
    // rate counts only without it.
    for (const STYLE_FIELDS id : ids) {
        const FormColumnField* column = fields ? fields->GetColumnFieldByID(id) : nullptr;
        if (column && column->IsInUse())
            return column->GetOrder();
    }
    return 0;
}

} // namespace

FormBackorderField::FormBackorderField(int screenColumn, int setupTab)
{
    FormColumnField::Describe({.screen = {screenColumn}, .tab = setupTab});
}

FormBaseRateField::FormBaseRateField(bool shownByDefault)
{
    FormColumnField::Describe({.shown = shownByDefault});
}

bool FormBaseRateField::InternalRead(UTagBufReader& reader)
{
    const bool read = FormColumnField::InternalRead(reader);
    const bool hide = !UsesEnhancedPricing();
    // Both flags must be taken before the setters below clear the state they record.
    m_HiddenOnScreen = hide && GetIsOnScreen();
    m_HiddenOnPrint = hide && GetIsPrinted();
    if (m_HiddenOnScreen)
        SetIsOnScreen(false);
    if (m_HiddenOnPrint)
        StopPrintingAfterRead();
    return read;
}

void FormBaseRateField::BeforeWrite()
{
    if (UsesEnhancedPricing() || (!m_HiddenOnScreen && !m_HiddenOnPrint))
        return;
    // The exchange clears each flag, so a second write returns early and does not shift the
    // columns again.
    if (std::exchange(m_HiddenOnScreen, false))
        SetIsOnScreen(true);
    if (std::exchange(m_HiddenOnPrint, false))
        SetIsPrinted(true);

    // Its place may have been given away while it was hidden: it takes the rate column's, in front of it.
    if (const short order = GetSuggestedOrder(); order > 0) {
        // Shifting comes first, or two columns would share an order: a rate at 4 moves to 5 and
        // the base rate takes 4.
        GetFormFieldManager()->ShiftAllColumnFieldOrderBy(1, order);
        SetOrder(order);
    }
}

void FormBaseRateField::ResetDefaults(bool wholeTemplate)
{
    FormColumnField::ResetDefaults(false);
    if (!wholeTemplate || UsesEnhancedPricing())
        return;
    m_HiddenOnScreen = IsOnScreenByDefault();
    m_HiddenOnPrint = IsPrintedByDefault();
    SetIsOnScreen(false);
    SetIsPrinted(false);
}

void FormBaseRateField::AssignFrom(const FormField& other)
{
    FormColumnField::AssignFrom(other);
    // A source of another type gives null here, and the present flags stay.
    if (const auto* baseRate = dynamic_cast<const FormBaseRateField*>(&other)) {
        m_HiddenOnScreen = baseRate->m_HiddenOnScreen;
        m_HiddenOnPrint = baseRate->m_HiddenOnPrint;
    }
}

short FormBaseRateField::GetSuggestedOrder() const
{
    return OrderOfFirstInUse(GetFormFieldManager(), {RATE});
}

short FormCostPriceField::GetSuggestedOrder() const
{
    return OrderOfFirstInUse(GetFormFieldManager(), {BASERATE, RATE});
}
