// What the sales receipt and the credit memo make of their forms on screen.
#include "forms/sales/cash_sale_style.h"
#include "host/application/desktop.h"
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

    ~SalesScreens() override { m_User.CloseModelessWindows(); }

    static ScriptedForm Open(TViewType view, const char* number)
    {
        return ScriptedForm(OpenTransactionForm(FindTransaction(view, number)));
    }

    static void StoreWithPaymentMethod(const char* name, bool onScreen)
    {
        const StylePtr style = NewTemplate(CustomFormType::CashSale);
        style->GetFieldManager().GetFieldByID(TERMS)->SetIsOnScreen(onScreen);
        StoreTemplate(*style, name);
    }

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
    window.Choose(kTemplateChoice, "With method");
    EXPECT_THAT(Shown(window, kPaymentMethodControls), ElementsAreArray(kPaymentMethodControls));
}

} // namespace
