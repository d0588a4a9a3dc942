#include "forms/sales/sales_field_groups.h"

#include "forms/sales/sales_fields.h"

namespace SalesField {

void AddDetailBoxes(FormFieldManager& fields)
{
    fields.AddEach<FormDueDateField, FormRepField, FormShipDateField, FormShipViaField, FormFOBField, FormJobField>();
    fields.AddNumbered<FormCustomBoxField>(FormCustomBoxField::kCount, CustomFieldRow::Customer);
    fields.Add<FormOther1Field>();
}

void AddItemColumns(FormFieldManager& fields)
{
    fields.AddEach<FormServiceDateField, FormItemField, FormDescField, FormManPartNumField, FormVendorField>();
    fields.AddNumbered<FormCustomColumnField>(FormCustomColumnField::kCount);
    fields.AddEach<FormClassField, FormTaxCodeField>();
}

void AddCardPaymentFields(FormFieldManager& fields)
{
    fields.AddEach<FormKPSCreditCardNumberField, FormKPSFullCreditCardNumberField, FormKPSNameOnCardField,
                   FormKPSExpirationDateField, FormKPSAuthorizationNumberField, FormKPSTransactionIDField,
                   FormKPSMerchantAccountNumberField>();
}

std::span<const STYLE_FIELDS> FooterTexts()
{
    static constexpr STYLE_FIELDS kTexts[] = {SUMMARY, MSG, STATICTEXTFOOTER};
    return std::span(kTexts).subspan(UsesExtendedTax() ? 0 : 1);
}

} // namespace SalesField
