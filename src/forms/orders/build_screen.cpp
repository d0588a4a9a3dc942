// The build assembly's form on screen.
#include "forms/orders/build_style.h"
#include "forms/orders/order_screen_controls.h"
#include "forms/screen_bindings.h"
#include "host/company/preferences.h"

namespace {

using namespace BuildScreen;

// The space between the bottom of the table's heading and the top of the table, used by
// m_RepositionObjs.
constexpr int kGapBelowHeading = 2;

/// The message that only a sales order's lines have.
constexpr short kSalesOrderLineMessage = 132;

} // namespace

long long BuildStyleTableEventProc(ZoritTableTag* table, TableMessage message, long long a, long long b)
{
    // Caught before the call below, which would otherwise give this message to the sales order's
    // own handling.
    if (static_cast<short>(message) == kSalesOrderLineMessage)
        return StyleUITableProc(table, message, a, b);
    return SalesOrderStyleTableEventProc(table, message, a, b);
}

long long BuildStyle::m_StyleInvoiceProc(FormWinTag* window, FormEvent event, FormObjTag* object, short id,
                                         long long value1, long long value2)
{
    return OrderFormStyleInvoiceProc(*this, window, event, object, id, value1, value2);
}

// Collects the bindings between the build's data and the form's controls first, and opens the
// window last, so a new binding belongs ahead of Open. The form and layout ids were chosen by the
// constructor, according to whether the company uses sites.
FormWinTag* BuildStyle::m_Show(RecNum recNo, CBuildAssembly& build, CStyleUI& ui)
{
    ScreenBindings form(build, ui);
    form.Add(Bind::Pane(m_ScreenForeColor, m_ScreenBackColor));
    form.Add(Bind::List(AssemblyItemBinder(build), FormList::Assemblies));
    form.Add(Bind::List(AssemblyInventorySiteBinder(build), FormList::Sites));
    form.Add(Bind::List(AssemblyRSBSiteBinder(build), FormList::Bins));
    form.TemplateDateAndNumber();
    for (int position = 0; position < kCustomFieldPositions; ++position)
        form.Add(
            Bind::Choice(CustFldDataAtBinder(build, position), CustomFieldChoices(CustomFieldRow::Item, position)));
    form.Add(Bind::Choice(SerialLotNumberBinder(build), {})).Add(Bind::Date(ExpirationDateBinder(build)));
    form.Add(Bind::Table(BuildStyleTableEventProc, StyleUITblFooterProc)).Add(Bind::Decimal(QtyToBuildBinder(build)));
    form.Check(ToPrintBinder).Add(Bind::Check(CStyleUI::BuildSubAssemblyBinder())).Add(Bind::Memo(MemoBinder(build)));
    return form.Open(m_ScreenFormListID, m_ScreenFormLayoutID, recNo);
}

// Passes the template's choice about the site column on to the transaction. A window without a
// CStyleUI, a transaction that is not a build, or a template without the field leaves things as
// they are.
void BuildStyle::m_UpdateBizLogic(FormWinTag* window)
{
    const CStyleUI* ui = FormWinGetRefCon<CStyleUI>(window);
    auto* build = ui ? dynamic_cast<CBuildAssembly*>(&ui->GetTransaction()) : nullptr;
    if (const FormField* site = m_FieldMgr.GetFieldByID(INVENTORYSITE); build && site)
        build->SetInventorySiteColumnVisible(site->GetIsOnScreen());
}

// Closes the gap left by empty boxes above the table. With a heading from 200 to 220 and a free
// row at 150, the heading moves up by 50 to end at 170, and the table then starts at 172. Only the
// table's top edge changes, so the table grows by what it gains.
void BuildStyle::m_RepositionObjs(FormWinTag* window)
{
    const auto top = TopOfEmptyBoxRow(window, m_FieldMgr);
    if (!top)
        return;
    FormMgrTag* form = FormWinGetMgrHandle(window);
    const RECT heading =
        FormMgrGetObjRect(form, kTableHeading).Moved(0, *top - FormMgrGetObjRect(form, kTableHeading).top);
    // The heading must be placed before the table, whose new top is read from the heading's
    // position on the form.
    FormObjPosition(FormMgrGetObjHandle(form, kTableHeading), heading);
    RECT table = FormMgrGetObjRect(form, m_ScreenTableID);
    table.top = FormMgrGetObjRect(form, kTableHeading).bottom + kGapBelowHeading;
    FormObjPosition(FormMgrGetObjHandle(form, m_ScreenTableID), table);
}

Result BuildStyle::m_Resize(FormWinTag* window, int width, int height, bool force)
{
    // Taken once, before anything moves, so that both lists of controls shift by the same amount.
    // The base class finishes the resize afterwards.
    const SIZE change = SizeChange(window, width, height);
    MoveControls(window, change, kMoves);
    if (PrefGetPrefHandle()->GetMultiSite())
        MoveControls(window, change, kSiteMoves);
    return CFormStyle::m_Resize(window, width, height, force);
}
