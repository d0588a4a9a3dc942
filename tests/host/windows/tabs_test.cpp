/*
 * Tests a window whose tab pages are built when their tab is opened and dropped when it is left.
 * TabProc notes the tab and hands over the fixture's page procedure; the BindPage event that
 * follows picks the layout from the tab noted last. Pages and window share one handler map and one
 * event list.
 */
#include "window_fixture.h"

#include "host/windows/binder.h"
#include "host/windows/tabs.h"

using namespace testing;

namespace {

using enum FormEvent;

constexpr int kTabbedWindow = 2;
constexpr int kRowPage = 3;
constexpr int kLayoutWithoutDate = 4;
enum Control : short {
    kTabs = 30,
    kDate = 300,
    kDateTitle = 302,
    kTerms = 310,
    kTermsPrint,
    kTermsTitle,
    kNote = 320,
    kSpare = 330
};

class Tabs : public WindowFixture
{
protected:
    Tabs()
    {
        on[BindPage] = [this](const Event& event) {
            // Each page gets a new binder and the test keeps a weak pointer to it, so an expired
            // pointer proves that the page and its bindings are gone.
            const Binder binder = std::make_shared<FOBinder<bool>>(nullptr, [] { return true; });
            binders.push_back(binder);
            // Both titles are bound to the same string, which carries typing from one page to the
            // other. The empty Binder gives its control no source, so that control is disabled.
            return !SubFormSetOffsets(FormValueAs<SubFormTag>(event.value1), TestModule(), kRowPage,
                                      built.back() == 101 ? kLayoutWithoutDate : 0,
                                      {Bind::Check(binder), Bind::Title(&title), Bind::Check(Binder()),
                                       Bind::Title(&title), Bind::Check(binder), Bind::LongText(&note)});
        };
    }

    void RunTabs(std::function<void(ScriptedForm&)> script)
    {
        Run(kTabbedWindow, {Bind::Tabs(TabProc)}, std::move(script));
    }

    std::vector<short> built;
    std::vector<std::weak_ptr<FOBinderVoidStar>> binders;
    std::string title = "Date";
    std::string note;

private:
    static long long TabProc(SubTabTag* tabs, SubTabMsgType message, short tabId, long long value1, long long)
    {
        if (message == SubTabMsgType::GetPageProc) {
            static_cast<Tabs*>(FOSubGetDataHandle<WindowFixture>(tabs))->built.push_back(tabId);
            *FormValueAs<FormMgrProc>(value1) = PageProc;
        }
        return 0;
    }
};

TEST_F(Tabs, EverySwitchStoresTheTypingAndBuildsThePageAnew)
{
    RunTabs([&](ScriptedForm& window) {
        // The focus is still in the field, so it is the tab switch that has to store the text.
        window.TypeWithoutLeaving(kDateTitle, "Day");
        window.SelectTab(101);
        EXPECT_EQ(window.Text(kTermsTitle), "Day");
        EXPECT_TRUE(binders.front().expired());
        window.SelectTab(100);
        window.Click(FormButton::kOk);
    });
    EXPECT_THAT(built, ElementsAre(100, 101, 100));
    EXPECT_TRUE(binders.back().expired());
}

TEST_F(Tabs, OpensOnTheFirstEnabledTabAndKeepsIndexes)
{
    on[Create] = [](const Event& event) {
        SubTabTag* tabs = FOSubTabGetSubTabHandle(FormMgrGetObjHandle(event.form, kTabs));
        // Asking for a disabled tab is passed over, and the window opens on 101. The disabled tab
        // keeps its place, so index 2 still means 102.
        FOSubTabDisableTab(tabs, 100);
        FOSubTabSetActiveTab(tabs, 100);
        EXPECT_EQ(FOSubTabGetTabID(tabs, 2), 102);
        return 0;
    };
    RunTabs([&](ScriptedForm& window) {
        EXPECT_THAT(window.Tabs(), ElementsAre(101, 102));
        EXPECT_THAT(built, ElementsAre(101));
        window.PressMnemonic('t');
        EXPECT_EQ(window.ActiveTab(), 102);
        window.Close();
    });
}

TEST_F(Tabs, HiddenRowsCloseUpAndControlsWithoutASourceAreOutOfUse)
{
    RunTabs([&](ScriptedForm& window) {
        EXPECT_THAT(window.LayoutProblems(), IsEmpty());
        EXPECT_FALSE(window.IsVisible(kSpare));
        EXPECT_FALSE(window.IsEnabled(kTermsPrint));
        const int first = window.Rect(kDate).top;
        const int second = window.Rect(kTerms).top;

        FormMgrTag* page = FormWinGetActivePage(window.Window(), kTabs);
        FormMgrHideObj(page, kTerms);
        // Two controls of the row are still shown, so it keeps its height. Once they are hidden
        // too, the note moves up to where the row began.
        EXPECT_GT(window.Rect(kNote).top, second);
        FormMgrShowMultObj(page, std::array<short, 2>{kTermsPrint, kTermsTitle}, false);
        EXPECT_EQ(window.Rect(kNote).top, second);

        window.SelectTab(101);
        EXPECT_FALSE(window.IsVisible(kDateTitle));
        EXPECT_EQ(window.Rect(kTerms).top, first);
        window.Close();
    });
}

TEST_F(Tabs, TabKeyGoesThroughThePageBeforeTheButtons)
{
    RunTabs([&](ScriptedForm& window) {
        window.SelectTab(101);
        std::vector<int> visited;
        // The focus is noted before Tab is pressed, so the list starts with the tabs themselves.
        // The disabled kTermsPrint is passed over.
        for (int i = 0; i < 5; ++i, window.PressKey(FormKey::Tab))
            visited.push_back(window.FocusedId());
        EXPECT_THAT(visited, ElementsAre(kTabs, kTermsTitle, kNote + 1, kNote + 2, FormButton::kOk));
        window.Close();
    });
}

} // namespace
