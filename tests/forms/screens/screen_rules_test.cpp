// What the templates of the six kinds make of their forms on screen.
#include "application/desktop.h"
#include "forms/orders/build_style.h"
#include "forms/orders/purchase_order_style.h"
#include "forms/orders/sales_order_style.h"
#include "forms/sales/cash_sale_style.h"
#include "forms/sales/credit_memo_style.h"
#include "forms/sales/invoice_style.h"
#include "forms/screen_bindings.h"
#include "host/application/style_ui.h"
#include "host/application/template_windows.h"
#include "host/base/settings.h"
#include "host/company/ledger.h"
#include "host/company/preferences.h"
#include "host/windows/form_window.h"
#include "host/windows/nav_bar.h"
#include "host/windows/table.h"
#include "support/form_printing.h"
#include "support/recorders.h"
#include "support/scripted_user.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

using enum CustomFormType;

// The invoice and the purchase order are both read through this table identifier, while the sales
// order and the build assembly have their own below.
constexpr int kTable = 641;
constexpr int kOrderTable = 30020;
constexpr int kBuildTable = 30509;

class ScreenRules : public CompanyFixture
{
protected:
    ScreenRules() { UseSampleCompany(); }

    ~ScreenRules() override { m_User.CloseModelessWindows(); }

    static ScriptedForm Open(CustomFormType kind, const char* number)
    {
        return ScriptedForm(OpenTransactionForm(FindTransaction(ConvertCFTypeToTViewType(kind), number)));
    }

    /// Stores a template with all boxes on screen that the company can fill, or with none.
    static StylePtr StoreWithBoxes(CustomFormType kind, bool shown)
    {
        StylePtr style = NewTemplate(kind);
        // Sets each box one way or the other, so it doesn't matter which boxes a new template
        // shows by default. TAXID stays off the screen even in the full template.
        for (FormBoxField* box : style->GetFieldManager().GetBoxes())
            box->SetIsOnScreen(shown && box->CanBeAddedByUser() && box->GetID() != TAXID);
        StoreTemplate(*style, NameOf(kind, shown));
        return style;
    }

    // The name follows from the kind and the flag alone, so a test can choose a stored template
    // without keeping what StoreWithBoxes returned.
    static std::string NameOf(CustomFormType kind, bool withBoxes)
    {
        return Util::Format("%s %d", withBoxes ? "Full" : "Bare", static_cast<int>(kind));
    }

    ScriptedUser m_User;
};

TEST_F(ScreenRules, EachBoxEditsTheValueThatItsFieldPrints)
{
    const struct
    {
        CustomFormType kind;
        const char* number;
        int templateChoice;
    } forms[] = {{Invoice, "1001", 696},      {CashSale, "501", 696},     {CreditMemo, "601", 696},
                 {PurchaseOrder, "401", 696}, {SalesOrder, "301", 30060}, {BuildAssembly, "701", 30523}};
    for (const auto& form : forms) {
        const StylePtr style = StoreWithBoxes(form.kind, true);
        ScriptedForm window = Open(form.kind, form.number);
        window.Choose(form.templateChoice, NameOf(form.kind, true));
        CTransaction& transaction = FormWinGetRefCon<CStyleUI>(window.Window())->GetTransaction();

        // The first box gets 05/11/2026 and the next 05/12/2026, so a value that lands in the
        // wrong field doesn't match. Starting above 9 keeps the days at two digits, and up to 21
        // boxes on one form still give a day that exists in May.
        int day = 10;
        for (const FormBoxField* box : style->GetFieldManager().GetBoxes()) {
            const STYLE_FIELDS id = box->GetID();
            // These boxes are left out of the typing, as are those off the screen or without a
            // screen field. They are skipped before the day is raised, so they use up no date.
            const bool picked = id == TERMS || id == REP || id == SHIPVIA || id == JOB;
            if (!box->GetIsOnScreen() || box->GetScreenFieldID() == SCREEN_FIELD_NOTUSED || picked)
                continue;
            const std::string text = Util::Format("05/%d/2026", ++day);
            // The control that takes the text has the identifier one above that of the box's
            // screen field.
            window.Type(box->GetScreenFieldID() + 1, text);
            EXPECT_EQ(ValueOf(*style, transaction, id), text) << form.number << ", " << box->GetScreenTitle();
        }
        FormWinClose(window.Window());
    }
}

TEST_F(ScreenRules, WithoutBoxesTheTableMovesUpUntilAnotherTemplateIsChosen)
{
    constexpr int kBuildHeading = 30519;
    const struct
    {
        CustomFormType kind;
        const char* number;
        int templateChoice;
        int table;
        // The control that has to move up to where the boxes were. On the invoice that is the
        // table itself, but on the build assembly a heading lies between the boxes and the table,
        // so the heading is checked instead.
        int firstBelowBoxes;
    } forms[] = {{Invoice, "1001", 696, kTable, kTable}, {BuildAssembly, "701", 30523, kBuildTable, kBuildHeading}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.number);
        // The style lives only until the end of this statement, so nothing but the identifier of
        // the box is kept from it.
        const int box =
            StoreWithBoxes(form.kind, true)->GetFieldManager().GetFieldByID(CUSTFLDBOX1)->GetScreenFieldID();
        StoreWithBoxes(form.kind, false);
        ScriptedForm window = Open(form.kind, form.number);
        // The size is set before anything is measured, so that the differences below come from the
        // templates alone.
        window.Resize(1200, 800);
        window.Choose(form.templateChoice, NameOf(form.kind, true));
        const RECT table = window.Rect(form.table);
        const RECT boxPlace = window.Rect(box);

        window.Choose(form.templateChoice, NameOf(form.kind, false));
        EXPECT_EQ(window.Rect(form.firstBelowBoxes).top, boxPlace.top);
        // The top moves up while the bottom stays, so on the invoice the table gains the height
        // that the boxes gave up instead of just shifting.
        EXPECT_EQ(window.Rect(form.table).bottom, table.bottom);
        EXPECT_THAT(window.LayoutProblems(), IsEmpty());

        window.Choose(form.templateChoice, NameOf(form.kind, true));
        EXPECT_EQ(window.Rect(form.table), table);
        EXPECT_EQ(window.Rect(box), boxPlace);
    }
}

TEST_F(ScreenRules, OrdersShowTheirTrackingColumnsByThemselves)
{
    EXPECT_THAT(Open(SalesOrder, "301").ColumnTitles(kOrderTable),
                AllOf(Contains("Invoiced"), Not(Contains("Backordered"))));
    EXPECT_THAT(Open(SalesOrder, "302").ColumnTitles(kOrderTable), IsSupersetOf({"Invoiced", "Backordered"}));

    constexpr int kReceivedColumn = 12;
    const ScriptedForm plain = Open(PurchaseOrder, "401");
    EXPECT_EQ(plain.Cell(kTable, 0, kReceivedColumn), "6");
    // The count is taken while the preference is still untouched. The order is then closed and
    // opened again, and must show exactly one column more.
    const std::size_t columns = plain.ColumnTitles(kTable).size();
    FormWinClose(plain.Window());
    SetPreference("enhancedReceiving", "on");
    EXPECT_THAT(Open(PurchaseOrder, "401").ColumnTitles(kTable), SizeIs(columns + 1));
}

TEST_F(ScreenRules, AnInvoiceFollowsThePaymentServicesEachTimeItIsActivated)
{
    const struct
    {
        const char* link;
        const char* deluxe;
        const char* online;
        const char* merchant;
        std::vector<int> shown;
    } cases[] = {{"on", "off", "off", "off", {}},   {"on", "on", "on", "off", {791, 792}},
                 {"on", "on", "off", "on", {}},     {"on", "on", "off", "off", {705}},
                 {"off", "off", "on", "on", {793}}, {"off", "off", "off", "off", {794}},
                 {"on", "off", "off", "on", {794}}};
    // One window serves all cases, so each case also checks that the controls shown by the case
    // before it are hidden again. The new settings are followed by an Activate event, which is
    // what makes the form look at them.
    const ScriptedForm window = Open(Invoice, "1001");
    for (const auto& each : cases) {
        OverrideSetting(IniFile::Remote, "OPL", "Enabled", each.link);
        OverrideSetting(IniFile::Remote, "OPL", "Deluxe", each.deluxe);
        OverrideSetting(IniFile::Remote, "OnlineBilling", "Payments", each.online);
        SetPreference("merchantService", each.merchant);
        FormWinSendEvent(window.Window(), FormEvent::Activate);

        // All candidates in ascending order, of which the hidden ones are dropped, so the lists in
        // the cases must ascend too. In the second case 791 and 792 remain and the other four go.
        // No case lists 789, so it must stay hidden throughout.
        std::vector<int> shown{705, 789, 791, 792, 793, 794};
        std::erase_if(shown, [&](int id) { return !window.IsVisible(id); });
        // The loop variable refers to the array element itself, so the difference of the two
        // addresses is the index of the case, counted from 0.
        EXPECT_EQ(shown, each.shown) << "case " << &each - cases;
    }
}

TEST_F(ScreenRules, WithoutTheNameHistoryTheSheetTakesItsRoom)
{
    const ScriptedForm withHistory = Open(Invoice, "1001");
    // The place of the table with the history beside it has to be measured before the setting is
    // turned off, as both later checks compare with it.
    const RECT table = withHistory.Rect(kTable);
    OverrideSetting(IniFile::Data, "Display", "NameHistory", "off");
    StoreWithBoxes(Invoice, false);

    ScriptedForm window = Open(Invoice, "1002");
    EXPECT_EQ(window.Rect(kTable).right, table.right + NameHistorySubform::kWidth);
    // Choosing a template lays the sheet out again, and that must not give back the width gained
    // from the missing history.
    window.Choose(696, NameOf(Invoice, false));
    EXPECT_EQ(window.Rect(kTable).right, table.right + NameHistorySubform::kWidth);
    EXPECT_THAT(window.LayoutProblems(), IsEmpty());
}

TEST_F(ScreenRules, EveryResizeBringsTheNavigationBarUpToDate)
{
    // Only the first pair names its type. The type of the list is deduced from it, which lets the
    // others be plain braces.
    for (const auto& [kind, number] : {std::pair(Invoice, "1001"), {SalesOrder, "301"}, {BuildAssembly, "701"}}) {
        SCOPED_TRACE(number);
        ScriptedForm window = Open(kind, number);
        const CVTNavBar* bar = CVTNavBar::GetNavBarFromHWND(FormWinGetWindow(window.Window()));
        ASSERT_TRUE(bar);
        // The counts are compared with this one, as opening the form may have updated the bar
        // already. One resize must add exactly one update, and so must a Reposition event.
        const int before = bar->GetUpdateCount();
        window.Resize(1100, 760);
        EXPECT_EQ(bar->GetUpdateCount(), before + 1);
        FormWinSendEvent(window.Window(), FormEvent::Reposition);
        EXPECT_EQ(bar->GetUpdateCount(), before + 2);
        FormWinClose(window.Window());
    }
}

TEST_F(ScreenRules, AFormWithoutATableFooterHasItsFooterTitlesLoggedByFieldIdentifier)
{
    FormWinTag* window =
        FormWinMultiPosCreateWithTxnView({.module = GetVTWinInstance(), .itemList = AccessPointWindow::kId});
    ASSERT_TRUE(window);
    InvoiceStyle style;
    std::vector<std::string> expected;
    // Identifiers without a footer field yield null and are passed over. Going through them in
    // ascending order gives the order in which the lines are expected in the log.
    for (int id = 0; id < STYLE_NUMFIELDS; ++id)
        if (const FormField* footer = style.GetFieldManager().GetFooterFieldByID(static_cast<STYLE_FIELDS>(id)))
            expected.push_back("hTable->hFooterForm is NULL, m_View is 0, title is " +
                               Util::MakeUppercase(footer->GetScreenTitle()));
    // Guards the comparison below, which two empty lists would also pass.
    ASSERT_THAT(expected, SizeIs(Gt(2u)));

    // Created only after the window, so that the lines logged while the window was made are not
    // among those recorded.
    const LogRecorder log;
    style.ConvertFormLabelsToUpperCase(window);
    std::vector<std::string> logged;
    std::ranges::copy_if(log.lines, std::back_inserter(logged),
                         [](const std::string& line) { return line.starts_with("hTable->hFooterForm"); });
    EXPECT_EQ(logged, expected);
    FormWinClose(window);
}

TEST_F(ScreenRules, AResizeMovesControlsOnlyAlongTheSidesThatChanged)
{
    // A bare window lacks every control, so the host names each control that a template tries to move.
    FormWinTag* window =
        FormWinMultiPosCreateWithTxnView({.module = GetVTWinInstance(), .itemList = AccessPointWindow::kId});
    ASSERT_TRUE(window);
    // Matches the end of the line with the blank before the number and the words after it, so that
    // 63 is not found in a line about a longer number that ends or begins with 63.
    const auto looksFor = [](const std::vector<std::string>& lines, int id) {
        return std::ranges::any_of(lines, [id](const std::string& line) {
            return line.ends_with(" has no control " + std::to_string(id) + " to move.");
        });
    };
    InvoiceStyle invoice;
    SalesOrderStyle order;
    BuildStyle build;
    const struct
    {
        CFormStyle& style;
        // One control of each form that follows only the width, one that follows only the height
        // and one that follows both. With a change of {0, 40} the host must name the second and
        // the third, but not the first.
        int right, down, both;
    } forms[] = {{invoice, 615, 657, 63}, {order, 30013, 30026, 30001}, {build, 30522, 30507, 30556}};
    const struct
    {
        SIZE change;
        bool right, down, both;
    } cases[] = {{{0, 40}, false, true, true}, {{40, 0}, true, false, true}, {{0, 0}, false, false, false}};
    for (const auto& form : forms) {
        for (const auto& each : cases) {
            SCOPED_TRACE(testing::Message() << form.right << ", " << each.change.cx << " x " << each.change.cy);
            // Read afresh for each case, so that the change is counted from the size the window
            // has now and {0, 0} really asks for no change.
            const SIZE size = FormWinGetSize(window);
            const LogRecorder log;
            form.style.m_Resize(window, size.cx + each.change.cx, size.cy + each.change.cy, false);
            EXPECT_EQ(looksFor(log.lines, form.right), each.right);
            EXPECT_EQ(looksFor(log.lines, form.down), each.down);
            EXPECT_EQ(looksFor(log.lines, form.both), each.both);
        }
    }
    FormWinClose(window);
}

/// The controls that the host was asked to move but that the window lacks, in the order asked.
std::vector<int> ControlsMissedForMoving(const std::vector<std::string>& lines)
{
    std::vector<int> ids;
    // Lines about anything else are passed over. The number is read from just after the words
    // looked for, and std::stoi stops at the blank behind it. A control that is named twice is
    // listed twice.
    for (const std::string& line : lines)
        if (const auto at = line.find(" has no control "); at != std::string::npos && line.ends_with(" to move."))
            ids.push_back(std::stoi(line.substr(at + std::string_view(" has no control ").size())));
    return ids;
}

TEST_F(ScreenRules, ASalesFormMovesItsOwnControlsAndThoseOfThePaymentServiceOnlyWhenItsSizeChanges)
{
    // A bare window lacks every control, so the host names each control that a template tries to move.
    FormWinTag* window =
        FormWinMultiPosCreateWithTxnView({.module = GetVTWinInstance(), .itemList = AccessPointWindow::kId});
    ASSERT_TRUE(window);
    InvoiceStyle invoice;
    CashSaleStyle sale;
    CreditMemoStyle memo;
    const struct
    {
        CFormStyle& style;
        // The controls that this form must try to move when only the height grows. Others may be
        // moved as well, since the check asks for a superset, and the order here has no meaning.
        std::vector<int> moved;
    } forms[] = {
        {invoice, {704, 791, 792, 789, 705,   793,   794,   698,   660,   798,   797,   795,
                   796, 644, 645, 648, 24487, 24478, 24479, 24480, 24482, 24494, 24491, 24490}},
        {sale, {698, 660, 798, 781, 782, 783, 5679, 704, 799}},
        {memo, {644, 645, 648, 698, 660, 882, 881, 883, 5679}},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.moved.front());
        const SIZE size = FormWinGetSize(window);
        const LogRecorder taller;
        form.style.m_Resize(window, size.cx, size.cy + 40, false);
        EXPECT_THAT(ControlsMissedForMoving(taller.lines), IsSupersetOf(form.moved));

        // Asking for the size that the window has after the first resize is a change of nothing,
        // so not a single control may be named in the second log.
        const SIZE taken = FormWinGetSize(window);
        const LogRecorder same;
        form.style.m_Resize(window, taken.cx, taken.cy, false);
        EXPECT_THAT(ControlsMissedForMoving(same.lines), IsEmpty());
    }
    FormWinClose(window);
}

// Shows a form through an interface that has no list for the ship-to box. Transaction has to be
// the class that belongs to view, because the cast is unchecked. The style, the interface and the
// transaction all end with this function, so the result serves only to be compared with null.
template <typename Style, typename Transaction>
FormWinTag* ShowWithoutShipToBox(TViewType view, const char* number)
{
    struct BareUI : CStyleUI
    {
        using CStyleUI::CStyleUI;
        std::optional<ValueList> GetShipToComboBox() const override { return std::nullopt; }
    };
    const auto transaction = OpenTransaction(view, number);
    BareUI ui(*transaction);
    return Style().m_Show(transaction->GetRecNum(), static_cast<Transaction&>(*transaction), ui);
}

TEST_F(ScreenRules, TheOrderTableHandsItsOwnMessagesOnWithTheirValuesSplit)
{
    struct HeardMessage
    {
        int message;
        std::vector<std::int64_t> values;
        // Lets the recorded messages be compared with the expected ones as a whole, number and
        // values together.
        bool operator==(const HeardMessage&) const = default;
    };
    struct ListeningUI : CStyleUI
    {
        using CStyleUI::CStyleUI;
        std::int32_t OnOrderTableMessage(ZoritTableTag*, TableMessage message,
                                         std::span<const std::int64_t> values) override
        {
            heard.push_back({static_cast<int>(message), {values.begin(), values.end()}});
            // The low 16 bits, 0x8001, are negative as a signed 16-bit number. This shows which
            // answers are cut down to that size: messages 69 and 132 give -0x7fff, while 128 and
            // 131 give the full value.
            return 0x12348001;
        }
        std::vector<HeardMessage> heard;
    };
    // Every part of the two arguments has a different number, so the values show which part was
    // taken. The low 16 bits of a are 3 and those of b are 6, with 5 in the 16 bits above. Message
    // 131 thus yields 7, 3, 5, 6, where 7 is the data word of the table, while 71 hands on the
    // whole of a.
    constexpr long long a = 0x1'0002'0003;
    constexpr long long b = 0x4'0005'0006;
    const struct
    {
        int message;
        long long answer;
        std::vector<std::int64_t> values;
    } cases[] = {
        {69, -0x7fff, {7, 3}}, {71, 0, {7, 6, a}},  {128, 0x12348001, {7, 3}},
        {129, 0, {7, 3, 6}},   {130, 0, {7, 3, 6}}, {131, 0x12348001, {7, 3, 5, 6}},
        {132, -0x7fff, {3}},
    };
    // The build's table leaves the sales order's own message to StyleUITableProc.
    SalesOrderStyle order;
    BuildStyle build;
    const struct
    {
        TViewType view;
        const char* number;
        CFormStyle& style;
        TableProc proc;
        int table;
        bool handlesSalesOrderLines;
    } forms[] = {{TViewType::SalesOrder, "301", order, SalesOrderStyleTableEventProc, kOrderTable, true},
                 {TViewType::BuildAssembly, "701", build, BuildStyleTableEventProc, kBuildTable, false}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.number);
        const auto transaction = OpenTransaction(form.view, form.number);
        ListeningUI ui(*transaction);
        FormWinTag* window =
            form.view == TViewType::SalesOrder
                ? order.m_Show(transaction->GetRecNum(), static_cast<CSalesOrder&>(*transaction), ui)
                : build.m_Show(transaction->GetRecNum(), static_cast<CBuildAssembly&>(*transaction), ui);
        ASSERT_TRUE(window);
        ZoritTableTag* table = FormWinGetObjRefHandle(window, form.table);
        // Gives the table a data word that occurs in neither argument, so that a 7 among the
        // values can only come from here. It must be set before the first message is sent.
        TableSetDataWord(table, 7);
        const auto send = [&](int message) { return form.proc(table, static_cast<TableMessage>(message), a, b); };

        std::vector<HeardMessage> expected;
        for (const auto& each : cases) {
            SCOPED_TRACE(each.message);
            // The build's answer must equal that of the shared procedure. Nothing is added to the
            // expected messages, so neither of the two calls may reach the interface.
            if (each.message == 132 && !form.handlesSalesOrderLines) {
                EXPECT_EQ(send(each.message), StyleUITableProc(table, TableMessage{132}, a, b));
                continue;
            }
            EXPECT_EQ(send(each.message), each.answer);
            expected.push_back({each.message, each.values});
        }
        // The number after the last one handled is answered with 0 and must not be heard either,
        // as the comparison that follows allows no extra message.
        EXPECT_EQ(send(133), 0);
        EXPECT_THAT(ui.heard, ElementsAreArray(expected));
        FormWinClose(window);
    }
}

TEST_F(ScreenRules, NoFormOpensWithoutAShipToBox)
{
    // The second pair of parentheses is needed, because the macro would otherwise take the comma
    // between the template arguments for one between its own.
    EXPECT_FALSE((ShowWithoutShipToBox<InvoiceStyle, CInvoice>(TViewType::Invoice, "1001")));
    EXPECT_FALSE((ShowWithoutShipToBox<CashSaleStyle, CCashSale>(TViewType::CashSale, "501")));
    EXPECT_FALSE((ShowWithoutShipToBox<CreditMemoStyle, CCreditMemo>(TViewType::CreditMemo, "601")));
    EXPECT_FALSE((ShowWithoutShipToBox<SalesOrderStyle, CSalesOrder>(TViewType::SalesOrder, "301")));
    EXPECT_FALSE((ShowWithoutShipToBox<PurchaseOrderStyle, CPurchaseOrder>(TViewType::PurchaseOrder, "401")));
    // A null result alone would not show that a window was made and then left behind, so the open
    // windows are checked too.
    EXPECT_THAT(m_User.ModelessWindows(), IsEmpty());
}

} // namespace
