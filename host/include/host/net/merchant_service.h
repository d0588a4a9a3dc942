#pragma once

#include "host/base/text.h"
#include "host/company/list_element.h"
#include "host/printing/print_types.h"

#include <filesystem>
#include <functional>

class CTransaction;

namespace CreditCardPayment {

/// Whether the company takes card and electronic payments through the merchant service.
bool UserHasKPS();

} // namespace CreditCardPayment

/// What a receipt is for.
enum class TRANSACTION_TYPE { Payment = 2 };

enum class ReceiptUploadResult { NoAddress = 0, Failed = 1, Done = 2 };

namespace CCPaymentReceiptUpload {

/// Posts a receipt to the remote settings' address Payments.ReceiptUpload, with the arguments "type" and "id", and
/// removes the file once it has arrived. Without an address nothing is sent.
ReceiptUploadResult UploadPDF(const std::filesystem::path& path, TRANSACTION_TYPE type, std::string_view transactionId);

} // namespace CCPaymentReceiptUpload

/// A transaction on its way to somebody outside the company.
class CTransactionMessage
{
public:
    /// Prints a stored transaction through the application's own print command for that type of document.
    using Printer = std::function<void(RecNum transaction, DOC_TYPE type)>;

    /// The message that carries this transaction.
    static CTransactionMessage Create(const CTransaction& transaction);
    /// Sets how messages print themselves, and gives back how they did.
    static Printer SetPrinter(Printer printer);

    /// The record number of the transaction that the message carries.
    RecNum GetMasterRecordNumber() const { return m_Transaction; }
    /// Prints the transaction; nothing without a printer.
    void Print(DOC_TYPE type) const;

private:
    explicit CTransactionMessage(RecNum transaction) : m_Transaction(transaction) {}

    RecNum m_Transaction;
};
