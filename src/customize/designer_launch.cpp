// Readies printer and fonts for the layout designer, and stores what it changed.
#include "core/form_style.h"
#include "core/gfx_functions.h"
#include "customize/page_rules.h"
#include "customize/texts.h"
#include "host/base/messages.h"
#include "host/base/scope.h"
#include "host/company/delayed_messages.h"
#include "host/windows/form_window.h"
#include "print/print_scopes.h"

namespace {

/// Runs `work` while the printer has the template's paper, as blank paper with lines.
template <typename Work>
bool OnBlankPaper(CFormStyle& style, Work work)
{
    style.GetPageInfo()->SetSubSubDoc(SubSubDoc::kBlankPaperWithLines);
    const ScopeExit forgetPaperType([&style] { style.GetPageInfo()->SetSubSubDoc(SubSubDoc::kOrdinary); });
    const PrinterSettingsScope printer(style);
    printer.WarnIfRefused();

    const PR_PAGEMETRIC_EX page = GfxGetPrinterSettings(style.GetPrinterType(), style.GetPrinterKind());
    const auto setPaperType = [&](std::uint16_t subSubDoc) {
        GfxSetPrinterSettings(style.GetPrinterType(), style.GetPrinterKind(), page.paper, page.landscape, subSubDoc);
    };
    setPaperType(SubSubDoc::kBlankPaperWithLines);
    const ScopeExit restorePaperType([&] { setPaperType(page.subSubDoc); });
    return work();
}

} // namespace

bool CFormStyle::SpawnLayoutEditor(FormWinTag* window, StyleEditTag* edit)
{
    MeasurePage();
    // The designer's OK pins every printed field where it shows it, those that were switched on since the template was
    // last saved too, which have no place yet.
    PlaceNewlyPrintedFields();

    // An undo can bring back a font that has lost its last use.
    m_FontMgr.SaveUseCounts();
    m_FontMgr.SetKeepFonts(true);
    const ScopeExit dropFonts([&] {
        m_FontMgr.SetKeepFonts(false);
        m_FontMgr.RemoveUnusedFonts();
        FormWinRefresh(window);
    });

    if (!OnBlankPaper(*this, [&] { return RunLayoutDesigner(FormWinGetWindow(window)); })) {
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
