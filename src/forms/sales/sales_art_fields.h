// The logo, the user's own texts and pictures, and the stamps of the sales forms.
#pragma once

#include "core/fields/free_fields.h"
#include "core/fields/header_fields.h"

/// The host's stamp pictures.
namespace StampArt {

inline constexpr int kPaid = 1038;
inline constexpr int kPaidAlternate = 1050;
inline constexpr int kVoid = 1085;
inline constexpr int kPending = 1045;
inline constexpr int kRefunded = 5107;
inline constexpr int kPastDue = 5263;

} // namespace StampArt

namespace SalesField {

inline constexpr FieldTraits kInvoiceLogo{
    .id = LOGO, .tab = FieldTab::kFormat, .setupRow = {.print = 12755}, .addable = false};
inline constexpr FieldTraits kInvoiceText{.id = TEXT};
inline constexpr FieldTraits kInvoiceImage{.id = IMAGE};
inline constexpr FieldTraits kPaidArt{.id = PAIDART};
inline constexpr FieldTraits kPendingArt{.id = PENDINGART};
inline constexpr FieldTraits kRefundedArt{.id = REFUNDEDART};
inline constexpr FieldTraits kPastDueArt{.id = PASTDUE, .printed = false};

} // namespace SalesField

/// A stamp with one picture.
template <int art>
class FormStampField : public FormFixedArtField
{
public:
    using FormFixedArtField::GetArt;

    HBITMAP GetArt() const override { return GetArt(art); }
};

/// The stamp of an invoice that is settled or void.
class FormPaidArtField : public FieldOf<FormStampField<StampArt::kPaid>, SalesField::kPaidArt>
{
public:
    /// The other look of the paid stamp, and the void stamp.
    HBITMAP GetArt2() const { return GetArt(StampArt::kPaidAlternate); }
    HBITMAP GetVoidArt() const { return GetArt(StampArt::kVoid); }
};

using FormInvoiceLogoField = FieldOf<FormLogoField, SalesField::kInvoiceLogo>;
using FormInvoiceTextField = FieldOf<FormTextField, SalesField::kInvoiceText>;
using FormInvoiceImageField = FieldOf<FormImageField, SalesField::kInvoiceImage>;
using FormPendingArtField = FieldOf<FormStampField<StampArt::kPending>, SalesField::kPendingArt>;
using FormRefundedArtField = FieldOf<FormStampField<StampArt::kRefunded>, SalesField::kRefundedArt>;
using FormPastDueArtField = FieldOf<FormStampField<StampArt::kPastDue>, SalesField::kPastDueArt>;
