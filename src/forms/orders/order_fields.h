// The fields that several kinds of order form have alike.
#pragma once

#include "forms/sales/sales_art_fields.h"

#include "core/fields/footer_fields.h"

namespace StampArt {

inline constexpr int kReceivedInFull = 1031;
inline constexpr int kClosed = 1033;
inline constexpr int kInvoicedInFull = 1048;

} // namespace StampArt

namespace OrderField {

/// The signature's footer row in a company without sales tax.
inline constexpr int kSignatureRow = 4;

inline constexpr FieldTraits kSignature{.id = SIGNATURE,
                                        .type = CF_DATA_TYPE::Label,
                                        .title = FieldTitle::Signature,
                                        .setupRow = {12672, 12674, 12673, 12675}};

} // namespace OrderField

/// A line to sign on, built with its footer row.
class FormSignatureField : public FieldOf<FormRightFixedFooterField, OrderField::kSignature>
{
public:
    /// What the field prints.
    static constexpr char kLine[] = "_____________________________________";

    explicit FormSignatureField(int row) : FieldOf(row) {}

    Util::TString GetSampleText() const override { return kLine; }
};

/// The stamp of a sales order or a build. Its own picture says "pending"; a sales order chooses another by its state.
using FormInvoicedInFullArtField = FormPendingArtField;

/// The stamp of a purchase order, which has no picture of its own.
using FormReceivedInFullArtField = FieldOf<FormFixedArtField, SalesField::kPendingArt>;
