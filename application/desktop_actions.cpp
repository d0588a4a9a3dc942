/*
 * Ties the commands of the main window to the code that carries them out. DesktopActions hands out
 * a constant table in which an entry pairs a command number with a test and a function, both
 * taking the current selection. The functions rely on what their test has checked, such as a valid
 * transaction or template, so the test has to come first. They share no state, and failures that
 * they find themselves are thrown as exceptions with a text for the user. A function that returns
 * a template names the one to select afterwards.
 */
#include "desktop_actions.h"

#include "application/desktop.h"
#include "application/payment_printing.h"
#include "application/pdf_export.h"
#include "application/statement_window.h"
#include "application/template_files.h"
#include "application/template_sets.h"
#include "application/transaction_form_ids.h"
#include "core/form_style.h"
#include "core/style_registry.h"
#include "customize/customization.h"
#include "exchange/design/apply_design_command.h"
#include "exchange/upload/upload_templates.h"
#include "host/application/access.h"
#include "host/application/template_windows.h"
#include "host/base/command_map.h"
#include "host/base/messages.h"
#include "host/base/resources.h"
#include "host/company/ledger.h"
#include "host/company/transaction.h"
#include "host/printing/forms_list.h"
#include "host/printing/pdf_support.h"
#include "host/windows/choosers.h"
#include "host/windows/dialog.h"
#include "print/transaction_template.h"

namespace {

using Selection = const DesktopSelection&;

// The values are the numbers of the strings under kMainWindow, counted from 1, so JsonFiles is
// string 10. A name put in the middle shifts those after it, and the resource has to shift with
// them.
enum class DesktopText {
    NotRead = 1,
    NotWritten,
    NoDefault,
    SaveAsPdf,
    Export,
    Import,
    Json,
    PdfFiles,
    TemplateFiles,
    JsonFiles
};

const Util::TString& TextOf(DesktopText text)
{
    return HostString(kMainWindow, static_cast<int>(text));
}

// As this never returns, callers can use a pointer straight after the check that calls it.
[[noreturn]] void Fail(DesktopText text)
{
    throw std::runtime_error(TextOf(text));
}

std::optional<std::string> AskWhereToSave(HWND owner, DesktopText title, DesktopText files, std::string name,
                                          const std::string& extension)
{
    // A document number or template name may hold a slash, which a path would take for a directory
    // separator.
    StripChars(name, '/');
    // The extension serves twice: ".pdf" gives the filter "*.pdf" and ends the proposed name.
    return DoFileSaveDlg({owner, TextOf(title), TextOf(files), "*" + extension, name + extension});
}

// ---- When an action applies ----

bool Always(Selection)
{
    return true;
}

bool IsPayment(Selection s)
{
    return s.kind == CustomFormType::PaymentReceipt || s.kind == CustomFormType::BillPayment;
}

bool HasForms(Selection s)
{
    return s.kind != CustomFormType::Statement;
}

// A selected record is not enough: statements are turned away here too, as they are printed
// through their own window.
bool OnTransaction(Selection s)
{
    return s.transaction != kNoRecord && HasForms(s);
}

bool OnScreenForm(Selection s)
{
    return OnTransaction(s) && HasScreenForm(s.kind);
}

bool OnPurchaseOrder(Selection s)
{
    return OnTransaction(s) && s.kind == CustomFormType::PurchaseOrder;
}

bool OnTemplate(Selection s)
{
    return s.style.IsValid();
}

// The permission is asked for only once a template is known to be selected.
bool MayCustomize(Selection s)
{
    return OnTemplate(s) && ListPermissionAvailable(EdListType::CustomStyle, ListAction::Customize);
}

// ---- Transactions ----

void Open(Selection s)
{
    if (!OpenTransactionForm(s.transaction))
        Fail(DesktopText::NotRead);
}

// Preview and printing share one body; the flag is a template parameter so that each variant is a
// plain function that the table can point to.
template <bool preview>
void Print(Selection s)
{
    if (IsPayment(s)) {
        // The preview function takes a list, so the single payment is passed as a list of one,
        // together with its view.
        preview ? PrintPaymentForms({{{s.transaction, ConvertCFTypeToTViewType(s.kind)}}}, {}, true)
                : PrintPaymentForm(s.transaction);
        return;
    }
    const auto transaction = CTransaction::Create(s.transaction);
    // An unreadable transaction leaves the style null as well, so the one check below covers both
    // failures.
    const StylePtr style = transaction ? ReadFormStyle(*transaction) : nullptr;
    if (!style)
        Fail(DesktopText::NotRead);
    // The transaction loses its mark as still to be printed only when PrintForm answers true;
    // otherwise it stays due for the next batch.
    if (style->PrintForm(nullptr, transaction->GetTEditHandle(), preview))
        SetTransactionToBePrinted(s.transaction, false);
}

void SavePdf(Selection s)
{
    const auto transaction = CTransaction::Create(s.transaction);
    // Checked before the dialog opens, so that nobody picks a file for a transaction that cannot
    // be read.
    if (!transaction)
        Fail(DesktopText::NotRead);
    if (const auto file = AskWherePdfGoes(s.window, transaction->GetView(), transaction->GetDocNumber())) {
        // The empty style lets the transaction print through its own template. ExportPdf throws on
        // failure, so the message below appears only for a finished file.
        ExportPdf({s.kind, std::span(&s.transaction, 1), {}, *file});
        TellWherePdfWasSaved(*file);
    }
}

// Makes a style from the kind alone, not from the selected template. The batch commands need it
// for the kind's printing methods and title.
StylePtr PrintingStyle(Selection s)
{
    StylePtr style = MakeStyle(s.kind, nullptr);
    if (!style)
        Fail(DesktopText::NotRead);
    return style;
}

void PrintBatch(Selection s)
{
    const TViewType view = ConvertCFTypeToTViewType(s.kind);
    // Payments are picked in a window of their own and never reach the forms list below.
    if (IsPayment(s))
        return ShowPrintPaymentsWindow(s.window, view);
    FOTxlTag forms = ListFormsToBePrinted(view);
    const StylePtr style = PrintingStyle(s);
    style->PrintFormsList(&forms, kNoFormsSelectedMessage, style->m_GetTitleID());
}

void PrintReceiveList(Selection s)
{
    const StylePtr style = PrintingStyle(s);
    style->PrintBulkReceiveListPOs(std::span(&s.transaction, 1), style->m_GetTitleID());
}

// ---- Templates ----

StylePtr Read(Selection s)
{
    // Callers dereference the result at once, so a template that cannot be read has to end in an
    // exception here, never in a null pointer.
    StylePtr style = ReadStyle(s.style);
    if (!style)
        Fail(DesktopText::NotRead);
    return style;
}

// The entry is a reference parameter, so it must name an object with static storage. Each entry
// point thereby becomes a separate function without captures.
template <const std::string_view& entry>
CCustomStyle Customize(Selection s)
{
    // Starts as the selected template, which therefore stays selected when the process names no
    // other.
    CCustomStyle endedWith = s.style;
    FormsCustomizationProcess(Util::TString(entry), s.style, s.window, endedWith);
    return endedWith;
}

/// The list of templates, from which the user comes back to the desktop whichever way it is closed.
CCustomStyle ManageTemplates(Selection s)
{
    CCustomStyle chosen = s.style;
    if (SelectStyleWindow(s.window, s.kind, chosen) == SelectStyleControl::kDownload)
        ELLaunchTemplatesPage();
    return chosen;
}

void MakeDefault(Selection s)
{
    // Defaults are kept for each view, hence the conversion from the form kind.
    if (!ELStyleSetDefaultForView(ConvertCFTypeToTViewType(s.kind), s.style))
        Fail(DesktopText::NoDefault);
}

void Export(Selection s)
{
    if (const auto file =
            AskWhereToSave(s.window, DesktopText::Export, DesktopText::TemplateFiles, s.style.GetName(), ".des"))
        ExportTemplate(s.style, *file);
}

void Import(Selection s)
{
    // Both spellings of the extension are listed because file names can be case-sensitive.
    if (const auto file = DoFileOpenDlg(
            {s.window, TextOf(DesktopText::Import), TextOf(DesktopText::TemplateFiles), "*.des *.DES", {}}))
        ImportTemplate(*file);
}

void ExportJson(Selection s)
{
    Util::TString name = s.style.GetName();
    const auto file = AskWhereToSave(s.window, DesktopText::Json, DesktopText::JsonFiles, name, ".json");
    if (!file)
        return;
    // The template is read and converted before WriteWholeFile is entered, so one that cannot be
    // read leaves the chosen file untouched.
    if (const WriteOutcome written = WriteWholeFile(*file, Read(s)->ExportTemplateToJSON(name)); !written)
        throw std::runtime_error(WhyNotWritten(written));
}

// Asks for one text. Run fills m_Imprint through the binding, and Ask looks at it only after the
// OK button.
class ImprintDialog final : public CFormIF
{
public:
    /// The design's identifier; empty when the user gave none.
    Util::TString Ask(HWND parent)
    {
        const bool accepted =
            Run(GetVTWinInstance(), kImprintWindow, parent, {Bind::LongText(&m_Imprint)}) == FormButton::kOk;
        // Cancelling and typing only blanks both give an empty text, so the caller needs a single
        // test.
        return accepted ? Util::TString(Util::Trim(m_Imprint)) : "";
    }

private:
    Util::TString m_Imprint;
};

void ApplyDesign(Selection s)
{
    if (const Util::TString imprint = ImprintDialog().Ask(s.window); !imprint.empty())
        ApplyDesignToTemplatesCommand::Run(imprint, "Invoice", ApplyDesignToTemplatesCommand::Choice::ByUser);
}

void Upload(Selection)
{
    // The user has been shown what it holds afterwards.
    Util::TString error;
    UploadTemplates(nullptr, {}, error);
}

using namespace DesktopCommand;

// clang-format off
constexpr DesktopAction kActions[] = {
    {kOpen,             OnScreenForm,    Open},
    {kPreview,          OnTransaction,   Print<true>},
    {kPrint,            OnTransaction,   Print<false>},
    {kSaveAsPdf,        OnTransaction,   SavePdf},
    {kPrintBatch,       HasForms,        PrintBatch},
    {kPrintReceiveList, OnPurchaseOrder, PrintReceiveList},
    {kStatements,       Always,          [](Selection s) { ShowStatementWindow(s.window, s.style.GetRecNum()); }},

    {kCustomize,        MayCustomize,    Customize<CustomizeEntry::kHeader>},
    {kDesigner,         MayCustomize,    Customize<CustomizeEntry::kLayoutDesigner>},
    {kManage,           MayCustomize,    ManageTemplates},
    {kSetUp,            MayCustomize,    [](Selection s) { Read(s)->m_Setup(s.window); }},
    {kMakeDefault,      OnTemplate,      MakeDefault},
    {kExport,           OnTemplate,      Export},
    {kImport,           Always,          Import},
    {kExportJson,       OnTemplate,      ExportJson},
    {kApplyDesign,      Always,          ApplyDesign},
    {kUpload,           Always,          Upload},

    {kNonprofitSet,     Always,          [](Selection) { AddTemplateSet("nonprofit", false); }},
    {kProfessionalSet,  Always,          [](Selection) { AddTemplateSet("professional", false); }},
    {kRetailSet,        Always,          [](Selection) { AddTemplateSet("retail", false); }},
    {kWholesaleSet,     Always,          [](Selection) { AddTemplateSet("wholesale", false); }},
    {kEntryLevelSet,    Always,          [](Selection) { AddTemplateSet("lumastep", false); }},
    {kWarehouseSet,     Always,          [](Selection) { AddTemplateSet("warehouse", false); }},

    {kCompanyInfo,      Always,          [](Selection) { ExecuteCommand(CCommandAndArgs("vtw:company_info")); }},
    {kPreferences,      Always,          [](Selection s) { ShowPreferencesWindow(s.window); }},
};
// clang-format on

} // namespace

// The span points into a constant array with static storage and stays valid for the whole run.
std::span<const DesktopAction> DesktopActions()
{
    return kActions;
}

std::optional<std::string> AskWherePdfGoes(HWND owner, TViewType view, const Util::TString& number)
{
    return AskWhereToSave(owner, DesktopText::SaveAsPdf, DesktopText::PdfFiles, NameOfTransaction(view, number),
                          ".pdf");
}
