/*
 * Checks that a template changed by another user cannot be overwritten from an older copy until
 * that copy has been read again.
 */
#include "core/form_style.h"
#include "core/style_registry.h"
#include "host/base/clock.h"
#include "support/company_fixture.h"

namespace {

StylePtr ReadInvoice(std::string_view name)
{
    StylePtr style = MakeStyle(CustomFormType::Invoice, nullptr);
    EXPECT_TRUE(style->m_Read(name, true, true));
    return style;
}

using SharedTemplate = CompanyFixture;

TEST_F(SharedTemplate, AnotherUsersChangeIsReadBeforeItCanBeWrittenOver)
{
    // With the clock stopped, the second read of mine falls in the same moment as the first, so
    // only the other user's write can make it a real one.
    const ManualClock stopped;
    ASSERT_TRUE(ReadInvoice("Ours")->m_Write("Ours"));
    const StylePtr mine = ReadInvoice("Ours");

    OtherUser().Does([] {
        const StylePtr theirs = ReadInvoice("Ours");
        theirs->SetHasBeenToLayoutEditor(true);
        EXPECT_TRUE(theirs->m_Write("Ours"));
    });

    EXPECT_FALSE(mine->m_Write("Ours"));
    ASSERT_TRUE(mine->m_Read("Ours", true, true));
    EXPECT_TRUE(mine->GetHasBeenToLayoutEditor());
    EXPECT_TRUE(mine->m_Write("Ours"));
}

} // namespace
