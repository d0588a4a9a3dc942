// Readies printer and fonts for the layout designer, and stores what it changed.
#include "core/form_style.h"
#include "core/gfx_functions.h"
#include "customize/page_rules.h"
#include "customize/texts.h"
#include "host/base/messages.h"
#include "host/base/scope.h"
#include "host/company/delayed_messages.h"
#include "host/windows/form_window.h"

namespace {

/// While it lives the printer has the template's paper, as blank paper with lines.
class DesignerPrinterScope
{
public:
    explicit DesignerPrinterScope(CFormStyle& style)
        : m_PageInfo(*style.GetPageInfo()), m_Printer(style.GetPrinterType()), m_Kind(style.GetPrinterKind())
    {
        m_PageInfo.SetSubSubDoc(kBlankPaperWithLines);
        if (!m_PageInfo.SavePrinterSettings(m_Printer))
            VTWarnMsgO3(CustomizeMessage::kPaperNotSupported);
        m_Settings = GfxGetPrinterSettings(m_Printer, m_Kind);
        SetPaperType(kBlankPaperWithLines);
    }
    DesignerPrinterScope(const DesignerPrinterScope&) = delete;
    DesignerPrinterScope& operator=(const DesignerPrinterScope&) = delete;

    ~DesignerPrinterScope()
    {
        SetPaperType(m_Settings.subSubDoc);
        m_PageInfo.RestorePrinterSettings(m_Printer);
        m_PageInfo.SetSubSubDoc(0);
    }

private:
    void SetPaperType(std::uint16_t subSubDoc) const
    {
        GfxSetPrinterSettings(m_Printer, m_Kind, m_Settings.paper, m_Settings.landscape, subSubDoc);
    }

    CPageInfo& m_PageInfo;
    VTPrinterType m_Printer;
    PRINTER_KIND m_Kind;
    PR_PAGEMETRIC_EX m_Settings;
};

} // namespace

bool CFormStyle::SpawnLayoutEditor(FormWinTag* window, StyleEditTag* edit)
{
    MeasurePage();

    // An undo can bring back a font that has lost its last use.
    m_FontMgr.SaveUseCounts();
    m_FontMgr.SetKeepFonts(true);
    const ScopeExit dropFonts([&] {
        m_FontMgr.SetKeepFonts(false);
        m_FontMgr.RemoveUnusedFonts();
        FormWinRefresh(window);
    });

    const auto runDesigner = [&] {
        const DesignerPrinterScope printer(*this);
        return RunLayoutDesigner(FormWinGetWindow(window));
    };
    if (!runDesigner()) {
        m_FontMgr.RestoreUseCounts();
        return false;
    }
    if (StoreLayout(window, edit ? *edit : EditRecordOf(window)))
        return true;

    // Without a window there is no event after which the host would say who has the lock.
    if (!window)
        ShowDelayedMessages();
    VTErrorMsgO(CustomizeMessage::kTemplateNotSaved);
    return false;
}

bool CFormStyle::StoreLayout(FormWinTag* window, StyleEditTag& edit)
{
    m_HasBeenToLayoutEditor = true;
    m_Changed = true;
    m_FieldMgr.SetFieldsLockedState(true, WhichFieldsType::Printed);
    // Columns that were kept out of the designer are stored as printed, with an order of their own.
    ShowAppendedFields();
    m_CollapseOrders(edit);

    if (!m_LockStyleNList(window))
        return false;
    const ScopeExit unlock([this] { m_ReleaseStyleNListLock(); });
    return WriteEditRecord(edit);
}
