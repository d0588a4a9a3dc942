#include "host/net/merchant_service.h"

#include "host/base/files.h"
#include "host/base/log.h"
#include "host/base/settings.h"
#include "host/company/preferences.h"
#include "host/company/transaction.h"
#include "host/net/http.h"

#include <utility>

namespace {

constexpr std::uintmax_t kMaxReceiptSize = 32 << 20;

CTransactionMessage::Printer& MessagePrinter()
{
    static CTransactionMessage::Printer printer;
    return printer;
}

ReceiptUploadResult ReportFailure(std::string_view reason)
{
    Log(LogLevel::Failure, "The receipt was not uploaded: " + Util::TString(reason));
    return ReceiptUploadResult::Failed;
}

} // namespace

bool CreditCardPayment::UserHasKPS()
{
    return PrefGetPrefHandle()->Values().merchantService;
}

ReceiptUploadResult CCPaymentReceiptUpload::UploadPDF(const std::filesystem::path& path, TRANSACTION_TYPE type,
                                                      std::string_view transactionId)
{
    const Util::TString address = RCFAccess::GetURLAddress("Payments.ReceiptUpload");
    if (address.empty())
        return ReceiptUploadResult::NoAddress;
    const std::optional<std::string> receipt = ReadWholeFile(path, kMaxReceiptSize);
    if (!receipt)
        return ReportFailure("its file cannot be read");

    HttpRequest request;
    request.url = address + (address.find('?') == Util::TString::npos ? '?' : '&') +
                  "type=" + std::to_string(static_cast<int>(type)) + "&id=" + PercentEncode(transactionId);
    request.headers = {"Content-Type: application/pdf"};
    request.confidential = true;
    const HttpAnswer answer = HttpPost(request, *receipt);
    if (!answer.Succeeded())
        return ReportFailure(answer.error.empty() ? "status " + std::to_string(answer.status) : answer.error);

    Util::VTDeleteFile(path);
    return ReceiptUploadResult::Done;
}

CTransactionMessage CTransactionMessage::Create(const CTransaction& transaction)
{
    return CTransactionMessage(transaction.GetRecNum());
}

CTransactionMessage::Printer CTransactionMessage::SetPrinter(Printer printer)
{
    return std::exchange(MessagePrinter(), std::move(printer));
}

void CTransactionMessage::Print(DOC_TYPE type) const
{
    if (MessagePrinter())
        MessagePrinter()(m_Transaction, type);
}
