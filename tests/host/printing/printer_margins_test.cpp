/*
 * Follows the printer's minimum margins from the printer settings into the page metrics of a
 * template. The tests override the setting or script the print engine, then let a template measure
 * its page again, since the metrics are filled by RefreshMetrics. They cover an accepted setting,
 * a template that is stored and read back, and settings that are refused.
 */
#include "core/form_style.h"
#include "core/gfx_functions.h"
#include "host/base/settings.h"
#include "support/company_fixture.h"
#include "support/print_engine_script.h"
#include "support/recorders.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr std::int32_t Inches(double inches)
{
    return static_cast<std::int32_t>(inches * kUnitsPerInch);
}

class PrinterMargins : public CompanyFixture
{
protected:
    PrinterMargins() { UseCompany(SmallCompanyData()); }

    /// What a template's page set-up knows of the printer once it has measured the page.
    static PR_MARGINS OfTemplate()
    {
        const StylePtr style = NewTemplate();
        CPageInfo& page = *style->GetPageInfo();
        page.RefreshMetrics(style->GetPrinterType());
        return page.GetMetrics().minimumMargins;
    }
};

TEST_F(PrinterMargins, EachSideIsTheUsersPrintersAndReachesTheTemplateButNotItsRecord)
{
    EXPECT_EQ(OfTemplate(), (PR_MARGINS{Inches(0.25), Inches(0.25), Inches(0.25), Inches(0.25)}));

    // Commas, blanks or both may part the lengths. They fill the members of PR_MARGINS in order,
    // so 0.125 becomes the first and 0.5 the last.
    OverrideSetting(IniFile::Data, "Printing", "MinimumMargins", "0.125, 0.2 0.3,0.5");
    const PR_MARGINS set{Inches(0.125), Inches(0.2), Inches(0.3), Inches(0.5)};
    EXPECT_EQ(GfxGetPrinterSettings(1, PRINTER_KIND::Sales).minimumMargins, set);
    EXPECT_EQ(OfTemplate(), set);

    // The stored template follows the printer of the day.
    const StylePtr style = NewTemplate();
    style->GetPageInfo()->RefreshMetrics(style->GetPrinterType());
    StoreTemplate(*style, "Measured");
    PrintEngineScript engine;
    const PR_MARGINS scripted{Inches(0.1), Inches(0.4), Inches(0.05), Inches(0.6)};
    // The template was measured and stored while its first margin was 0.125 inch, and the engine
    // now reports 0.1. A margin kept in the record would come back as 0.125 and fail below.
    engine.SetMinimumMargins(scripted);
    const StylePtr read = ReadTemplate("Measured");
    read->GetPageInfo()->RefreshMetrics(read->GetPrinterType());
    EXPECT_EQ(read->GetPageInfo()->GetMetrics().minimumMargins, scripted);
}

TEST_F(PrinterMargins, ASettingThatIsNotFourSmallLengthsIsLoggedAndLeftAside)
{
    const LogRecorder log;
    // In turn: too few, too many, one too long, one negative, no number. One bad length drops the
    // whole setting, so 0.1, 0.2 and 0.3 do not survive beside 1.5.
    for (const char* setting : {"0.1, 0.2, 0.3", "0.1 0.2 0.3 0.4 0.5", "0.1 0.2 0.3 1.5", "0.1 -0.2 0.3 0.4", "a"}) {
        OverrideSetting(IniFile::Data, "Printing", "MinimumMargins", setting);
        EXPECT_EQ(OfTemplate(), (PR_MARGINS{Inches(0.25), Inches(0.25), Inches(0.25), Inches(0.25)})) << setting;
    }
    // Five refused settings need at least five lines. More are accepted, so the test does not
    // depend on how often one measurement reads the setting.
    EXPECT_THAT(log.lines, Contains(HasSubstr("MinimumMargins must be four lengths")).Times(Ge(5u)));
}

} // namespace
