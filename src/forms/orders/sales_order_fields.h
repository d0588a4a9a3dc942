// The fields of a sales order. Most are the sales fields, with their places on its own transaction form.
#pragma once

#include "forms/orders/order_fields.h"
#include "forms/sales/sales_fields.h"

namespace SalesOrderField {

/// Whether the company picks orders in its warehouse, and whether it takes prepayments.
bool UsesPickWorkflow();
bool UsesPrepayments();
/// Empty when the company tracks neither.
Util::TString SerialLotNumberTitle();
Util::TString LinkedPOTitle();

inline constexpr FieldTraits kTitle{.title = FieldTitle::SalesOrder, .screen = {30006}};
inline constexpr FieldTraits kDate{.screen = {30007}};
inline constexpr FieldTraits kInvNum{.title = FieldTitle::SONumber, .screen = {30009}};
inline constexpr FieldTraits kBillTo{.title = FieldTitle::NameAddress, .screen = {30013}};
inline constexpr FieldTraits kShipTo{.screen = {30068}, .shown = true, .printed = true};
inline constexpr FieldTraits kPONum{.screen = {30042}};
inline constexpr FieldTraits kTerms{.screen = {30044}, .shown = false, .printed = false};
inline constexpr FieldTraits kDueDate{.screen = {30046}};
inline constexpr FieldTraits kRep{.screen = {30048}};
inline constexpr FieldTraits kShipDate{.screen = {30050}};
inline constexpr FieldTraits kShipVia{.screen = {30052}};
inline constexpr FieldTraits kFOB{.screen = {30054}};
inline constexpr FieldTraits kJob{.screen = {30011}};
inline constexpr FieldTraits kOther1{.screen = {30056}};

inline constexpr FieldTraits kItem{.screen = {0}, .printed = true};
inline constexpr FieldTraits kDesc{.screen = {1}};
inline constexpr FieldTraits kClass{.screen = {7}};
inline constexpr FieldTraits kOther2{.screen = {8}};
inline constexpr FieldTraits kQty{.title = FieldTitle::Ordered, .screen = {9}};
inline constexpr FieldTraits kOther3{.screen = {10}};
inline constexpr FieldTraits kRate{.title = FieldTitle::SalesOrderRate, .screen = {11}};
inline constexpr FieldTraits kAmount{.screen = {12}};
inline constexpr FieldTraits kTaxCode{.screen = {13}};
inline constexpr FieldTraits kUnitOfMeasure{.screen = {17}};
inline constexpr FieldTraits kInventorySite{.screen = {28}};
inline constexpr FieldTraits kSerialLotNumber{.title = SerialLotNumberTitle, .screen = {29}};
inline constexpr FieldTraits kRSB{.screen = {30}};
inline constexpr FieldTraits kVendor{.screen = {36}};

inline constexpr FieldTraits kInvoicedQty{.id = INVOICEDQTY,
                                          .type = CF_DATA_TYPE::Quantity,
                                          .title = FieldTitle::InvoicedQuantity,
                                          .screen = {14},
                                          .setupRow = {15822, 15821, 15820, 15819, 15818}};
inline constexpr FieldTraits kBackorder{.screen = {16}, .tab = FieldTab::kColumns};
// These two are for paper only, and borrow the back-order column's number.
inline constexpr FieldTraits kQtyPicked{.id = QTYPICKED,
                                        .type = CF_DATA_TYPE::Quantity,
                                        .title = FieldTitle::QuantityPicked,
                                        .screen = kBackorder.screen,
                                        .setupRow = {15817, 15816, 15815, 15814, 15813}};
inline constexpr FieldTraits kToPickQty{.id = TOPICKQTY,
                                        .type = CF_DATA_TYPE::Quantity,
                                        .title = FieldTitle::ToPick,
                                        .screen = kBackorder.screen,
                                        .setupRow = {15828, 15829, 15830, 15832, 15831}};
inline constexpr FieldTraits kPickedQuantity{.id = PICKEDQTY,
                                             .type = CF_DATA_TYPE::Quantity,
                                             .title = FieldTitle::PickedQuantity,
                                             .screen = {32},
                                             .setupRow = {15862, 15863, 15864, 15866, 15865},
                                             .width = 13,
                                             .shown = UsesPickWorkflow};
inline constexpr FieldTraits kPickedStatus{.id = PICKEDSTATUS,
                                           .type = CF_DATA_TYPE::Text,
                                           .title = FieldTitle::PickedStatus,
                                           .screen = {33},
                                           .setupRow = {15867, 15868, 15869, 15871, 15870},
                                           .width = 13,
                                           .shown = UsesPickWorkflow};
inline constexpr FieldTraits kItemPONumber{.id = ITEMPONUMBER,
                                           .type = CF_DATA_TYPE::Text,
                                           .title = LinkedPOTitle,
                                           .screen = {35},
                                           .setupRow = {19066, 19067, 19068, 19070, 19069},
                                           .width = 10,
                                           .shown = true};

inline constexpr FieldTraits kTotal{.screen = {13}};
inline constexpr FieldTraits kWithPrepayments{.addable = UsesPrepayments};

} // namespace SalesOrderField

using FormSalesOrderTitleField = FieldOf<FormTitleField, SalesOrderField::kTitle>;
using FormSalesOrderDateField = FieldOf<FormDateField, SalesOrderField::kDate>;
using FormSalesOrderInvNumField = FieldOf<FormInvNumField, SalesOrderField::kInvNum>;
using FormSalesOrderBillToField = FieldOf<FormBillToField, SalesOrderField::kBillTo>;
using FormSalesOrderShipToField = FieldOf<FormShipToField, SalesOrderField::kShipTo>;
using FormSalesOrderPONumField = FieldOf<FormPONumField, SalesOrderField::kPONum>;
using FormSalesOrderTermsField = FieldOf<FormTermsField, SalesOrderField::kTerms>;
using FormSalesOrderDueDateField = FieldOf<FormDueDateField, SalesOrderField::kDueDate>;
using FormSalesOrderRepField = FieldOf<FormRepField, SalesOrderField::kRep>;
using FormSalesOrderShipDateField = FieldOf<FormShipDateField, SalesOrderField::kShipDate>;
using FormSalesOrderShipViaField = FieldOf<FormShipViaField, SalesOrderField::kShipVia>;
using FormSalesOrderFOBField = FieldOf<FormFOBField, SalesOrderField::kFOB>;
using FormSalesOrderJobField = FieldOf<FormJobField, SalesOrderField::kJob>;
using FormSalesOrderOther1Field = FieldOf<FormOther1Field, SalesOrderField::kOther1>;

using FormSalesOrderItemField = FieldOf<FormItemField, SalesOrderField::kItem>;
using FormSalesOrderDescField = FieldOf<FormDescField, SalesOrderField::kDesc>;
using FormSalesOrderClassField = FieldOf<FormClassField, SalesOrderField::kClass>;
using FormSalesOrderOther2Field = FieldOf<FormOther2Field, SalesOrderField::kOther2>;
using FormSalesOrderQtyField = FieldOf<FormQtyField, SalesOrderField::kQty>;
using FormSalesOrderOther3Field = FieldOf<FormOther3Field, SalesOrderField::kOther3>;
using FormSalesOrderRateField = FieldOf<FormRateField, SalesOrderField::kRate>;
using FormSalesOrderAmountField = FieldOf<FormAmountField, SalesOrderField::kAmount>;
using FormSalesOrderTaxCodeField = FieldOf<FormTaxCodeField, SalesOrderField::kTaxCode>;
using FormSOUnitMeasureField = FieldOf<FormUnitOfMeasureField, SalesOrderField::kUnitOfMeasure>;
using FormSOInventorySiteField = FieldOf<FormInventorySiteField, SalesOrderField::kInventorySite>;
using FormSalesOrderSerialLotNumberField = FieldOf<FormSalesSerialLotNumberField, SalesOrderField::kSerialLotNumber>;
using FormSORSBField = FieldOf<FormRSBField, SalesOrderField::kRSB>;
using FormSalesOrderVendorField = FieldOf<FormVendorField, SalesOrderField::kVendor>;
using FormInvoicedQtyField = FieldOf<FormColumnField, SalesOrderField::kInvoicedQty>;
using FormSalesOrderBackorderField = FieldOf<FormBackorderField, SalesOrderField::kBackorder>;
using FormQtyPickedField = FieldOf<FormColumnField, SalesOrderField::kQtyPicked>;
using FormToPickQtyField = FieldOf<FormColumnField, SalesOrderField::kToPickQty>;
using FormSOPickedQuantityField = FieldOf<FormColumnField, SalesOrderField::kPickedQuantity>;
using FormSOPickedStatusField = FieldOf<FormColumnField, SalesOrderField::kPickedStatus>;
using FormSalesOrderItemPONumberField = FieldOf<FormColumnField, SalesOrderField::kItemPONumber>;

using FormSalesOrderMsgField = FormMsgField;
using FormSalesOrderTotalField = FieldOf<FormTotalField, SalesOrderField::kTotal>;
using FormSOPrePaymentsField = FieldOf<FormPrePaymentsField, SalesOrderField::kWithPrepayments>;
using FormSOBalanceDueField = FieldOf<FormBalanceDueField, SalesOrderField::kWithPrepayments>;
using FormSalesOrderSignatureField = FormSignatureField;

/// The box of a customer's custom field; `number` counts from 0.
class FormSalesOrderCustomBoxField : public FormCustomBoxField
{
public:
    explicit FormSalesOrderCustomBoxField(int number);
};

/// The column of an item's custom field; `number` counts from 0.
class FormSalesOrderCustomColumnField : public FormCustomColumnField
{
public:
    explicit FormSalesOrderCustomColumnField(int number);
};
