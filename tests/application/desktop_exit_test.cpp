/*
 * Leaves the main window by menu and by key while a changed form is open, and checks which windows
 * survive each answer to the question about saving. A scripted user gives the answers and keeps
 * track of the open windows.
 */
#include "application/desktop.h"
#include "host/windows/form_window.h"
#include "support/scripted_user.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr int kTable = 641;
constexpr int kQuantityColumn = 10;

class DesktopExit : public CompanyFixture
{
protected:
    // The comma operator sets up the company before the main window opens, which a member
    // initializer could not do in two statements.
    DesktopExit() : desktop((UseSampleCompany(), OpenMainWindow())) {}

    ~DesktopExit() override { user.CloseModelessWindows(); }

    /// Opens the first invoice from the desktop and changes a quantity on it.
    ScriptedForm OpenChangedInvoice()
    {
        desktop.Click(DesktopCommand::kOpen);
        ScriptedForm invoice(user.ModelessWindows().back());
        invoice.TypeInCell(kTable, 0, kQuantityColumn, "9");
        return invoice;
    }

    // Declared before the desktop and so constructed first: it is there when the main window
    // opens.
    ScriptedUser user;
    ScriptedForm desktop;
};

TEST_F(DesktopExit, ExitAndCtrlQCloseEveryWindowOnceAChangedFormIsAnswered)
{
    using Leave = std::function<void(ScriptedForm&)>;
    const Leave ways[] = {[](ScriptedForm& window) { window.ChooseFromMenuBar("Forms", "Exit"); },
                          [](ScriptedForm& window) { window.PressKey(FormKey::CtrlQ); }};
    for (const Leave& leave : ways) {
        const ScriptedForm invoice = OpenChangedInvoice();
        // Cancel comes first because it must keep both windows, which the second attempt with No
        // then closes.
        user.OnMessage("save it", UserReply::Cancel);
        leave(desktop);
        EXPECT_TRUE(invoice.IsOpen() && desktop.IsOpen());

        user.OnMessage("save it", UserReply::No);
        leave(desktop);
        EXPECT_FALSE(invoice.IsOpen() || desktop.IsOpen());
        EXPECT_THAT(user.ModelessWindows(), IsEmpty());
        // The old window is closed, so the next way of leaving needs a new one.
        desktop = ScriptedForm(OpenMainWindow());
    }
}

TEST_F(DesktopExit, EscLeavesTheDesktopOpen)
{
    desktop.PressKey(FormKey::Escape);
    // Esc is tried again with a row selected, where the key goes to the list.
    desktop.SelectRow(MainControl::kTemplates, 0);
    desktop.PressKey(FormKey::Escape);
    EXPECT_TRUE(desktop.IsOpen());
}

} // namespace
