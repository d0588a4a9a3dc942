#pragma once

#include "host/base/handles.h"
#include "host/printing/print_resource.h"
#include "host/printing/print_types.h"
#include "host/printing/print_values.h"

#include <string_view>

struct TEditTag;

/// What the print engine logs when it refuses a form that does not fit its paper.
inline constexpr std::string_view kFormRefusedForItsPaperLog = "A form that does not fit its paper was refused.";

/// What a print job is about.
struct DOC_INFO
{
    /// The id of every job that prints forms.
    static constexpr int kFormsJobId = 1001;

    DOC_TYPE docType = DOC_TYPE::None;
    /// This run follows Print in the preview.
    bool printFromPreview = false;
    /// The preview offers no Print, as nothing would follow it.
    bool previewOnly = false;
    GFX_JOBEND_DIALOG_TYPE jobEndDialog = GFX_JOBEND_DIALOG_TYPE::None;
    bool shadingPossible = false;
    /// Shade every second row. The user can change it in the print dialog.
    bool shadingDesired = false;
    int jobId = 0;
    std::int16_t subDocType = 0;
    Util::TString title;
    /// 0 leaves the number to the printer.
    std::uint16_t copies = 0;
    /// The form is sent online as well.
    bool lightningBolt = false;
};

/// Gives the job the title with this number among the application's print titles; none for 0.
void PrintSetupJobInfo(DOC_INFO& document, int titleId);

/// What the engine tells about a job that has ended.
struct JOB_REPORT
{
    /// The number of the first document that did not come out; empty when none is known.
    Util::TString stopDocument;
};

/// Where a job draws its first page, scaled to fit.
struct ThumbNailParams
{
    HDC dc = nullptr;
    RECT area;
};

/// The base of whatever prints a form. The engine lays the form out and fills it by calling the virtual operations,
/// whose order is an interface. A job belongs to its number, not to the object that started it.
class PrintGeneric
{
public:
    virtual ~PrintGeneric() = default;

    /// Whether every second row can be shaded; false here.
    virtual bool GetShadingPossible() const;
    /// Whether the user wants it.
    virtual bool GetShadingDesired() const;
    virtual void SetShadingDesired(bool desired);
    /// The name of the kind of report, and its number.
    virtual const char* GetReportTypeAndNumber(int& number) const;
    /// Fits the records to the page; nothing here.
    virtual void ResizeForm(PrintResource& resource, PrintJobNumber job);
    /// Replaces `result` with the values of header and footer, and answers how many there are. `userData` is what
    /// PrintJob was given.
    virtual int BuildFieldDataToPrint(PrintData& result, void* userData) = 0;
    /// The values for electronic filing, which forms have none of.
    virtual int BuildFieldDataToPrintEFE(PrintData& result, void* userData);
    virtual bool BuildFieldDataToExportToEFE();
    /// Hands the table's rows to the print-rendering service, each through `info`; false when one was refused.
    virtual bool PrintTableData(void* userData, CUSTOM_FORM_INFO& info, PrintJobNumber job) = 0;
    /// Whether the field of this data record prints; true here.
    virtual bool IsToPrint(const PrintGenericResType& record);
    /// The text of a label.
    virtual Util::TString GetLabelString(const PrintGenericResType& record, TEditTag* edit) = 0;
    /// The records to lay out; here, the whole print resource.
    virtual std::optional<PrintResource> ReadPrintResource();
    /// Lays the form out and makes it the job's form from now on; false, with the reason, when it cannot be printed.
    virtual bool RegisterForm(PrintJobNumber job, PR_REG_ERR_TYPE& error, TEditTag* edit);
    /// Prepares an empty form.
    virtual void InitializeDescriptor(CUSTOM_FORM& form);
    /// Adds the entry of a record to the form.
    virtual bool AddPrinterField(CUSTOM_FORM& form, const PrintGenericResType& record, Util::TString label);
    /// May change an entry that was just added; nothing here.
    virtual void CustomizeFieldFormat(CF_FIELD& field);
    /// Adds the table and its columns to the form.
    virtual void BuildTableRegInfo(CUSTOM_FORM& form, const PrintResource& resource, TEditTag* edit);
    /// The last word on the form before it is registered; nothing here.
    virtual void ProcessForm(CUSTOM_FORM& form, const PrintResource& resource, PrintJobNumber job);

    /// Starts a job: on the PDF output while that is set up, else into the thumbnail, the preview or, after the print
    /// dialog, the printer. Unless the mode leaves it to the caller, it registers the form with `edit`, which may be
    /// null. The job keeps its own copy of `document`. In data.ini, [Printing] Printer names the printer to propose,
    /// and PrintToFile a PDF file to take its place.
    PrintJobNumber StartCustomPrintJob(DOC_INFO& document, bool preview, DoRegisterFlagTag mode, bool& registered,
                                       PR_REG_ERR_TYPE& error, TEditTag* edit = nullptr,
                                       const ThumbNailParams* thumbnail = nullptr);
    /// Prints the registered form once, from a new page on: asks for header and footer, then for the rows.
    bool PrintJob(const DOC_INFO& document, void* userData, PrintJobNumber job);
    /// The same; the engine may change the shading wish of `document` as the form prints.
    bool PrintJob(DOC_INFO& document, void* userData, PrintJobNumber job);
    /// Ends a job, whatever its number, and shows the preview if it was one. Unless `printed`, its output is dropped.
    static JOB_END_TYPE EndCustomPrintJob(PrintJobNumber job, bool printed, JOB_REPORT* report = nullptr);

    /// Adds a value to the data; always true.
    static bool AddDataToPrint(PrintData& data, PrintTag tag, PrintValue value);

protected:
    PrintGeneric() = default;
    PrintGeneric(const PrintGeneric&) = default;
    PrintGeneric& operator=(const PrintGeneric&) = default;

    /// The form that the records give: ResizeForm, InitializeDescriptor, BuildFieldRegInfo and BuildTableRegInfo, in
    /// this order. It needs no job.
    CUSTOM_FORM LayOutForm(PrintResource& resource, PrintJobNumber job, TEditTag* edit);
    /// Adds the entries of all printing fields that are not columns to the form.
    void BuildFieldRegInfo(CUSTOM_FORM& form, const PrintResource& resource, TEditTag* edit);

    HINSTANCE m_PrintResInstance = nullptr;
    int m_PrintResID = 0;
    DOC_TYPE m_DocType = DOC_TYPE::None;
    std::int16_t m_SubDocType = 0;
    /// The number of the job's title among the application's print titles; 0 for none.
    int m_TitleID = 0;
    VTPrinterType m_PrinterType = 0;

private:
    bool m_ShadingDesired = true;
};
