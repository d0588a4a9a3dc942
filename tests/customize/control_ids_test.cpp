// Every control that the templates, the customization windows and the layout designer name is in the layout of its
// window, where its rule puts it.
#include "application/desktop.h"
#include "core/form_style.h"
#include "core/style_registry.h"
#include "customize/controls.h"
#include "designer/ctrl_properties.h"
#include "designer/designer_ids.h"
#include "forms/orders/order_screen_controls.h"
#include "forms/sales/sales_screen_controls.h"
#include "host/application/style_ui.h"
#include "host/base/settings.h"
#include "host/company/ledger.h"
#include "host/company/preferences.h"
#include "host/windows/form_description.h"
#include "host/windows/form_manager.h"
#include "host/windows/form_window.h"
#include "support/company_fixture.h"
#include "support/recorders.h"
#include "support/scripted_user.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <set>

using namespace testing;

namespace {

using enum CustomFormType;

/// Reads what a kind's constructor set.
struct Kind : CFormStyle
{
    // The member is not accessible through a CFormStyle from here. Naming it through Kind passes
    // the access check, and the pointer still has the type of a member of CFormStyle, so it can be
    // applied to a style of any kind without a cast.
    static int TableOf(const CFormStyle& style) { return style.*(&Kind::m_ScreenTableID); }
    static bool IsLaidOutAsInvoice(const CFormStyle& style) { return style.*(&Kind::m_ScreenFormKind); }
};

using Ids = std::vector<short>;

// Puts the five lists of a rule into one, for checks that ask only whether a control exists. An id
// in several lists comes out several times. A list added to ControlMoves has to be added here and
// to the shifts in the resizing test, or its controls go unchecked.
Ids IdsOf(const ControlMoves& moves)
{
    Ids ids;
    for (const auto& list : {moves.widened, moves.grown, moves.right, moves.down, moves.corner})
        ids.insert(ids.end(), list.begin(), list.end());
    return ids;
}

// Appends the lists from left to right by a fold over the comma operator and keeps duplicates.
// Anything that std::begin and std::end accept will do, so vectors and constant arrays can be
// mixed.
template <typename... Lists>
Ids Joined(const Lists&... lists)
{
    Ids ids;
    (ids.insert(ids.end(), std::begin(lists), std::end(lists)), ...);
    return ids;
}

/// A transaction form, and what its template's code names in it besides the common moves and the fields.
struct ScreenWindow
{
    // Kind and number together find the transaction of the sample company that is opened for the
    // test.
    CustomFormType kind;
    const char* number;
    std::vector<const ControlMoves*> moves;
    Ids named;
    /// What the window leaves out because it has its own control for it.
    Ids ownInstead{};
};

// The merchant service moves these with the corner.
const ControlMoves kPlacedForCashSale{.corner = CashSaleScreen::kOnlinePaymentControls};
const ControlMoves kPlacedForCreditMemo{.corner = CreditMemoScreen::kOnlinePaymentControls};

const std::vector<ScreenWindow>& ScreenWindows()
{
    using namespace ScreenControl;
    // Filled on the first call and kept for the whole run, so references to its entries stay valid
    // from one test to the next.
    static const std::vector<ScreenWindow> windows = [] {
        // What four of the kinds have in common. The sales order names its own ids for name, class
        // and template, and the assembly build has none of these.
        const Ids sales{kNameLabel, kName, kClass, kTemplate, kTaxCodeLabel, kTaxCode};
        return std::vector<ScreenWindow>{
            {Invoice, "1001", {&InvoiceScreen::kMoves}, Joined(sales, Ids{kAccount})},
            {CashSale,
             "501",
             {&CashSaleScreen::kMoves, &kPlacedForCashSale},
             Joined(sales, Ids{CashSaleScreen::kDepositAccount}, CashSaleScreen::kPaymentMethodControls)},
            {CreditMemo, "601", {&CreditMemoScreen::kMoves, &kPlacedForCreditMemo}, Joined(sales, Ids{kAccount})},
            {PurchaseOrder,
             "401",
             {&PurchaseOrderScreen::kMoves},
             Joined(sales, Ids{PurchaseOrderScreen::kSavedOrderNote, PurchaseOrderScreen::kShipToName,
                               PurchaseOrderScreen::kSite})},
            {SalesOrder,
             "301",
             {&SalesOrderScreen::kMoves},
             {SalesOrderScreen::kName, SalesOrderScreen::kClass, SalesOrderScreen::kTemplate},
             {kTitle}},
            {BuildAssembly,
             "701",
             {&BuildScreen::kMoves, &BuildScreen::kSiteMoves},
             {BuildScreen::kTableHeading},
             {kTitle}},
        };
    }();
    return windows;
}

class ControlIds : public CompanyFixture
{
protected:
    ControlIds()
    {
        UseSampleCompany();
        // So that the rules that depend on them run too.
        SetPreference("sites", "on");
        OverrideSetting(IniFile::Remote, "UTM", "UTM_AllowAmountsIncludeTax", "on");
    }

    // The test of the host's log leaves its window open. This body runs before the base is torn
    // down, so the window is closed while the fixture's company is still there.
    ~ControlIds() override { m_User.CloseModelessWindows(); }

    static ScriptedForm Open(const ScreenWindow& window)
    {
        return ScriptedForm(OpenTransactionForm(FindTransaction(ConvertCFTypeToTViewType(window.kind), window.number)));
    }

    // The window carries its CStyleUI as reference constant, and that leads to the style that
    // really moves the controls, not to a second copy read from the store. The tests use the
    // reference only until they close the window.
    static const CFormStyle& StyleOf(const ScriptedForm& window)
    {
        return *FormWinGetRefCon<CStyleUI>(window.Window())->GetFormStyle();
    }

    /// What the window's template moves itself, and what the base moves for it.
    static std::vector<const ControlMoves*> MovesOf(const ScreenWindow& window, const CFormStyle& style)
    {
        using namespace ScreenControl;
        // Four rules hold for each form, two more for a style laid out as an invoice, and the
        // window's own come last. Such a style with one rule of its own thus has 4 + 2 + 1 = 7.
        std::vector<const ControlMoves*> moves{&kTitleMoves, &kNotesMoves, &kClosingMoves, &kAmountsIncludeTaxMoves};
        if (Kind::IsLaidOutAsInvoice(style))
            moves.insert(moves.end(), {&kBillToMoves, &kSheetMoves});
        moves.insert(moves.end(), window.moves.begin(), window.moves.end());
        return moves;
    }

    ScriptedUser m_User;
};

TEST_F(ControlIds, EachFormHasEveryControlThatItsTemplateNames)
{
    for (const ScreenWindow& each : ScreenWindows()) {
        SCOPED_TRACE(each.number);
        const ScriptedForm window = Open(each);
        const CFormStyle& style = StyleOf(window);
        // Gathers the names from three places: the list given for the window, the table's id that
        // the constructor set, and the rules that move controls. What the window replaces by its
        // own control is taken out last, so it does not matter which of the three named it.
        Ids ids = each.named;
        ids.push_back(static_cast<short>(Kind::TableOf(style)));
        for (const ControlMoves* moves : MovesOf(each, style))
            std::ranges::move(IdsOf(*moves), std::back_inserter(ids));
        std::erase_if(ids, [&](short id) { return std::ranges::count(each.ownInstead, id) != 0; });
        for (const short id : ids)
            EXPECT_TRUE(FormWinGetObjHandle(window.Window(), id)) << "control " << id;

        // A footer field's controls lie in the table's footer.
        for (const FormField* field : style.GetFieldManager().GetNonColumnFields()) {
            // A field that is not used on the screen has no control to look for.
            if (field->GetScreenFieldID() == SCREEN_FIELD_NOTUSED)
                continue;
            // A field with several controls has consecutive ids: one that starts at 50 and has
            // three takes 50, 51 and 52.
            for (int offset = 0; offset < field->GetScreenFieldCount(); ++offset)
                EXPECT_TRUE(window.Has(field->GetScreenFieldID() + offset))
                    << field->GetScreenTitle() << ", control " << field->GetScreenFieldID() + offset;
        }
        FormWinClose(window.Window());
    }
}

TEST_F(ControlIds, EachControlFollowsTheEdgesAsItsRuleSays)
{
    // The two differ, so that a control moved along the wrong axis, or by the wrong amount, does
    // not end up where it is expected.
    constexpr int kDx = 60;
    constexpr int kDy = 40;
    for (const ScreenWindow& each : ScreenWindows()) {
        SCOPED_TRACE(each.number);
        ScriptedForm window = Open(each);
        const SIZE size = FormWinGetSize(window.Window());
        const std::vector<const ControlMoves*> moves = MovesOf(each, StyleOf(window));
        // What several rules name moves once for each.
        std::map<short, RECT> expected;
        for (const ControlMoves* rule : moves) {
            // Adds a change to the expected rectangle of each id. The rectangle is read from the
            // window when an id first comes up, and later rules add to that entry: an id that two
            // rules move to the right is expected 120 further, not 60. All of this has to be done
            // before the window is resized, since window.Rect gives the present position.
            const auto shift = [&](std::initializer_list<short> ids, RECT change) {
                for (const short id : ids) {
                    if (std::ranges::count(each.ownInstead, id) != 0)
                        continue;
                    RECT& rect = expected.try_emplace(id, window.Rect(id)).first->second;
                    rect = {rect.left + change.left, rect.top + change.top, rect.right + change.right,
                            rect.bottom + change.bottom};
                }
            };
            // The four numbers are what is added to left, top, right and bottom. A control at 10,
            // 10, 50, 30 becomes 10, 10, 110, 70 if it grows, and keeps its size at 70, 50, 110,
            // 70 if it follows the corner.
            shift(rule->widened, {0, 0, kDx, 0});
            shift(rule->grown, {0, 0, kDx, kDy});
            shift(rule->right, {kDx, 0, kDx, 0});
            shift(rule->down, {0, kDy, 0, kDy});
            shift(rule->corner, {kDx, kDy, kDx, kDy});
        }
        // Started after the window was opened, so it holds only what the resizing logs.
        const LogRecorder log;
        window.Resize(size.cx + kDx, size.cy + kDy);

        EXPECT_THAT(log.lines, Not(Contains(HasSubstr("to move"))));
        for (const auto& [id, rect] : expected)
            EXPECT_EQ(window.Rect(id), rect) << "control " << id;
        // Even if each control is where its rule puts it, two rules could push controls into each
        // other, so the layout as a whole is checked too.
        EXPECT_THAT(window.LayoutProblems(), IsEmpty());
        FormWinClose(window.Window());
    }
}

// Other tests here take the lack of such a line as proof that nothing was missing, so this one
// fixes the wording that they search for. It calls the host directly, once to move and once to
// resize, with two ids that the form does not have.
TEST_F(ControlIds, TheHostLogsAControlThatItIsToMoveButTheFormLacks)
{
    const ScriptedForm window = Open(ScreenWindows().front());
    // An existing control, to show that the two failed calls have shifted nothing else.
    const RECT table = window.Rect(641);
    const LogRecorder log;
    FMOffsetObjRect(FormWinGetMgrHandle(window.Window()), 4321, 10, 10);
    FMResizeObjRect(FormWinGetMgrHandle(window.Window()), 4322, 10, 10);
    EXPECT_THAT(log.lines,
                ElementsAre("Form 600 has no control 4321 to move.", "Form 600 has no control 4322 to move."));
    EXPECT_EQ(window.Rect(641), table);
}

/// The kinds whose pages have a row for each field.
constexpr CustomFormType kKindsWithRows[] = {Invoice,    CashSale,      CreditMemo,   Estimate,
                                             SalesOrder, PurchaseOrder, BuildAssembly};

/// The controls of the rows of the template's fields, but for those of the fields left out.
std::set<int> RowControls(const CFormStyle& style, const std::function<bool(const FormField&)>& leftOut = {})
{
    // A set, since several fields may name the same control. With no function given, no field is
    // left out.
    std::set<int> rows;
    for (const FormField* field : style.GetFieldManager().GetFields()) {
        if (leftOut && leftOut(*field))
            continue;
        // Null for a field that is not a column; such a field has no order box and counts with
        // kNoControl. If it has label 12, print box 14 and title 15 but no screen box, it adds 12,
        // 14 and 15.
        const FormColumnField* column = style.GetFieldManager().GetColumnFieldByID(field->GetID());
        // Where a field has no such control, its id is kNoControl; an order of 0 is none as well.
        for (const int id : {field->GetSetupLabelID(), field->GetSetupScreenID(), field->GetSetupPrintID(),
                             field->GetSetupTitleID(), column ? column->GetSetupOrderID() : kNoControl})
            if (id != kNoControl && id != 0)
                rows.insert(id);
    }
    return rows;
}

TEST_F(ControlIds, EachTabOfTheSetupWindowHasTheRowsOfItsFields)
{
    for (const CustomFormType kind : kKindsWithRows) {
        SCOPED_TRACE(static_cast<int>(kind));
        const StylePtr style = ReadDefaultTemplate(kind);
        const std::set<int> rows = RowControls(*style);
        // The script only runs when m_Setup below brings up the window, so it may refer to the
        // rows and the style of this round.
        m_User.OnWindow(CustomizeWindow::kSetup, [&](ScriptedForm& window) {
            for (const short id : {WindowControl::kSetupTabs, WindowControl::kName, WindowControl::kInactive})
                EXPECT_TRUE(window.Has(id)) << "control " << id;
            // Only the chosen tab's page is there; a field's row may lie on another tab's page than its own.
            std::set<int> found;
            for (const int tab : window.Tabs()) {
                window.SelectTab(tab);
                for (const int id : rows)
                    if (window.Has(id))
                        found.insert(id);
            }
            for (const int id : rows)
                EXPECT_TRUE(found.contains(id)) << "control " << id;
            window.Click(FormButton::kCancel);
        });
        style->m_Setup(nullptr);
        // With no rows at all the loops above would check nothing and still pass.
        EXPECT_THAT(rows, Not(IsEmpty()));
    }
}

// Both ends belong to the range: 10 to 12 gives 10, 11 and 12. The counter is an int, so a range
// that ends at the highest short still comes to an end.
Ids Range(ControlRange range)
{
    Ids ids;
    for (int id = range.first; id <= range.last; ++id)
        ids.push_back(static_cast<short>(id));
    return ids;
}

/// An item list of this module, with a layout over it or none, and the ids that the library names in it.
struct NamedControls
{
    // Names the list in the output when a check fails.
    const char* what;
    int list;
    // 0 means that the list is taken as it is.
    int layout;
    Ids ids;
};

std::vector<NamedControls> CustomizationLists()
{
    using namespace WindowControl;
    using namespace FormatControl;
    namespace Company = CompanyControl;
    namespace Printer = PrinterControl;

    // The basic window and the Company page share these, and the stamps below are shared by the
    // basic window and the Format page. The pieces are put together here so that both lists ask
    // for the same controls.
    const Ids logo = Joined(Ids{Company::kUseLogo, Company::kSelectLogo}, Range(Company::kLogoTexts));
    const Ids stamps = Joined(Range(kStatusStampControls), Range(kPastDueStampControls));
    const Ids setup{kSetupTabs,          WindowControl::kName, kInactive,        kLayoutDesigner, FormButton::kOk,
                    FormButton::kCancel, FormButton::kDefault, FormButton::kHelp};
    // What the printer rules name; the paper types and the line box are no part of these lists.
    const Ids printer = Joined(Ids{Printer::kUsePrinterSetup, Printer::kUseSpecified, Printer::kPortrait,
                                   Printer::kLandscape, Printer::kCopies, Printer::kPaperSize},
                               Range(Printer::kCustomSize));
    const Ids zeros{kZerosGroup,        kPrintZeros,      kDecimalPlaces,    kZerosNote,     kMinimumPlacesLabel,
                    kFixedZerosExample, kFixedZerosGroup, kFixedPlacesLabel, kFixedZerosNote};
    // The setup window is listed twice with the same ids: once as it is, and once with the
    // additional window's layout over it, as the print-only forms have it. The second entry finds
    // a control that the layout has dropped.
    return {
        {"setup window", CustomizeWindow::kSetup, 0, setup},
        {"setup window of the print-only forms", CustomizeWindow::kSetup, CustomizeWindow::kAdditional, setup},
        {"basic window", CustomizeWindow::kBasic, 0,
         Joined(Ids{WindowControl::kName, kManageTemplates, kAdditionalCustomization, kUpdateInformation,
                    kLayoutDesigner, kPreview, kPrintPreview, FormButton::kOk, FormButton::kCancel, FormButton::kHelp,
                    Company::kColorScheme, Company::kApplyColorScheme, Company::kName, Company::kAddress, kFontChoice,
                    kChangeFont},
                logo, Range(Company::kContacts), stamps)},
        {"additional window",
         CustomizeWindow::kAdditional,
         0,
         {WindowControl::kName, kInactive, kAdditionalTabs, FormButton::kDefault, kPreview, kPrintPreview,
          kBasicCustomization, kLayoutDesigner, FormButton::kOk, FormButton::kCancel, FormButton::kHelp}},
        {"Format page", PageList::kFormat, 0,
         Joined(Ids{kFontChoice, kFontExample, kChangeFont, kTaxableMark, kPrintOptionsLine, kPageNumbers}, stamps,
                zeros)},
        {"Company page", PageList::kCompany, 0,
         Joined(
             Ids{Company::kName, Company::kAddress, Company::kCompanyId, Company::kLogoPicture, Company::kColorScheme},
             Range(Company::kContacts), logo)},
        {"Printer page", PageList::kPrinter, 0, printer},
        {"Print page", PageList::kAdditionalPrint, 0, Joined(printer, Ids{kTotalOnLastPage, kPageNumbers}, zeros)},
        {"second Fields page", PageList::kVisibleFields, 0,
         Joined(Range(PageRow::kShipTo), Range(PageRow::kShipDate), Range(PageRow::kPayments),
                Range(PageRow::kBalanceDue))},
    };
}

std::vector<NamedControls> DesignerLists()
{
    using namespace PropertiesControl;
    using namespace EditorControl;
    // The designer's window has a layout under its own number, while its dialogs and their pages
    // have none.
    return {
        {"layout designer",
         DesignerWindow::kEditor,
         DesignerWindow::kEditor,
         {kPaneGroup,    kPane,       kMargins,        kGrid,
          kStatusLine,   kZoomStatus, kPositionStatus, kSizeStatus,
          kShowEnvelope, kZoomIn,     kZoomOut,        EditorControl::kProperties,
          kAdd,          kCopy,       kRemove,         kSameHeight,
          kSameWidth,    kSameSize,   kCenter,         kUndo,
          kRedo,         kCopyFormat}},
        {"properties",
         DesignerWindow::kProperties,
         0,
         {kTabs, kDescription, kLabelEdit, kTextEdit, FormButton::kOk, FormButton::kCancel, FormButton::kHelp}},
        {"Text page", DesignerWindow::kTextPage, 0, {kIndent, kAlignDecimals, kFont, kFontColor}},
        {"Border page", DesignerWindow::kBorderPage, 0, {kPatternPreview, kThicknessPreview, kBorderColor}},
        {"Background page", DesignerWindow::kBackgroundPage, 0, {kFillColorLabel, kFillColor}},
        {"Image page", DesignerWindow::kImagePage, 0, {kImagePreview, kImageName, kImageSize, kImageNote, kBrowse}},
    };
}

Ids IdsOf(const FormDescription& description)
{
    Ids ids;
    for (const ItemDescription& item : description.items)
        ids.push_back(item.id);
    return ids;
}

// Works on the descriptions alone and opens no window. If one cannot be loaded, ASSERT leaves this
// function, and the lists after it are not checked in that run.
void ExpectEachIn(const std::vector<NamedControls>& lists)
{
    for (const NamedControls& each : lists) {
        SCOPED_TRACE(each.what);
        const std::optional<FormDescription> description =
            LoadFormDescription(GetStyleInstance(), each.list, each.layout);
        ASSERT_TRUE(description);
        const Ids present = IdsOf(*description);
        // Collects what is missing instead of failing at each id, so that a single message shows
        // all of them for the list.
        Ids missing;
        std::ranges::copy_if(each.ids, std::back_inserter(missing),
                             [&](short id) { return std::ranges::count(present, id) == 0; });
        EXPECT_THAT(missing, IsEmpty());
    }
}

using CustomizationIds = StyleFixture;

TEST_F(CustomizationIds, EachListHasEveryControlThatTheTemplatesNameInIt)
{
    ExpectEachIn(CustomizationLists());
}

constexpr CustomFormType kPrintOnlyKinds[] = {Statement, PaymentReceipt, BillPayment};

/// The ids among these that are in none of the window's tab pages.
std::set<int> NotOnAnyTab(ScriptedForm& window, std::set<int> ids)
{
    // Only the selected tab's page exists, so each tab has to be selected before the window is
    // asked. The set is a copy that shrinks on the way: of 5, 6 and 7, with 5 on the first tab and
    // 7 on the second, 6 is left. The last tab stays selected.
    for (const int tab : window.Tabs()) {
        window.SelectTab(tab);
        std::erase_if(ids, [&](int id) { return window.Has(id); });
    }
    return ids;
}

class CustomizationWindowIds : public CompanyFixture
{
protected:
    CustomizationWindowIds()
    {
        UseSampleCompany();
        // So that the rules that depend on them run too.
        SetPreference("sites", "on");
        SetPreference("salesTax", "on");
    }

    ScriptedUser m_User;
};

TEST_F(CustomizationWindowIds, EachTabOfTheAdditionalWindowHasTheRowsOfItsFields)
{
    for (const CustomFormType kind : kKindsWithRows) {
        SCOPED_TRACE(static_cast<int>(kind));
        const StylePtr style = ReadDefaultTemplate(kind);
        // The company's boxes are rows without a label, on the Company page and in the basic window; the Tax ID is on
        // the setup window's Fields page alone.
        const std::set<int> rows = RowControls(*style, [](const FormField& field) {
            return field.GetSetupLabelID() == kNoControl || field.GetID() == TAXID;
        });
        // Here the rows have to be found in the additional window, whose tabs are other pages than
        // those of the setup window. Cancel keeps the template as it was.
        m_User.OnWindow(CustomizeWindow::kAdditional, [&](ScriptedForm& window) {
            EXPECT_THAT(NotOnAnyTab(window, rows), IsEmpty());
            window.Click(FormButton::kCancel);
        });
        style->m_AdvancedCustomization(nullptr, nullptr, {});
        // The filter above may leave fields out, so this makes sure that something was left to
        // look for.
        EXPECT_THAT(rows, Not(IsEmpty()));
    }
}

// The host logs each control that it is to move but the form lacks, and each page whose bindings do not fit its list.
TEST_F(CustomizationWindowIds, NoWindowOfAnyKindMovesAControlThatItLacks)
{
    const auto visitEveryTab = [](ScriptedForm& window) {
        for (const int tab : window.Tabs())
            window.SelectTab(tab);
        window.Click(FormButton::kCancel);
    };
    // Seven kinds with rows and three that are only printed: ten in all, each going through three
    // windows.
    std::vector<CustomFormType> kinds(std::begin(kKindsWithRows), std::end(kKindsWithRows));
    kinds.insert(kinds.end(), std::begin(kPrintOnlyKinds), std::end(kPrintOnlyKinds));
    for (const CustomFormType kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const StylePtr style = ReadDefaultTemplate(kind);
        // One recorder for each kind and started before its first window, so that a line in it
        // belongs to the kind that the trace names.
        const LogRecorder log;
        m_User.OnWindow(CustomizeWindow::kSetup, visitEveryTab);
        style->m_Setup(nullptr);
        // Closed at once: opening it is enough to have its controls placed. The other two windows
        // are taken through their tabs, since a page is only set up when its tab is selected.
        m_User.OnWindow(CustomizeWindow::kBasic, [](ScriptedForm& window) { window.Click(FormButton::kCancel); });
        style->m_BasicCustomization(nullptr, nullptr, nullptr, {});
        m_User.OnWindow(CustomizeWindow::kAdditional, visitEveryTab);
        style->m_AdvancedCustomization(nullptr, nullptr, {});
        // Two messages count: that of a control which is to be moved but is not there, and that of
        // a page whose bindings do not fit its list.
        EXPECT_THAT(log.lines, Not(Contains(AnyOf(HasSubstr("has no control"), HasSubstr("do not fit")))));
    }
}

TEST_F(CustomizationIds, EachDialogOfTheDesignerHasEveryControlThatItNames)
{
    ExpectEachIn(DesignerLists());
}

} // namespace
