#include "forms/orders/sales_order_fields.h"

#include "host/company/preferences.h"

namespace SalesOrderField {

bool UsesPickWorkflow()
{
    return PrefGetPrefHandle()->IsPickWorkflowEnabled();
}

bool UsesPrepayments()
{
    return PrefGetPrefHandle()->GetPrePaymentEnabled("PREPAYMENT_ALL");
}

Util::TString SerialLotNumberTitle()
{
    return SalesField::TracksSerialOrLotNumbers() ? SalesField::SerialLotNumberTitle() : Util::TString();
}

Util::TString LinkedPOTitle()
{
    return "Linked PO";
}

} // namespace SalesOrderField

FormSalesOrderCustomBoxField::FormSalesOrderCustomBoxField(int number)
    : FormCustomBoxField(number, CustomFieldRow::Customer)
{
    constexpr std::array kControls{30028, 30030, 30032, 30034, 30036, 30038, 30040, 30084, 30086, 30088, 30090, 30092};
    FormCustomBoxField::Describe({.screen = {kControls.at(number)}});
}

FormSalesOrderCustomColumnField::FormSalesOrderCustomColumnField(int number) : FormCustomColumnField(number)
{
    constexpr std::array kScreenColumns{2, 3, 4, 5, 6, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
    FormCustomColumnField::Describe({.screen = {kScreenColumns.at(number)}});
}
