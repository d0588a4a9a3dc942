/*
 * Finds or creates the invoice templates used for sales orders, one for a single order and one for
 * several. Both public functions lead to one implementation, which tries the preference first,
 * then a template with the standard name, and only then builds one. Building starts from an
 * ordinary invoice template, changes its fields, column order and widths in memory, and writes it
 * back under a lock. The chosen record is stored in the preferences, so later calls can stop at
 * the first step.
 */
#include "forms/orders/order_invoice_styles.h"

#include "core/form_style.h"
#include "core/style_registry.h"
#include "forms/sales/company_traits.h"
#include "host/base/resources.h"
#include "host/company/preferences.h"

namespace {

constexpr int kStandardNames = 14150;
constexpr int kOneOrderName = 9;
constexpr int kSeveralOrdersName = 28;

// Each id must be present in the manager, because the result of the lookup is used at once. Fields
// that may be absent have to be tested for by the caller.
void Use(const FormFieldManager& fields, std::initializer_list<STYLE_FIELDS> ids, bool onScreen, bool printed)
{
    for (const STYLE_FIELDS id : ids) {
        fields.GetFieldByID(id)->SetIsOnScreen(onScreen);
        fields.GetFieldByID(id)->SetIsPrinted(printed);
    }
}

void ChooseFields(const FormFieldManager& fields, bool several)
{
    // The two order number fields exclude each other: a single order is named once by SONUM, while
    // several orders need the SONO column to name one on each line.
    Use(fields, {SONUM}, !several, !several);
    Use(fields, {SONO}, several, several);
    Use(fields, {SHIPTO, ITEM, DESC, SOQTY, PREVINVQTY, BACKORDERQTY, QTY, RATE, AMOUNT}, true, true);
    Use(fields, {REP, SHIPDATE, SHIPVIA, FOB}, false, false);
    // Only the screen setting is changed; whether the job prints stays as the template had it.
    fields.GetFieldByID(JOB)->SetIsOnScreen(false);
    // Sites, and bins below, are for the person entering the invoice: they appear on screen but do
    // not print.
    if (SalesField::UsesSites())
        Use(fields, {INVENTORYSITE}, true, false);
    if (SalesField::UsesBins())
        Use(fields, {RSB}, true, false);
    if (SalesField::UsesUnitsOfMeasure())
        Use(fields, {UOM}, true, true);
}

// Gives the placed columns consecutive numbers from 1. Without sites and bins, SONO gets 3 and
// SOQTY gets 4; with both, the site and bin take 4 and 5 and SOQTY moves to 6. A column that is
// not placed keeps its old order. SONO is numbered even for a single order, where ChooseFields has
// switched it off.
void OrderColumns(const FormFieldManager& fields)
{
    const std::pair<STYLE_FIELDS, bool> sequence[] = {{ITEM, true},
                                                      {DESC, true},
                                                      {SONO, true},
                                                      {INVENTORYSITE, SalesField::UsesSites()},
                                                      {RSB, SalesField::UsesBins()},
                                                      {SOQTY, true},
                                                      {PREVINVQTY, true},
                                                      {BACKORDERQTY, true},
                                                      {QTY, true},
                                                      {SERIALLOTNUMBER, SalesField::TracksSerialOrLotNumbersOnSales()},
                                                      {UOM, SalesField::UsesUnitsOfMeasure()},
                                                      {BASERATE, fields.GetColumnFieldByID(BASERATE)->IsInUse()},
                                                      {RATE, true},
                                                      {AMOUNT, true},
                                                      {TAX_CODE, true}};
    short next = 1;
    // `next` advances only when a column is placed, so a skipped one leaves no hole in the
    // numbering.
    for (const auto& [id, placed] : sequence)
        if (placed)
            fields.GetColumnFieldByID(id)->SetOrder(next++);
}

// Columns not named here, such as the description and the amount, keep the width they were read
// with.
void SizeColumns(const FormFieldManager& fields)
{
    const auto setWidth = [&](STYLE_FIELDS id, int width) {
        fields.GetColumnFieldByID(id)->SetWidth(BalType::Quantity(width));
    };
    constexpr int kNarrow = 10;
    constexpr std::pair<STYLE_FIELDS, int> kWidths[] = {
        {ITEM, 15}, {SOQTY, kNarrow}, {PREVINVQTY, 13}, {BACKORDERQTY, 11}, {QTY, 11}, {UOM, kNarrow}, {SONO, kNarrow}};
    for (const auto& [id, width] : kWidths)
        setWidth(id, width);
    if (SalesField::UsesSites())
        setWidth(INVENTORYSITE, kNarrow);
    if (SalesField::UsesBins())
        setWidth(RSB, kNarrow);
}

// The edits touch only the style in memory until m_Write. If the style cannot be made, read or
// locked, the function returns early and leaves `record` without a new template, which the caller
// can tell from the record itself.
void BuildTemplate(CCustomStyle* record, const Util::TString& name, bool several)
{
    const StylePtr style = MakeStyle(CustomFormType::Invoice, record);
    if (!style || !style->m_Read(name, true, true))
        return;
    ChooseFields(style->GetFieldManager(), several);
    OrderColumns(style->GetFieldManager());
    SizeColumns(style->GetFieldManager());
    style->GetFieldManager().GetFieldByID(QTY)->SetScreenTitle(LoadFieldTitle(FieldTitle::InvoicedNow));

    if (!style->m_LockStyle(nullptr))
        return;
    // `record` is pointed at the template only after a successful write. The lock is released
    // below in either case, so an early return added here would leave it held.
    if (style->m_Write(name))
        style->m_GetCustomStyle(record);
    style->m_ReleaseStyleLock();
}

CCustomStyle& CreateSOInvoiceStyleImpl(CCustomStyle* record, bool several)
{
    const TemplateUse use = several ? TemplateUse::SOsInvoice : TemplateUse::SOInvoice;
    *record = PrefGetPrefHandle()->GetStyle(use);
    // The usual way out after the first call: neither the list lock nor the search by name is
    // needed.
    if (record->IsLegalRecNum())
        return *record;

    // Held until the function returns, so that the search by name, the building and the storing of
    // the preference happen under one lock.
    const BlockingListLockHandler listLock(GetCustomStyleListPtr());
    const Util::TString name = HostString(kStandardNames, several ? kSeveralOrdersName : kOneOrderName);
    if (!record->StringToItem(name))
        BuildTemplate(record, name, several);
    PrefsTag::SetStyle(use, *record);
    return *record;
}

} // namespace

// The reference returned is the caller's own `record`, so it lives no longer than that object.
CCustomStyle& CreateSOInvoiceStyle(CCustomStyle* record)
{
    return CreateSOInvoiceStyleImpl(record, false);
}

CCustomStyle& CreateSOsInvoiceStyle(CCustomStyle* record)
{
    return CreateSOInvoiceStyleImpl(record, true);
}
