/*
 * Runs the whole flow from an imprint id to designed copies of templates. Run downloads and parses
 * the design, fetches its pictures, lets the selection window supply the templates, finds free
 * names and has the customization controller make and change the copies inside one database
 * transaction. The style list is locked from the moment the window is done until Run returns,
 * which covers both naming and storing. A flag for each kind of form records that a designed copy
 * is the default, until the notice is cleared.
 */
#include "exchange/design/apply_design_command.h"

#include "core/tokenize.h"
#include "exchange/design/apply_design.h"
#include "exchange/design/design_download.h"
#include "exchange/design/design_status.h"
#include "exchange/design/design_xml_parser.h"
#include "exchange/design/entry_design.h"
#include "exchange/template_selection_window.h"
#include "host/base/files.h"
#include "host/base/messages.h"
#include "host/company/company_file.h"
#include "host/company/stored_values.h"
#include "host/windows/form_window.h"
#include "host/windows/progress.h"

#include <set>
#include <span>

namespace {

using NameSet = std::set<Util::TString, LessThanCompareFieldTypeMap>;

constexpr int kDesignAppliedWindow = 11300;

constexpr int kNotDownloadedMessage = 1021;
constexpr int kLockedMessage = 1022;
constexpr int kNotStoredMessage = 1023;
constexpr int kNotAppliedMessage = 1024;

constexpr std::string_view kCopyPrefix = "MyDesign";
constexpr int kFirstCopyNumber = 2;
// The loop stops before this number, so 999 is the last one tried.
constexpr int kCopyNumberLimit = 1000;

void AddFontIfMissing(const FieldDesignInfo& style, NameSet& missing)
{
    const Util::TString& family = style.fontFamily;
    // A family name longer than a LOGFONTA can hold is not looked up and so not reported. The set
    // keeps a font used by several fields from being listed twice.
    if (!family.empty() && family.size() <= LOGFONTA::kMaxFaceName && !IsFontInstalled({.faceName = family}))
        missing.insert(family);
}

NameSet CollectMissingDesignFonts(const DesignXMLParser& design)
{
    NameSet missing;
    AddFontIfMissing(design.GetGlobalDefaultLabel(), missing);
    AddFontIfMissing(design.GetGlobalDefaultData(), missing);
    for (const FieldDesignInfo& style : design.GetFieldInformationList())
        AddFontIfMissing(style, missing);
    return missing;
}

/// "A", "A and B", "A, B and C".
Util::TString ListInWords(const NameSet& names)
{
    Util::TString text;
    for (const Util::TString& name : names) {
        // Comparing addresses finds the last name, as the set's elements stay where they are. For
        // A, B and C the text grows as "A", "A, B", "A, B and C"; a single name gets no separator.
        if (!text.empty())
            text += &name == &*names.rbegin() ? " and " : ", ";
        text += name;
    }
    return text;
}

Result WriteApplyStatus(bool applied)
{
    return DBPreferences::SetCompanyDBPreference("FORMS_CUST_APPLYSTATUS", applied ? "T" : "F") ? kOk : kFailure;
}

/// The next name to try: "MyDesign Invoice" for "Invoice", then "MyDesign02 Invoice", which uses the number up.
Util::TString NextCopyName(const Util::TString& name, int& number)
{
    Util::TString next(kCopyPrefix);
    // A name that already has the prefix loses its first word and gets a number in its place:
    // "MyDesign02 Invoice" with number 3 becomes "MyDesign03 Invoice". The prefix itself
    // guarantees a first word for subspan to drop.
    if (name.starts_with(kCopyPrefix)) {
        next += Util::Format("%02d", number++);
        const std::vector<Util::TString> words = TokenizeString(name, " ");
        for (const Util::TString& word : std::span(words).subspan(1))
            next += ' ' + word;
    } else {
        next += ' ' + name;
    }
    // The cut takes the end of the name, whereas the number stands near the front, so long names
    // can still differ.
    return Util::TString(Util::CutToBytes(next, kMaxStyleNameLength));
}

void ShowFailure(Result status)
{
    switch (status) {
    case DesignStatus::kTemplateLocked:
    case DesignStatus::kListLocked:
        return VTErrorMsgO(kLockedMessage);
    case DesignStatus::kNoMemory:
    case DesignStatus::kTemplateUnreadable:
    case DesignStatus::kNotSaved:
    case DesignStatus::kNotCopied:
        return VTErrorMsgO(kNotStoredMessage);
    case DesignStatus::kNotApplicable:
        return VTErrorMsgO(kNotAppliedMessage);
    // Other codes bring up no message here; ReportFailure still logs them.
    default:
        return;
    }
}

Result ReportFailure(const char* what, Result status)
{
    ShowFailure(status);
    LogFormsMessage(Util::Format("%s, error code:  0x%08X", what, static_cast<unsigned>(status)));
    return status;
}

/// The first picture of the design that has no file, in words.
Util::TString MissingPicture(const DesignXMLParser& design)
{
    // An id without a file path marks a picture that the design wants but that did not arrive.
    // Pictures without an id are ignored, just as when the design is applied.
    if (!design.GetLogoID().empty() && design.GetLogoInfo().filePath.empty())
        return "the logo";
    for (const ImageInfo& image : design.GetImageInformationList())
        if (!image.imageId.empty() && image.filePath.empty())
            return "the picture " + Util::Quoted(image.name);
    return {};
}

long long DesignAppliedProc(FormWinTag*, FormEvent, FormObjTag*, short, long long, long long)
{
    return 0;
}

} // namespace

void applyDesignCallback(CFormStyle* style, void* design)
{
    // Wraps the one template in a list to use the same path as the real run. The result is
    // dropped, so a design that does not fit shows as a partly changed preview. The pointer must
    // be the DesignXMLParser that the window was given.
    const std::vector<CFormStyle*> templates{style};
    ApplyDesignToTemplates(&templates, static_cast<const DesignXMLParser*>(design));
}

ApplyDesignToTemplatesCommand::ApplyDesignToTemplatesCommand()
    : VTCommand("vtw:apply_design_to_templates", "Apply Design command", "No parameters")
{}

void ApplyDesignToTemplatesCommand::InitMod()
{
    VTCommands().Add(std::make_unique<ApplyDesignToTemplatesCommand>());
    SetShowDesignChangedMessage(false);
}

Result ApplyDesignToTemplatesCommand::Execute(const CArguments& arguments, const VTCommandMap*) const
{
    const Util::TString imprintId = arguments.GetString(m_imprintParameterName);
    const Util::TString formList = arguments.GetString(m_formListParameterName);
    // The host may pass its sign-in token; the design service does not ask for it.
    [[maybe_unused]] const Util::TString authToken = arguments.GetString(m_authTokenParameterName);
    // The result is not passed on, because Run has already shown or logged its failures.
    Run(imprintId, formList, Choice::ByUser);
    return kOk;
}

Result ApplyDesignToTemplatesCommand::Run(const Util::TString& imprintId, const Util::TString& formList, Choice choice,
                                          Outcome* outcome)
{
    LogFormsMessage("Begin Forms Customization Flow with ImprintID " + imprintId);
    DesignXMLParser design;
    design.SetImprintId(imprintId);
    if (!DownloadAndParseDesign(design, imprintId)) {
        VTErrorMsgO(kNotDownloadedMessage);
        return kFailure;
    }
    {
        // The inner block ends the wait cursor before the selection window opens.
        const WaitCursor waiting;
        // A picture that fails to arrive does not stop the flow here. It makes the design fail to
        // apply later, and MissingPicture then names it.
        DownloadAndSaveDesignImages(design);
    }
    Chosen chosen = ShowApplyDesignWindow(design, formList, choice);

    // Taken only after the window has closed, so the list is not held while the user is choosing.
    // It must come before the names are generated, so that a name found free is still free when
    // the copy is stored.
    const ListLockScope listLock(GetCustomStyleListPtr());
    if (!listLock.IsLocked())
        return ReportFailure("Failed to apply the design", DesignStatus::kListLocked);
    if (chosen.empty())
        return kOk;
    GenerateTemplateNames(chosen);
    std::vector<RecNumType> copies;
    if (const Result result = ApplyDesignToForms(design, chosen, copies); Failed(result)) {
        // The outcome is filled before the failure is reported. The copies still listed at this
        // point are those that the company file keeps.
        if (outcome) {
            outcome->missingPicture = MissingPicture(design);
            for (const RecNumType& records : copies)
                outcome->keptCopies.push_back(CCustomStyle(records.copy).GetName());
        }
        return ReportFailure("Failed to apply the design thru the controller", result);
    }
    // Success without a single copy means that nothing was designed, so it is reported as a design
    // that does not apply.
    if (copies.empty()) {
        VTErrorMsgO(kNotAppliedMessage);
        return DesignStatus::kNotApplicable;
    }

    if (choice == Choice::ByUser)
        FormWinCreate({.module = GetStyleInstance(),
                       .itemList = kDesignAppliedWindow,
                       .proc = DesignAppliedProc,
                       .bindings = {Bind::Link()}});
    return kOk;
}

bool ApplyDesignToTemplatesCommand::DownloadAndParseDesign(DesignXMLParser& design, const Util::TString& imprintId)
{
    const WaitCursor waiting;
    const Util::TString directory = Util::GetWorkingFilesDirectory();
    const Util::TString path = directory + "Design.xml";
    // The empty directory is tested first, so that nothing is downloaded to a bare "Design.xml" in
    // the current directory.
    if (directory.empty() ||
        !DownloadURLToFile(DesignDocumentAddress(imprintId), path, kMaxDesignDocumentSize, WrittenFile::Private)) {
        LogFormsMessage("Failed to download the design file.");
        return false;
    }
    design.SetXMLFilePath(path);
    if (design.Parse())
        return true;
    LogFormsMessage("Failed to parse the design file.");
    return false;
}

ApplyDesignToTemplatesCommand::Chosen
ApplyDesignToTemplatesCommand::ShowApplyDesignWindow(DesignXMLParser& design, const Util::TString& formList,
                                                     Choice choice)
{
    const Util::TString missingFonts = ListInWords(CollectMissingDesignFonts(design));
    // The window works on this list by reference. With DefaultTemplates it is built but not shown,
    // so the templates taken are those it puts here on construction.
    std::vector<RecNum> checked;
    TemplateSelectionWindow window(TemplateSelectionWindow::kApplyDesignList, checked, formList, applyDesignCallback,
                                   &design, missingFonts.empty() ? nullptr : &missingFonts);
    if (choice == Choice::ByUser)
        window.ShowWindow();
    const bool apply = choice == Choice::DefaultTemplates || window.ApplyWasClicked();
    // The preference only records the choice, so a failed write is logged and the flow goes on.
    if (Failed(WriteApplyStatus(apply)))
        LogFormsMessage("Failed to write the apply status in preference table.");

    Chosen chosen;
    if (apply)
        for (const RecNum recNum : checked)
            chosen.push_back({recNum});
    return chosen;
}

void ApplyDesignToTemplatesCommand::GenerateTemplateNames(Chosen& chosen)
{
    // Holds the names handed out in this run, which the company file cannot know yet. If "MyDesign
    // Invoice" exists and is chosen along with "Invoice", the latter gets "MyDesign02 Invoice";
    // the former finds that name taken and gets "MyDesign03 Invoice".
    NameSet given;
    for (TemplateDesignInfo& entry : chosen) {
        Util::TString name = CCustomStyle(entry.recNum).GetName();
        // Each round feeds the last name back in, so after the first round the prefix is there and
        // the number rises. If all numbers are used up, templateName stays empty.
        for (int number = kFirstCopyNumber; number < kCopyNumberLimit && entry.templateName.empty();) {
            name = NextCopyName(name, number);
            if (!CCustomStyle::Named(name).IsValid() && given.insert(name).second)
                entry.templateName = name;
        }
    }
}

Result ApplyDesignToTemplatesCommand::ApplyDesignToForms(const DesignXMLParser& design, const Chosen& chosen,
                                                         std::vector<RecNumType>& copies)
{
    const WaitCursor waiting;
    CFormCustomizationController controller(&design, &copies);
    // All templates are registered before the transaction opens, so an element that is refused
    // ends the run with nothing stored.
    for (const TemplateDesignInfo& entry : chosen)
        if (const Result result = controller.AddElementToStyleIDList({entry.recNum, entry.templateName});
            Failed(result))
            return result;

    // The copies are stored in several steps, of which a crash or a full disk must leave none. Only a design that does
    // not fit a template leaves the user the plain copies.
    DatabaseTransaction transaction;
    // When no transaction could be opened the controller is not started at all.
    const Result result = transaction.IsOpen() ? controller.ApplyNewDesignToVTForms() : DesignStatus::kNotSaved;
    if (Failed(result) && result != DesignStatus::kNotApplicable) {
        // Leaving without Commit gives up the copies, so the list must not name them to the
        // caller.
        copies.clear();
        return result;
    }
    if (!transaction.Commit()) {
        copies.clear();
        return DesignStatus::kNotSaved;
    }
    // Only a design that was applied raises the notice. With kNotApplicable the plain copies are
    // committed and stay in `copies`, and the failure is still returned so that Run can report
    // them.
    if (!Failed(result))
        SetShowDesignChangedMessage(copies);
    return result;
}

bool ApplyDesignToTemplatesCommand::IsFormThatHasTemplate(TViewType view)
{
    constexpr TViewType kViewsWithTemplates[] = {
        TViewType::Invoice,  TViewType::CashSale,        TViewType::CreditMemo, TViewType::PurchaseOrder,
        TViewType::Estimate, TViewType::StatementCharge, TViewType::SalesOrder, TViewType::BuildAssembly};
    return std::ranges::find(kViewsWithTemplates, view) != std::end(kViewsWithTemplates);
}

bool* ApplyDesignToTemplatesCommand::FlagOf(TViewType view)
{
    const auto kind = static_cast<std::size_t>(ConvertTViewTypeToCFType(view));
    // The array has one flag per kind up to BillPayment. A negative kind turns into a huge size_t
    // and so also gives null.
    return kind < kKindCount ? &m_maybeShowDesignChangedMessage[kind] : nullptr;
}

bool ApplyDesignToTemplatesCommand::MaybeShowDesignChangedMessage(TViewType view)
{
    // The list is checked first, and the flag is read without a null test, so each view listed
    // there must convert to a kind below kKindCount.
    return IsFormThatHasTemplate(view) && *FlagOf(view);
}

void ApplyDesignToTemplatesCommand::ClearShowDesignChangedMessage(TViewType view)
{
    if (bool* flag = FlagOf(view))
        *flag = false;
}

void ApplyDesignToTemplatesCommand::SetShowDesignChangedMessage(bool show)
{
    m_maybeShowDesignChangedMessage.fill(show);
}

void ApplyDesignToTemplatesCommand::SetShowDesignChangedMessage(const std::vector<RecNumType>& copies)
{
    for (const RecNumType& records : copies) {
        const TViewType view = ConvertCFTypeToTViewType(CCustomStyle(records.copy).GetStyleView());
        // A copy raises the flag only if it is the default template of its view. Flags of other
        // kinds are left as they are, so earlier notices stay pending.
        if (bool* flag = FlagOf(view); flag && ELStyleGetDefaultForView(view).GetRecNum() == records.copy)
            *flag = true;
    }
}
