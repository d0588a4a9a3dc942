#include "support/form_printing.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

namespace {

class TemplatePreview : public CompanyFixture
{
protected:
    TemplatePreview() { UseCompany(SmallCompanyData(), Templates::Defaults); }

    TestPrinter m_Printer;
};

// Without a transaction, as the customization windows preview it, the form shows every footer amount as zero.
TEST_F(TemplatePreview, AFormWithoutATransactionTotalsZero)
{
    for (const CustomFormType kind : {CustomFormType::Invoice, CustomFormType::CreditMemo, CustomFormType::CashSale,
                                      CustomFormType::SalesOrder, CustomFormType::PurchaseOrder}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ASSERT_TRUE(ReadDefaultTemplate(kind)->PrintForm(nullptr, false));
        const PrintedPages pages = m_Printer.TakePages();
        ASSERT_THAT(pages, testing::SizeIs(1));
        EXPECT_THAT(pages[0].LineOf("Total"), testing::HasSubstr("Total $0.00"));
    }
}

} // namespace
