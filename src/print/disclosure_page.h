// The texts of the page that follows the receipt of a card or electronic payment.
#pragma once

#include "host/base/text.h"

#include <optional>

class CTransaction;
class TargType;

/// The entries of the host's list of disclosure texts.
enum class DisclosureText {
    Legal = 1,
    TransactionId = 2,
    TransactionDate = 3,
    CustomerName = 4,
    TotalAmount = 5,
    NoFees = 6,
    Authorization = 7
};

/// One of the page's fixed texts.
const Util::TString& LoadDisclosureText(DisclosureText text);

/// The page's line with the amount of a transaction's target 0, without its sign.
Util::TString DisclosureTotal(const TargType& header);

/// The id under which the merchant service knows a payment; nothing unless it is electronic or has card data.
std::optional<Util::TString> MerchantTransactionId(const CTransaction& payment);
