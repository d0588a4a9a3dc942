// What the switches of company features have in common.
#pragma once

#include "core/form_style.h"
#include "core/style_errors.h"

/// The transaction forms that some switches pass over, or keep to.
namespace ScreenForm {
constexpr int kPurchaseOrder = 2600;
constexpr int kSalesOrder = 30000;
constexpr int kEstimate = 401;
} // namespace ScreenForm

/// Stores the template under the name that it was read by, and reports when that fails.
inline bool WriteBack(CFormStyle& style)
{
    const bool written = style.m_Write(style.m_GetStyleName());
    if (!written)
        ReportStyleError(StyleError::NotSaved);
    return written;
}

/// Gives the column the order of the anchor column, which moves one on.
inline void PlaceBeforeAnchor(FormColumnField& column, FormColumnField& anchor)
{
    // An anchor without a place still has to come last when the orders are collapsed.
    constexpr short kBehindAll = 32766;
    column.SetOrder(anchor.GetOrder() != 0 ? anchor.GetOrder() : kBehindAll);
    anchor.SetOrder(static_cast<short>(column.GetOrder() + 1));
}
