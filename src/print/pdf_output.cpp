/*
 * Prints a transaction into a PDF file, either one that the user names in a dialog or a receipt in
 * a new folder of its own, and passes receipts on for upload. Both ways open a PdfOutputScope, set
 * the output file, print, and then ask the engine for the PDF's own result, since the print's
 * result alone does not show that a PDF was made. SaveAsPDF reports a failed print to the user
 * itself, while CreatePDFFile logs it and answers a code.
 */
#include "print/pdf_output.h"

#include "core/gfx_functions.h"
#include "core/usage_events.h"
#include "host/base/log.h"
#include "host/base/messages.h"
#include "host/base/settings.h"
#include "host/company/transaction.h"
#include "host/net/merchant_service.h"
#include "host/printing/pdf_support.h"
#include "host/windows/form_window.h"
#include "host/windows/progress.h"
#include "print/print_scopes.h"

#include <cerrno>

namespace {

namespace PdfMessage {
constexpr int kCannotStartToSend = 16015;
constexpr int kCannotStartToSave = 16016;
constexpr int kFailedWithTroubleshoot = 16019;
constexpr int kFailed = 16020;
constexpr int kTroubleshootAnswer = 1;
constexpr std::string_view kFailureHelp = "HAP_PDF_GENERATION_FAILED_GENERIC";
} // namespace PdfMessage

/// Not a failure code: the PDF's own result decides.
constexpr Result kTransactionNotRead = 388;
constexpr std::size_t kMaxIdInFileName = 100;

/// Why no repair is offered; empty when one is.
std::string_view ReasonAgainstRepair()
{
    // The switch counts as set for exactly "1"; another value, or none, does not rule out the
    // repair.
    if (FindSetting(IniFile::Remote, "PrintRepair", "PrintPDFRepairKillSwitch") == "1")
        return "Vantrel Print PDF repair is not enabled. Troubleshoot option disabled";
    if (!Util::IsProcessRunningWithAdminPrivileges())
        return "Vantrel not running in admin mode. Troubleshoot option disabled";
    return {};
}

void ReportFailedPdf(Result result)
{
    // An unsupported paper size gets its own message and no offer of repair.
    if (result == kPaperSizeNotSupported) {
        Log(LogLevel::Failure, "GFX: Error occured during pdf generation - W_PAPERSIZENOTSUPPORTED");
        VTWarnMsgO3(kPaperSizeNotSupportedMessage);
        return;
    }
    Log(LogLevel::Failure, "GFX: Error occured during pdf generation");
    // An empty reason means that repair may be offered; otherwise the text goes to the usage
    // events and the user sees the general message.
    if (const std::string_view reason = ReasonAgainstRepair(); !reason.empty()) {
        SendUsageText(UsageEvent::kPdfRepair, reason);
        VTActionMessageWithHelpO(PdfMessage::kFailed, PdfMessage::kFailureHelp);
        return;
    }
    SendUsageText(UsageEvent::kPdfRepair, "Vantrel Running with Elevated Permission. Troubleshoot option enabled");
    if (VTActionMessageWithHelpO(PdfMessage::kFailedWithTroubleshoot, PdfMessage::kFailureHelp) ==
        PdfMessage::kTroubleshootAnswer) {
        SendUsageText(UsageEvent::kPdfRepair, "User clicked on Troubleshoot. Running PrintPDF Repair");
        Util::RepairPrintPDF();
    }
}

Util::TString ReceiptFileName(std::string_view transactionId)
{
    // The id comes from outside, and must not lead out of the receipt's folder.
    Util::TString id(transactionId);
    // Letters, digits, '-' and '_' stay: "../A-12" becomes "A-12", which gives the file
    // "OnlinePayment_A-12.pdf". An id with none of these gives "OnlinePayment_.pdf".
    std::erase_if(id, [](char c) {
        return !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_');
    });
    return "OnlinePayment_" + id.substr(0, kMaxIdInFileName) + ".pdf";
}

Result PrintReceipt(const CTransactionMessage& message, DOC_TYPE docType)
{
    if (docType == DOC_TYPE::PaymentReceipt) {
        // This print is the upload's own, and must not start another.
        CFormStyle::SetUploadReqest(false);
        // A guard, so that the request is on again even when Print throws.
        const ScopeExit uploadAgain([] { CFormStyle::SetUploadReqest(true); });
        message.Print(docType);
        // Says only that Print returned; CreatePDFFile learns from GfxGetPdfResult whether a PDF
        // was made.
        return kOk;
    }
    const auto transaction = CTransaction::Create(message.GetMasterRecordNumber());
    if (!transaction) {
        Log(LogLevel::Failure,
            Util::Format("Unable to read transaction record number %d.", message.GetMasterRecordNumber()));
        return kTransactionNotRead;
    }
    return CFormStyle::Print1Transaction(transaction.get(), docType, GFX_JOBEND_DIALOG_TYPE::SingleForm,
                                         CFormStyle::PrintOutputType::Paper);
}

bool CreateReceiptFolder(const Util::TString& folder)
{
    std::error_code error;
    // create_directory also answers false, without an error, when the folder exists, so true means
    // that this call made it.
    if (std::filesystem::create_directory(folder, error))
        return true;
    Log(LogLevel::Note,
        Util::Format("CFormStyle: Trying for Temp folder access as Not able to create GUID folder with error %d",
                     error.value()));
    if (!FileSystem::GiveFullAccessToTempFolder()) {
        Log(LogLevel::Failure,
            "CFormStyle: No permission to temp folder and unable to create GUID folder " + folder + " ");
        return false;
    }
    if (std::filesystem::create_directory(folder, error))
        return true;
    Log(LogLevel::Failure,
        Util::Format("CFormStyle: Unable to create GUID folder %s with error: %d ", folder.c_str(), error.value()));
    return false;
}

} // namespace

bool SaveAsPDF(CTransaction* transaction, HWND owner, DOC_TYPE docType, GFX_JOBEND_DIALOG_TYPE jobEndDialog)
{
    GlueFSSpecTag file;
    if (!DoSaveAsPDFFileDialog(file, owner))
        return false;
    UpdateAllVTWindows();
    const WaitCursor waiting;

    // Opened before the output file is set and held until the function returns, so the print and
    // the query of its result fall inside it.
    const PdfOutputScope pdf;
    if (!pdf.IsReady()) {
        Log(LogLevel::Failure, "GFX: Error occured during pdf generation - HAP_PDF_DRIVER_INIT_FAILED_FOR_SAVE");
        VTActionMessageWithHelpO(PdfMessage::kCannotStartToSave, "HAP_PDF_DRIVER_INIT_FAILED_FOR_SAVE");
        return false;
    }
    GfxSetPdfOutputFile(file);
    const Result result =
        CFormStyle::Print1Transaction(transaction, docType, jobEndDialog, CFormStyle::PrintOutputType::PDF);
    // Both have to agree: a print that answers kOk can still leave a failed PDF. ReportFailedPdf
    // then gets kOk and takes the general path.
    if (result == kOk && GfxGetPdfResult())
        return true;
    ReportFailedPdf(result);
    return false;
}

Result CFormStyle::CreatePDFFile(DOC_TYPE docType, Util::TString& path, Util::TString& fileName,
                                 std::string_view transactionId, CTransactionMessage* message)
{
    if (!Util::Ops::Verify(message != nullptr, "message != NULL"))
        return kMissingArgument;
    const PdfOutputScope pdf;
    if (!pdf.IsReady()) {
        VTActionMessageWithHelpO(PdfMessage::kCannotStartToSend, "HAP_PDF_DRIVER_INIT_FAILED_FOR_SEND");
        return kPdfGenerationFailed;
    }
    fileName = ReceiptFileName(transactionId);
    Util::TString target = fileName;
    if (!GetTempUniqueFilePath(target))
        return kPdfFolderNotCreated;
    // Set before printing, so the caller has the path even when a later step fails; fileName is
    // set earlier still.
    path = target;
    GfxSetPdfOutputFile(path);

    const Result result = PrintReceipt(*message, docType);
    const bool written = GfxGetPdfResult();
    if (Failed(result) || !written) {
        Log(LogLevel::Failure,
            Util::Format("MTL_RECEIPTS_P2 : PDF Generation failed. PrintTransaction %s. The last PDF job %s. "
                         "GetLastError returns %d",
                         Failed(result) ? "failed" : "succeeded", written ? "succeeded" : "failed", errno));
        // Keeps the paper size apart for the caller; the other failures of this step become one
        // code.
        return result == kPaperSizeNotSupported ? result : kPdfGenerationFailed;
    }
    if (!GFileExists(path)) {
        Log(LogLevel::Trace, "\nPDF file Status incorrect. filePath: " + path + "\n");
        return kPdfGenerationFailed;
    }
    // Can be kTransactionNotRead as well as kOk, since that code does not count as failed.
    return result;
}

bool CFormStyle::GetTempUniqueFilePath(Util::TString& path)
{
    // Exceptions derived from std::exception become a plain false for the caller.
    try {
        const Util::TString base = Util::GetWorkingFilesDirectory();
        const Util::TString folder = base + "VTDT_Payments_" + Util::CreateUuid();
        if (base.empty() || !CreateReceiptFolder(folder))
            return false;
        // Assigned after the folder was made, so a failure to make it leaves the bare file name in
        // path.
        path = folder + '/' + path;
        return true;
    } catch (const std::exception&) {
        Log(LogLevel::Failure, "CFormStyle: Error: Issue while setting up the output path with the unique GUID dir ");
        return false;
    }
}

int CFormStyle::UploadCustomerReceipt(const Util::TString& path, int transactionType,
                                      const Util::TString& transactionId)
{
    // The caller's number has to be a TRANSACTION_TYPE value; the upload's answer goes back as a
    // plain int.
    return static_cast<int>(
        CCPaymentReceiptUpload::UploadPDF(path, static_cast<TRANSACTION_TYPE>(transactionType), transactionId));
}
