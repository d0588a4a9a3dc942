#pragma once

#include <cstdint>

namespace VtEnumerations {

/// The kinds of form that have templates.
enum class CustomFormType : std::int16_t {
    Invoice = 0,
    CreditMemo = 1,
    CashSale = 2,
    PurchaseOrder = 3,
    Statement = 4,
    Estimate = 5,
    SalesOrder = 6,
    BuildAssembly = 7,
    PaymentReceipt = 8,
    BillPayment = 9,
    None = 32767
};

} // namespace VtEnumerations

using VtEnumerations::CustomFormType;

/// Bits that say on whose behalf a list element is opened.
using FeatureType = std::uint32_t;

constexpr FeatureType kDefaultFeature = 1;
/// The application acts by itself, not at a user's request.
constexpr FeatureType kInternalFeature = 2;
constexpr FeatureType kTemplateFeature = 32;
