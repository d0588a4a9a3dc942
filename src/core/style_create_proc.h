#pragma once

#include "core/form_style.h"
#include "core/style_registry.h"

#include <span>

/// The create procedure of the form kind `Style`, for StyleProcRegister.
template <class Style>
CFormStyle* CreateStyleProc(StyleMsgType message, void* object, FeatureType feature)
{
    switch (message) {
    case StyleMsgType::Create:
        return new Style(static_cast<CCustomStyle*>(object), feature);
    case StyleMsgType::Destroy:
        // The object may be of another kind than this procedure's; the destructor is virtual.
        delete static_cast<CFormStyle*>(object);
        break;
    }
    return nullptr;
}

/// The create procedures of this library's form kinds, which StyleInitMod registers.
CFormStyle* InvoiceStyleCreateProc(StyleMsgType message, void* object, FeatureType feature);
CFormStyle* CashSaleStyleCreateProc(StyleMsgType message, void* object, FeatureType feature);
CFormStyle* CreditMemoStyleCreateProc(StyleMsgType message, void* object, FeatureType feature);
CFormStyle* PurchaseOrderStyleCreateProc(StyleMsgType message, void* object, FeatureType feature);
CFormStyle* StatementStyleCreateProc(StyleMsgType message, void* object, FeatureType feature);
CFormStyle* SalesOrderStyleCreateProc(StyleMsgType message, void* object, FeatureType feature);
CFormStyle* BuildStyleCreateProc(StyleMsgType message, void* object, FeatureType feature);
CFormStyle* PaymentReceiptStyleCreateProc(StyleMsgType message, void* object, FeatureType feature);
CFormStyle* BillPaymentStyleCreateProc(StyleMsgType message, void* object, FeatureType feature);

/// A form kind of this library and its create procedure.
struct OwnStyleKind
{
    StyleCreateProc procedure;
    CustomFormType kind;
};

/// This library's form kinds, in the order in which StyleInitMod registers them.
std::span<const OwnStyleKind> OwnStyleKinds();
