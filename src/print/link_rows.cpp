/*
 * Prints the rows under an invoice's lines that lead to a web page: the payment link, the online
 * billing text and the e-invoicing link. Preferences and the transaction decide whether a row
 * applies, and TableRows then prints the text and answers what became of it. For the billing and
 * e-invoicing rows a refusal is reported as false, while a row that does not apply counts as
 * success. The e-invoicing address arrives in a file in the temporary folder, which is deleted
 * once it was looked at.
 */
#include "print/link_rows.h"

#include "core/gfx_functions.h"
#include "host/base/command_map.h"
#include "host/base/log.h"
#include "host/base/resources.h"
#include "host/base/settings.h"
#include "host/company/preferences.h"
#include "host/company/transaction.h"
#include "host/net/http.h"
#include "host/net/online_payment.h"
#include "print/table_rows.h"

namespace {

constexpr int kPaymentLinkTexts = 14580;
constexpr int kPaymentLinkCaption = 1;

constexpr int kEInvoicingTexts = 14570;
constexpr int kEInvoicingFirstLine = 1;
constexpr int kEInvoicingSecondLine = 3;
constexpr int kEInvoicingFileName = 6;
constexpr std::uintmax_t kMaxUrlFileSize = 8192;

bool IsEInvoice(const TEditTag& edit, SourceContext source)
{
    // These tests come before the command and log nothing, so a company without the preference
    // leaves no trace here.
    if (PrefGetPrefHandle()->GetUseMultiCurrency() || !IsXn4pPreferenceOn())
        return false;
    if (!VTCommands().Command("vtw:XN4PIsOn")) {
        Log(LogLevel::Note, "XN4P is turned off, Style", source);
        return false;
    }
    Log(LogLevel::Note, "XN4P is turned on, Style", source);
    const bool invoice = edit.GetView() == TViewType::Invoice;
    Log(LogLevel::Note, invoice ? "XN4P: transaction is an invoice" : "XN4P: transaction is not an invoice", source);
    return invoice;
}

/// Deletes the file and answers the web address that it held, if it held one.
Util::TString TakeUrlFile(const std::filesystem::path& path, SourceContext source)
{
    std::error_code error;
    // symlink_status does not follow links, so a link is no regular file: it is deleted unread and
    // logged as unreadable. A failed status query counts as no file.
    const auto status = std::filesystem::symlink_status(path, error);
    if (!std::filesystem::exists(status))
        return {};
    const auto content = std::filesystem::is_regular_file(status) ? ReadWholeFile(path, kMaxUrlFileSize) : std::nullopt;
    // Deleted before the content is judged, so that an old or unusable address does not end up on
    // the next invoice.
    Util::VTDeleteFile(path);
    if (!content) {
        Log(LogLevel::HardFailure, "XN4P: Unable to read XN4P URL from file", source);
        return {};
    }
    const std::string_view url = Util::Trim(TextOfBuffer(*content));
    return IsWebAddress(url) ? Util::TString(url) : Util::TString();
}

} // namespace

bool IsPaymentLinkFeatureOn()
{
    return XSellOPL::IsOPLFeatureEnabled() && !IsVTOBDeluxeEnabled();
}

bool TableEndsWithPaymentLink(const TEditTag& edit)
{
    // Null when there is no transaction or it is not an invoice; the tests below rely on that.
    const auto* invoice = dynamic_cast<const CInvoice*>(edit.transaction);
    return invoice && PrefGetPrefHandle()->GetIncludeOplLinkOnInvoices() && IsPaymentLinkFeatureOn() &&
           invoice->IsPayableOnline() && !invoice->IsSettled();
}

const Util::TString& PaymentLinkCaption()
{
    return HostString(kPaymentLinkTexts, kPaymentLinkCaption);
}

Util::TString PaymentLinkOf(const CTransaction& invoice, bool pdf)
{
    Util::TString link = XSellOPL::GetOPLToken(invoice, pdf);
    return link.empty() ? RCFAccess::GetURLAddress("OPL.GenericLandingPage") : link;
}

void PrintPaymentLinkRows(TableRows& rows, LinkInPdf inPdf)
{
    // The rows below the lines ask for the link of paper, whatever the job's output.
    const Util::TString link = PaymentLinkOf(*rows.Edit().transaction, false);
    if (link.empty())
        return;
    rows.PrintText(PaymentLinkCaption(), TableRows::Role::Heading);
    // An address that was refused or came out empty gets no link in the PDF.
    if (rows.PrintText(link) == TableRows::Outcome::Printed && inPdf == LinkInPdf::Written)
        GfxWriteUrlToPdf(link);
}

void CFormStyle::InsertOPLLink(TEditTag* edit, CUSTOM_FORM_INFO& info, PrintJobNumber job)
{
    if (!edit || !TableEndsWithPaymentLink(*edit))
        return;
    TableRows rows(*this, *edit, info, job);
    PrintPaymentLinkRows(rows, LinkInPdf::Left);
}

bool PrintOnlineBillingRows(TableRows& rows, SourceContext source)
{
    if (!rows.Edit().transaction->IsPayableOnline() || !IsBillerDirectPayEnabled())
        return true;
    Util::TString message;
    Util::TString url;
    // Both are looked up before either is judged, so the log can tell a missing setting from a
    // failed read. If one is not set and the other fails, "not set" wins.
    const BillingLookup messageLookup = GetOnlinePaymentURLMessage(message);
    const BillingLookup urlLookup = GetOnlinePaymentURL(url);
    if (messageLookup != BillingLookup::Found || urlLookup != BillingLookup::Found) {
        const bool notSet = messageLookup == BillingLookup::NotSet || urlLookup == BillingLookup::NotSet;
        Log(LogLevel::Failure,
            notSet ? "Billing URL, Message, or both, are not set." : "Error retrieving billing URL from company file",
            source);
        // True, because no row was refused: missing billing data does not stop the table.
        return true;
    }
    // A refused message keeps the address from being printed.
    return rows.PrintText('\n' + message, TableRows::Role::Heading) != TableRows::Outcome::Refused &&
           rows.PrintText(url) != TableRows::Outcome::Refused;
}

bool IsXn4pPreferenceOn()
{
    return GetVTConstrictorManager().GetValue("IsXn4pPreferenceOn");
}

bool PrintEInvoicingRow(TableRows& rows, SourceContext source)
{
    return PrintEInvoicingLink(rows, source) != TableRows::Outcome::Refused;
}

TableRows::Outcome PrintEInvoicingLink(TableRows& rows, SourceContext source)
{
    // Checked before the file is touched, so a transaction that is no e-invoice leaves a waiting
    // address in place.
    if (!IsEInvoice(rows.Edit(), source))
        return TableRows::Outcome::Empty;
    const Util::TString folder = GetTempPathA();
    if (folder.empty()) {
        Log(LogLevel::HardFailure, "XN4P: Could not get temporary path", source);
        return TableRows::Outcome::Empty;
    }
    // Joined without a separator, so the folder has to end with one.
    const Util::TString url = TakeUrlFile(folder + HostString(kEInvoicingTexts, kEInvoicingFileName), source);
    if (url.empty()) {
        Log(LogLevel::Note, "XN4P: Text file did not contain XN4P URL", source);
        return TableRows::Outcome::Empty;
    }

    // The two lines go in one call, so one outcome covers both.
    const TableRows::Outcome outcome = rows.PrintText(HostString(kEInvoicingTexts, kEInvoicingFirstLine) + '\n' +
                                                      HostString(kEInvoicingTexts, kEInvoicingSecondLine));
    // The address goes into the PDF once the row was handed over, whatever the engine answered.
    if (outcome != TableRows::Outcome::Empty) {
        GfxWriteUrlToPdf(url);
        Log(LogLevel::Note, "XN4P: Wrote XN4P URL to PDF", source);
    }
    return outcome;
}
