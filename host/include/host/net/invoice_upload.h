#pragma once

#include "host/company/locks.h"
#include "host/company/views.h"

#include <vector>

class CTransaction;

// Sending printed invoices to the online billing service, whose address is BillerDirect.Upload in the remote settings.

namespace CTransMessageDataHelper {

/// Whether the billing service should have the transaction: it is payable online, and neither pending nor void.
bool NeedToUpload(const CTransaction& transaction);

} // namespace CTransMessageDataHelper

/// Invoices that are to go online.
class TransUploadList
{
public:
    /// The invoices that wait in the company file.
    static TransUploadList Pending();

    /// Adds a stored invoice, unless the list has it.
    void AddToUploadList(RecNum invoice);
    const std::vector<RecNum>& GetTransactions() const { return m_Invoices; }
    std::size_t GetTxnCount() const { return m_Invoices.size(); }

    /// Lets the invoices wait in the company file for the next upload.
    void CreatePendingSynchMsgs() const;

private:
    /// Ascending.
    std::vector<RecNum> m_Invoices;
};

/// Posts the invoices, and those that wait, to the service; when that fails they all wait.
void DelayedUploadTransListMsg(TransUploadList invoices);

namespace PostPrintUploadForm {

/// Asks whether the invoices that were just printed shall go online too.
bool DoModal();

} // namespace PostPrintUploadForm

namespace CSendError {

/// Tells the user that an invoice could not be saved before it went online.
void HandleSaveInvoiceError(const LockReturnInfoType& answer);

} // namespace CSendError

/// The moment to tell the user that forms can be sent as well as printed; this host only logs it.
void HandleSendFormsPrintMarketing(int messageId, TViewType view, bool batch);
