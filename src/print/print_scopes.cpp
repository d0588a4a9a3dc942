/*
 * Applies the settings around a print job and undoes them in the destructors, so an early return
 * needs no clean-up of its own. PrintJobScope keeps the job's number, its registration and its
 * error between the calls, which go Start, Register where Start did not register, Print and End.
 */
#include "print/print_scopes.h"

#include "core/gfx_functions.h"
#include "host/base/messages.h"

PrinterSettingsScope::PrinterSettingsScope(CFormStyle& style)
    : PrinterSettingsScope(*style.GetPageInfo(), style.GetPrinterType())
{}

PrinterSettingsScope::PrinterSettingsScope(CPageInfo& page, VTPrinterType printer)
    : m_Page(page), m_Printer(printer), m_Applied(m_Page.SavePrinterSettings(m_Printer))
{}

PrinterSettingsScope::~PrinterSettingsScope()
{
    // Runs even when the printer refused the settings.
    m_Page.RestorePrinterSettings(m_Printer);
}

void PrinterSettingsScope::WarnIfRefused() const
{
    if (!m_Applied)
        VTWarnMsgO3(kPaperSizeNotSupportedMessage);
}

PrintJobScope::~PrintJobScope()
{
    if (m_Open)
        PrintGeneric::EndCustomPrintJob(m_Number, false);
    m_Style.RestoreAfterPrintJob();
}

bool PrintJobScope::Start(bool preview, DoRegisterFlagTag mode, TEditTag* edit, const ThumbNailParams* thumbnail)
{
    m_Number = m_Style.StartCustomPrintJob(m_Document, preview, mode, m_Registered, m_Error, edit, thumbnail);
    // A refused job may still have a number, and then has to be ended.
    m_Open = m_Number != kNoJob;
    return m_Open;
}

bool PrintJobScope::Register(TEditTag* edit)
{
    m_Error = PR_REG_ERR_TYPE::None;
    m_Registered = m_Style.RegisterForm(m_Number, m_Error, edit);
    return m_Registered;
}

bool PrintJobScope::Print(void* userData)
{
    return IsRunning() && m_Registered && m_Style.PrintJob(m_Document, userData, m_Number);
}

JOB_END_TYPE PrintJobScope::End(bool printed, JOB_REPORT* report)
{
    // Cleared first, so the destructor does not end the job twice.
    m_Open = false;
    return PrintGeneric::EndCustomPrintJob(m_Number, printed, report);
}

PdfOutputScope::PdfOutputScope() : m_Ready(GfxBeginPdfOutput()) {}

PdfOutputScope::~PdfOutputScope()
{
    if (m_Ready)
        GfxEndPdfOutput();
}
