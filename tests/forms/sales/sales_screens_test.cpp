// What the sales receipt and the credit memo make of their forms on screen.
#include "application/desktop.h"
#include "forms/sales/cash_sale_style.h"
#include "host/company/ledger.h"
#include "host/windows/form_window.h"
#include "support/form_printing.h"
#include "support/scripted_user.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr int kTemplateChoice = 696;
constexpr int kPaymentMethodControls[] = {14362, 14363, 14364, 14365, 14366};

class SalesScreens : public CompanyFixture
{
protected:
    SalesScreens() { UseSampleCompany(); }

    // A test may leave its window open, as the first one does, so the fixture closes what is left.
    // This body runs before m_User is destroyed.
    ~SalesScreens() override { m_User.CloseModelessWindows(); }

    static ScriptedForm Open(TViewType view, const char* number)
    {
        return ScriptedForm(OpenTransactionForm(FindTransaction(view, number)));
    }

    static void StoreWithPaymentMethod(const char* name, bool onScreen)
    {
        // On a cash sale the field with the identifier TERMS stands for the payment method, so its
        // flag is what tells the two stored templates apart.
        const StylePtr style = NewTemplate(CustomFormType::CashSale);
        style->GetFieldManager().GetFieldByID(TERMS)->SetIsOnScreen(onScreen);
        StoreTemplate(*style, name);
    }

    // Keeps the order of ids, so a result with all controls visible equals the list passed in, and
    // an empty one means that all of them are hidden.
    static std::vector<int> Shown(const ScriptedForm& window, std::span<const int> ids)
    {
        std::vector<int> shown;
        std::ranges::copy_if(ids, std::back_inserter(shown), [&](int id) { return window.IsVisible(id); });
        return shown;
    }

    ScriptedUser m_User;
};

TEST_F(SalesScreens, ASaleShowsWhereItsPaymentMethodIsChosenWithEachTemplateThatHasIt)
{
    StoreWithPaymentMethod("With method", true);
    StoreWithPaymentMethod("Without method", false);
    ScriptedForm window = Open(TViewType::CashSale, "501");
    EXPECT_THAT(Shown(window, kPaymentMethodControls), ElementsAreArray(kPaymentMethodControls));

    // Choosing a template lays the form out afresh from its layout, where the controls are hidden.
    window.Choose(kTemplateChoice, "With method");
    EXPECT_THAT(Shown(window, kPaymentMethodControls), ElementsAreArray(kPaymentMethodControls));
    window.Choose(kTemplateChoice, "Without method");
    EXPECT_THAT(Shown(window, kPaymentMethodControls), IsEmpty());
    // Going back to the first template checks that controls hidden by one choice return with the
    // next.
    window.Choose(kTemplateChoice, "With method");
    EXPECT_THAT(Shown(window, kPaymentMethodControls), ElementsAreArray(kPaymentMethodControls));
}

TEST_F(SalesScreens, EachFormMovesItsOwnControlsWithTheSizeOfItsWindow)
{
    // Only the right edge of this bar is compared, so it stands apart from the lists below, whose
    // controls must match on all four sides.
    constexpr int kGreyBar = 1738;
    struct Moved
    {
        int id;
        // Tells whether the control shifts by the change in width, as down does for the height.
        // With a change of {20, 10}, control 704 of the invoice goes down by 10 and not sideways,
        // while 798 goes 20 to the right and 10 down.
        bool right;
        bool down;
    };
    const struct
    {
        TViewType view;
        const char* number;
        std::vector<Moved> moved;
    } forms[] = {
        {TViewType::Invoice,
         "1001",
         {{704, false, true},
          {791, false, true},
          {698, false, true},
          {660, false, true},
          {798, true, true},
          {644, true, true},
          {24487, false, true},
          {24490, false, true}}},
        {TViewType::CashSale,
         "501",
         {{698, false, true}, {660, false, true}, {798, true, true}, {782, true, true}, {799, true, true}}},
        {TViewType::CreditMemo,
         "601",
         {{644, true, true},
          {648, true, true},
          {698, false, true},
          {660, false, true},
          {882, true, true},
          {5679, true, true}}},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.number);
        ScriptedForm window = Open(form.view, form.number);
        const SIZE size = FormWinGetSize(window.Window());
        // The changes add up, as each one starts from the size that the last one left. The final
        // one changes nothing, so a control that moved at every resize, whatever the difference,
        // would fail here.
        for (const SIZE change : {SIZE{20, 10}, SIZE{0, 10}, SIZE{0, 0}}) {
            std::vector<RECT> before;
            for (const Moved& each : form.moved)
                before.push_back(window.Rect(each.id));
            const RECT bar = window.Rect(kGreyBar);
            const SIZE now = FormWinGetSize(window.Window());
            window.Resize(now.cx + change.cx, now.cy + change.cy);

            EXPECT_EQ(window.Rect(kGreyBar).right, bar.right + change.cx);
            for (std::size_t i = 0; i < form.moved.size(); ++i) {
                const Moved& each = form.moved[i];
                const RECT expected = before[i].Moved(each.right ? change.cx : 0, each.down ? change.cy : 0);
                EXPECT_EQ(window.Rect(each.id), expected) << each.id << " by " << change.cx << ", " << change.cy;
            }
        }
        window.Resize(size.cx, size.cy);
        window.Close();
    }
}

} // namespace
