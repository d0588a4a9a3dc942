#include "host/net/invoice_upload.h"

#include "host/base/log.h"
#include "host/base/messages.h"
#include "host/base/settings.h"
#include "host/company/stored_values.h"
#include "host/company/transaction.h"
#include "host/net/http.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <sstream>

namespace {

constexpr std::string_view kPendingKey = "PENDING_INVOICE_UPLOADS";

void StorePending(const std::vector<RecNum>& invoices)
{
    Util::TString text;
    for (const RecNum invoice : invoices)
        text += std::to_string(invoice) + ' ';
    if (!DBPreferences::SetCompanyDBPreference(kPendingKey, text))
        Log(LogLevel::Failure, "The list of invoices that wait for upload could not be stored.");
}

QJsonObject Describe(const CTransaction& invoice)
{
    const TargType& header = *invoice.GetTrans().GetTarget(0);
    const auto text = &QString::fromStdString;
    return {{"number", text(header.GetDocument())},
            {"customer", text(header.GetName().GetFullName())},
            {"date", text(header.GetDate().ToIsoString())},
            {"due", text(header.GetDueDate().ToIsoString())},
            {"total", text(header.GetAmount().ToString())},
            {"balance", text(invoice.GetTrans().GetTransBalance().ToString())}};
}

bool Post(const std::vector<RecNum>& invoices)
{
    HttpRequest request;
    request.url = RCFAccess::GetURLAddress("BillerDirect.Upload");
    request.headers = {"Content-Type: application/json"};
    request.confidential = true;
    if (request.url.empty())
        return false;

    QJsonArray body;
    for (const RecNum number : invoices)
        if (const auto invoice = CTransaction::Create(number))
            body.append(Describe(*invoice));
    return HttpPost(request, QJsonDocument(body).toJson().toStdString()).Succeeded();
}

} // namespace

bool CTransMessageDataHelper::NeedToUpload(const CTransaction& transaction)
{
    return transaction.IsPayableOnline() && !transaction.IsPending() && !transaction.IsVoid();
}

TransUploadList TransUploadList::Pending()
{
    TransUploadList list;
    std::istringstream stored(DBPreferences::GetCompanyDBPreference(kPendingKey));
    for (RecNum invoice = kNoRecord; stored >> invoice;)
        list.AddToUploadList(invoice);
    return list;
}

void TransUploadList::AddToUploadList(RecNum invoice)
{
    const auto place = std::lower_bound(m_Invoices.begin(), m_Invoices.end(), invoice);
    if (place == m_Invoices.end() || *place != invoice)
        m_Invoices.insert(place, invoice);
}

void TransUploadList::CreatePendingSynchMsgs() const
{
    TransUploadList all = Pending();
    for (const RecNum invoice : m_Invoices)
        all.AddToUploadList(invoice);
    StorePending(all.m_Invoices);
}

void DelayedUploadTransListMsg(TransUploadList invoices)
{
    const TransUploadList waiting = TransUploadList::Pending();
    for (const RecNum invoice : waiting.GetTransactions())
        invoices.AddToUploadList(invoice);
    if (Post(invoices.GetTransactions())) {
        StorePending({});
        return;
    }
    StorePending(invoices.GetTransactions());
    VTWarnMsgO("The invoices could not be sent to the online billing service. They will go with the next ones.");
}

bool PostPrintUploadForm::DoModal()
{
    return YesNoMsgO("Send Invoices Online", "Some of the printed invoices can be paid online. Send them to the online"
                                             " billing service too?");
}

void CSendError::HandleSaveInvoiceError(const LockReturnInfoType& answer)
{
    const Util::TString reason =
        answer.state == LockState::InUse ? answer.holder + " is working on it" : "it could not be saved";
    VTErrorMsgO("Nothing was printed: an invoice cannot go online, because " + reason + ".");
}

void HandleSendFormsPrintMarketing(int messageId, TViewType view, bool batch)
{
    Log(LogLevel::Note, Util::Format("Send-forms notice %d after printing %s of view %d", messageId,
                                     batch ? "a batch" : "a form", static_cast<int>(view)));
}
