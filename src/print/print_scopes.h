// What every print entry sets up around its job, and undoes on every way out.
#pragma once

#include "core/form_style.h"

/// The application's warning that the printer cannot take a template's paper.
constexpr int kPaperSizeNotSupportedMessage = 1396;

/// Puts a template's paper and orientation on the printer while it lives.
class [[nodiscard]] PrinterSettingsScope
{
public:
    explicit PrinterSettingsScope(CFormStyle& style);
    /// With a page set-up of the caller's, which must outlive this object.
    PrinterSettingsScope(CPageInfo& page, VTPrinterType printer);
    PrinterSettingsScope(const PrinterSettingsScope&) = delete;
    PrinterSettingsScope& operator=(const PrinterSettingsScope&) = delete;
    ~PrinterSettingsScope();

    /// False when the printer refused them, and so prints on its own paper.
    bool IsApplied() const { return m_Applied; }
    /// Tells the user of such a refusal.
    void WarnIfRefused() const;

private:
    CPageInfo& m_Page;
    VTPrinterType m_Printer;
    bool m_Applied;
};

/// Hides the columns whose values print appended to another's while it lives.
class [[nodiscard]] AppendedFieldsHidden
{
public:
    explicit AppendedFieldsHidden(CFormStyle& style) : m_Style(style) { style.HideAppendedFields(); }
    AppendedFieldsHidden(const AppendedFieldsHidden&) = delete;
    AppendedFieldsHidden& operator=(const AppendedFieldsHidden&) = delete;
    ~AppendedFieldsHidden() { m_Style.ShowAppendedFields(); }

private:
    CFormStyle& m_Style;
};

/// One job of the print engine. A job that is still open when this goes is ended as not printed; either way the
/// template is told to undo what it changed for the job.
class [[nodiscard]] PrintJobScope
{
public:
    /// Both must outlive this object. Nothing is started yet.
    PrintJobScope(CFormStyle& style, DOC_INFO& document) : m_Style(style), m_Document(document) {}
    PrintJobScope(const PrintJobScope&) = delete;
    PrintJobScope& operator=(const PrintJobScope&) = delete;
    ~PrintJobScope();

    /// Starts the job as PrintGeneric::StartCustomPrintJob does; false when there is none, not even one to end.
    bool Start(bool preview, DoRegisterFlagTag mode, TEditTag* edit, const ThumbNailParams* thumbnail = nullptr);
    /// Registers the template's form with the job.
    bool Register(TEditTag* edit);
    /// Prints the registered form once; false, printing nothing, unless the job is running and has a form.
    bool Print(void* userData);
    /// Ends the job and answers how it ended.
    JOB_END_TYPE End(bool printed, JOB_REPORT* report = nullptr);

    /// The job's number.
    PrintJobNumber Number() const { return m_Number; }
    /// Whether the job was started and neither cancelled nor refused.
    bool IsRunning() const { return IsRunningJob(m_Number); }
    bool IsRegistered() const { return m_Registered; }
    /// Why the form was not registered.
    PR_REG_ERR_TYPE& Error() { return m_Error; }

private:
    CFormStyle& m_Style;
    DOC_INFO& m_Document;
    PrintJobNumber m_Number = kNoJob;
    bool m_Open = false;
    bool m_Registered = false;
    PR_REG_ERR_TYPE m_Error = PR_REG_ERR_TYPE::None;
};

/// Sends the print jobs to a PDF file while it lives.
class [[nodiscard]] PdfOutputScope
{
public:
    PdfOutputScope();
    PdfOutputScope(const PdfOutputScope&) = delete;
    PdfOutputScope& operator=(const PdfOutputScope&) = delete;
    ~PdfOutputScope();

    /// False when PDF output could not be set up.
    bool IsReady() const { return m_Ready; }

private:
    bool m_Ready;
};
