// The fields that a purchase order has of its own, or words in its own way.
#pragma once

#include "forms/orders/order_fields.h"
#include "forms/sales/sales_fields.h"

namespace PurchaseOrderField {

/// Whether the company receives orders through its warehouse.
bool UsesReceiveWorkflow();

/// The title of the first or second of the header boxes that the user gives a meaning.
template <char digit>
Util::TString OtherTitle()
{
    // The digit is a template argument so that each title is a plain function without parameters,
    // which a constant trait can hold. The prefix is loaded when the title is asked for, and '1'
    // is then appended to it for the first box.
    return LoadFieldTitle(FieldTitle::OtherPrefix) + digit;
}

// These two set nothing but the usage flags, so one constant can serve several unrelated fields:
// kUnused turns off terms, serial numbers and site alike.
inline constexpr FieldTraits kUsed{.shown = true, .printed = true};
inline constexpr FieldTraits kUnused{.shown = false, .printed = false};

inline constexpr FieldTraits kTitle{.title = FieldTitle::PurchaseOrder};
inline constexpr FieldTraits kInvNum{.title = FieldTitle::PONumber};
inline constexpr FieldTraits kBillTo{.title = FieldTitle::Vendor};
// The first box is built on the common form's PO number field and the second on that form's first
// free box, so the digit in the title does not match the field underneath. The first also starts
// out neither shown nor printed.
inline constexpr FieldTraits kOther1{.title = OtherTitle<'1'>, .shown = false, .printed = false};
inline constexpr FieldTraits kOther2{.title = OtherTitle<'2'>};
inline constexpr FieldTraits kShipDate{.title = FieldTitle::Expected};
inline constexpr FieldTraits kMsg{.title = FieldTitle::VendorMessage};

// Gives no id, type or title, because it adapts FormBackorderField rather than the plain column
// field that the next three build on.
inline constexpr FieldTraits kBackorder{.screen = {30}, .tab = FieldTab::kColumns};
// FormColumnField is a general column, so the traits must supply the id, type and title
// themselves. The shown trait is a function, not a value, because the answer depends on a company
// preference that cannot be known when the constant is built.
inline constexpr FieldTraits kReceived{.id = RECEIVEDQTY,
                                       .type = CF_DATA_TYPE::Quantity,
                                       .title = FieldTitle::Received,
                                       .screen = {12},
                                       .setupRow = {12782, 12781, 12780, 12779, 12778},
                                       .shown = UsesReceiveWorkflow};
// The screen default follows the receive workflow, as for the received quantity. The customization
// page allows this column no printing and no order, so its setup row is there but disabled.
inline constexpr FieldTraits kReceivedStatus{.id = RECEIVEDSTATUS,
                                             .type = CF_DATA_TYPE::Text,
                                             .title = FieldTitle::ReceivedStatus,
                                             .screen = {50},
                                             .setupRow = {12793, 12792, 12791, 12790, 12789},
                                             .shown = UsesReceiveWorkflow};
// Has no shown trait of its own. Whether the column appears on a saved order's form is decided by
// ShowReceipts, from the enhanced receiving preference.
inline constexpr FieldTraits kBilled{.id = BILLEDQTY,
                                     .type = CF_DATA_TYPE::Quantity,
                                     .title = FieldTitle::QuantityOnBills,
                                     .screen = {46},
                                     .setupRow = {12788, 12787, 12786, 12785, 12784}};

} // namespace PurchaseOrderField

using FormPOTitleField = FieldOf<FormTitleField, PurchaseOrderField::kTitle>;
using FormPOInvNumField = FieldOf<FormInvNumField, PurchaseOrderField::kInvNum>;
using FormPOBillToField = FieldOf<FormBillToField, PurchaseOrderField::kBillTo>;
using FormPOShipToField = FieldOf<FormShipToField, PurchaseOrderField::kUsed>;
using FormPOOther1Field = FieldOf<FormPONumField, PurchaseOrderField::kOther1>;
using FormPOOther2Field = FieldOf<FormOther1Field, PurchaseOrderField::kOther2>;
using FormPOTermsField = FieldOf<FormTermsField, PurchaseOrderField::kUnused>;
using FormPOShipDateField = FieldOf<FormShipDateField, PurchaseOrderField::kShipDate>;
using FormPOMsgField = FieldOf<FormMsgField, PurchaseOrderField::kMsg>;

using FormPOItemField = FieldOf<FormItemField, PurchaseOrderField::kUsed>;
using FormPOSerialLotNumberField = FieldOf<FormSerialLotNumberField, PurchaseOrderField::kUnused>;
using FormPurchaseOrderInventorySiteField = FieldOf<FormInventorySiteField, PurchaseOrderField::kUnused>;
using FormPOBackorderField = FieldOf<FormBackorderField, PurchaseOrderField::kBackorder>;
using FormPOReceivedField = FieldOf<FormColumnField, PurchaseOrderField::kReceived>;
using FormPOReceivedStatusField = FieldOf<FormColumnField, PurchaseOrderField::kReceivedStatus>;
using FormPOBilledField = FieldOf<FormColumnField, PurchaseOrderField::kBilled>;
