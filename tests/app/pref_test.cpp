#include "application/company_features.h"
#include "host/company/preferences.h"
#include "support/run_program.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

class Pref : public StyleFixture
{
protected:
    Pref() { UseCompany(SmallCompanyData(), Templates::Defaults); }

    ProgramResult Run(const std::string& key, const std::string& value)
    {
        return RunVtforms({"pref", TheCompany().Path(), key, value});
    }
};

TEST_F(Pref, SwitchingAFeatureShowsAndHidesItsField)
{
    struct Case
    {
        const char* key;
        const char* on;
        CustomFormType kind;
        STYLE_FIELDS field;
    };
    const Case cases[] = {{"unitsOfMeasure", "multiple", CustomFormType::Invoice, UOM},
                          {"sites", "on", CustomFormType::Invoice, INVENTORYSITE},
                          {"serialNumbers", "on", CustomFormType::Invoice, SERIALLOTNUMBER},
                          {"salesTax", "on", CustomFormType::Invoice, SALESTAX}};
    for (const Case& feature : cases) {
        for (const bool on : {true, false}) {
            const ProgramResult result = Run(feature.key, on ? feature.on : "off");
            ASSERT_EQ(result.exitCode, 0) << result.errors;
            TheCompany().Reopen();
            EXPECT_EQ(Field(*ReadDefaultTemplate(feature.kind), feature.field).GetIsOnScreen(), on) << feature.key;
        }
    }
    EXPECT_EQ(RunVtforms({"pref", TheCompany().Path(), "sites"}).output, "off\n");
}

TEST_F(Pref, BinsShowOnlyWhileThereAreSites)
{
    SetPreferenceAndUpdateTemplates("bins", "on");
    for (const bool sites : {true, false}) {
        SetPreferenceAndUpdateTemplates("sites", sites ? "on" : "off");
        EXPECT_EQ(ReadDefaultTemplate()->m_FieldInUse(RSB), sites);
    }
}

TEST_F(Pref, NothingChangesWhenATemplateCannotFollow)
{
    StoreTemplate(*NewTemplate(), "Last");
    const std::string first = ListCustomStyles({CustomFormType::Invoice}).front().GetName();
    const Bytes before = StoredRecord(first);
    {
        OtherUser other("Pat");
        other.LockTemplate("Last");
        const ProgramResult result = Run("sites", "on");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.errors, HasSubstr("Pat"));
    }
    for (const auto& [key, value] : {std::pair{"sites", "on"}, {"unitsOfMeasure", "single"}}) {
        const FailingWrites failing(FailingWrites::Of::Records, 1);
        EXPECT_THROW(SetPreferenceAndUpdateTemplates(key, value), CompanyError) << key;
        EXPECT_EQ(GetPreference(key), "off");
    }
    EXPECT_EQ(StoredRecord(first), before);
    EXPECT_THAT(Run("size", "on").errors, HasSubstr("salesTax"));
}

} // namespace
