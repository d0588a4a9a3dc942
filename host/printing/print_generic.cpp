#include "host/printing/print_generic.h"

#include "host/base/log.h"
#include "host/base/messages.h"
#include "host/base/resources.h"
#include "host/company/small_lists.h"
#include "host/company/transaction.h"
#include "host/printing/print_approval.h"
#include "printing/engine_answers.h"
#include "printing/print_jobs.h"
#include "printing/printers.h"

namespace {

constexpr int kPrintTitles = 1550;

CF_FIELD EntryOf(const PrintGenericResType& record, Util::TString label = {})
{
    CF_FORMAT format = record.formatNumber & FieldFormat::kDecimalsMask;
    for (std::size_t bit = 0; bit < record.formatFlags.size(); ++bit)
        format |= record.formatFlags[bit] ? FieldFormat::kEmphasized << bit : 0;

    return {.tag = record.tag,
            .x = record.x * kUnitsPerSixteenth,
            .y = record.y * kUnitsPerSixteenth,
            .width = record.width * kUnitsPerSixteenth,
            .height = record.height * kUnitsPerSixteenth,
            .hJust = record.hJust,
            .vJust = record.vJust,
            .dataType = record.dataType,
            .pages = static_cast<CF_PAGES>(record.pages),
            .font = record.font,
            .format = format,
            .border = static_cast<CF_BORDER>(record.border),
            .label = std::move(label)};
}

void ReportMisfit(RunningJob& job)
{
    constexpr std::string_view kText = "The form does not fit on the page. Choose larger paper, print fewer fields in "
                                       "the footer, or move the fields in the Layout Designer.";
    Log(LogLevel::Failure, kText);
    const bool attended =
        job.GetTarget() == RunningJob::Target::Paper || job.GetTarget() == RunningJob::Target::Preview;
    // Every form of a batch may have the same template.
    if (attended && job.CountMisfit() == 1)
        VTWarnMsgO(kText);
}

} // namespace

void PrintSetupJobInfo(DOC_INFO& document, int titleId)
{
    document.title = titleId != 0 ? HostString(kPrintTitles, titleId) : Util::TString();
}

PR_VAL ZoritBalToPrintBalWithCurrencyFormatting(const BalType& value, const CCurrency& currency, bool withSign)
{
    const CurrencyFormat& format = currency.GetForeignCurrencyFormat();
    return {.value = value,
            .currencySign = withSign ? format.symbol : Util::TString(),
            .currencyDecimals = format.decimals};
}

bool PrintGeneric::GetShadingPossible() const
{
    return false;
}

bool PrintGeneric::GetShadingDesired() const
{
    return m_ShadingDesired;
}

void PrintGeneric::SetShadingDesired(bool desired)
{
    m_ShadingDesired = desired;
}

const char* PrintGeneric::GetReportTypeAndNumber(int& number) const
{
    number = 0;
    return "PrintGeneric";
}

void PrintGeneric::ResizeForm(PrintResource&, PrintJobNumber) {}

int PrintGeneric::BuildFieldDataToPrintEFE(PrintData& result, void*)
{
    result.clear();
    return 0;
}

bool PrintGeneric::BuildFieldDataToExportToEFE()
{
    return false;
}

bool PrintGeneric::IsToPrint(const PrintGenericResType&)
{
    return true;
}

std::optional<PrintResource> PrintGeneric::ReadPrintResource()
{
    const PrintResource* stored = FindPrintResource(m_PrintResInstance, m_PrintResID);
    return stored ? std::optional(*stored) : std::nullopt;
}

bool PrintGeneric::RegisterForm(PrintJobNumber job, PR_REG_ERR_TYPE& error, TEditTag* edit)
{
    error = PR_REG_ERR_TYPE::Failed;
    RunningJob* running = PrintJobs::Instance().Find(job);
    if (!running)
        return false;
    running->Unregister();
    std::optional<PrintResource> resource = ReadPrintResource();
    if (!resource)
        return false;

    CUSTOM_FORM form = LayOutForm(*resource, job, edit);
    ProcessForm(form, *resource, job);
    if (!running->Register(std::move(form))) {
        error = PR_REG_ERR_TYPE::DoesNotFit;
        ReportMisfit(*running);
        return false;
    }
    if (const auto& scripted = ScriptedAnswers().registration) {
        if (const std::optional<PR_REG_ERR_TYPE> refusal = scripted(edit)) {
            running->Unregister();
            error = *refusal;
            if (error == PR_REG_ERR_TYPE::DoesNotFit)
                ReportMisfit(*running);
            return false;
        }
    }
    error = PR_REG_ERR_TYPE::None;
    return true;
}

CUSTOM_FORM PrintGeneric::LayOutForm(PrintResource& resource, PrintJobNumber job, TEditTag* edit)
{
    ResizeForm(resource, job);
    CUSTOM_FORM form;
    InitializeDescriptor(form);
    BuildFieldRegInfo(form, resource, edit);
    BuildTableRegInfo(form, resource, edit);
    return form;
}

void PrintGeneric::InitializeDescriptor(CUSTOM_FORM& form)
{
    form = {.paper = GetPrinterPage(m_PrinterType).extent};
}

void PrintGeneric::BuildFieldRegInfo(CUSTOM_FORM& form, const PrintResource& resource, TEditTag* edit)
{
    form.fields.reserve(2 * resource.size());
    for (const PrintResourcePair& pair : resource) {
        if (pair.data.role != PrintRole::Field || !IsToPrint(pair.data))
            continue;
        if (pair.label.role == PrintRole::LabelPrints)
            AddPrinterField(form, pair.label, GetLabelString(pair.label, edit));
        if (pair.data.dataType != CF_DATA_TYPE::None)
            AddPrinterField(form, pair.data, {});
    }
}

bool PrintGeneric::AddPrinterField(CUSTOM_FORM& form, const PrintGenericResType& record, Util::TString label)
{
    CustomizeFieldFormat(form.fields.emplace_back(EntryOf(record, std::move(label))));
    return true;
}

void PrintGeneric::CustomizeFieldFormat(CF_FIELD&) {}

void PrintGeneric::BuildTableRegInfo(CUSTOM_FORM& form, const PrintResource& resource, TEditTag* edit)
{
    CF_TABLE& table = form.table;
    for (const PrintResourcePair& pair : resource) {
        if (pair.IsTableArea()) {
            const CF_FIELD area = EntryOf(pair.data);
            table = {area.x, area.y, area.width, area.height, area.border, std::move(table.columns)};
        } else if (pair.data.role == PrintRole::Column && IsToPrint(pair.data)) {
            table.columns.push_back({EntryOf(pair.label, GetLabelString(pair.label, edit)), EntryOf(pair.data)});
        }
    }
    for (CF_COLUMN& column : table.columns)
        column.data.height = table.height;
}

void PrintGeneric::ProcessForm(CUSTOM_FORM&, const PrintResource&, PrintJobNumber) {}

PrintJobNumber PrintGeneric::StartCustomPrintJob(DOC_INFO& document, bool preview, DoRegisterFlagTag mode,
                                                 bool& registered, PR_REG_ERR_TYPE& error, TEditTag* edit,
                                                 const ThumbNailParams* thumbnail)
{
    registered = false;
    error = PR_REG_ERR_TYPE::None;
    const bool intoDevice = mode == DoRegisterFlagTag::IntoDevice;
    if (intoDevice ? !thumbnail : GenericPrintApproval(this).ApproveAll().Failed())
        return kNoJob;

    if (const auto& scripted = ScriptedAnswers().start) {
        if (const std::optional<PrintJobNumber> answer = scripted(document, preview); answer && !IsRunningJob(*answer))
            return *answer;
    }
    PrintJobs& jobs = PrintJobs::Instance();
    // A transaction's form goes to a file named as its Save as PDF names it.
    const Util::TString fileName = edit && edit->transaction
                                       ? NameOfTransaction(edit->GetView(), edit->transaction->GetDocNumber())
                                       : document.title;
    const PrintJobNumber job = jobs.Start(document, fileName, m_PrinterType, preview, intoDevice ? thumbnail : nullptr);
    try {
        if (IsRunningJob(job) && mode != DoRegisterFlagTag::Caller)
            registered = RegisterForm(job, error, edit);
    } catch (...) {
        // The caller never learns the number, so nobody else could end the job.
        jobs.End(job, false);
        throw;
    }
    return job;
}

bool PrintGeneric::PrintJob(const DOC_INFO& document, void* userData, PrintJobNumber job)
{
    DOC_INFO kept = document;
    return PrintJob(kept, userData, job);
}

bool PrintGeneric::PrintJob(DOC_INFO& document, void* userData, PrintJobNumber job)
{
    RunningJob* running = PrintJobs::Instance().Find(job);
    if (const auto& scripted = ScriptedAnswers().print; running && scripted && !scripted(document))
        return false;
    return running && running->Print(*this, document, userData, job);
}

JOB_END_TYPE PrintGeneric::EndCustomPrintJob(PrintJobNumber job, bool printed, JOB_REPORT* report)
{
    // A spooler takes a job whole or not at all, so there is no document to have stopped at.
    JOB_REPORT ownReport;
    const JOB_END_TYPE end = PrintJobs::Instance().End(job, printed);
    const auto& scripted = ScriptedAnswers().end;
    const JOB_END_TYPE answer = scripted ? scripted(end, ownReport) : end;
    if (report)
        *report = std::move(ownReport);
    return answer;
}

bool PrintGeneric::AddDataToPrint(PrintData& data, PrintTag tag, PrintValue value)
{
    data.push_back({tag, std::move(value)});
    return true;
}
