/*
 * Checks that preferences are validated, stored and announced in that order, and that two users
 * can change them side by side. Values are read again after Reopen, which shows that they come
 * from the file and not from memory. The last test follows custom field values through a change of
 * their definitions.
 */
#include "host/company/preferences.h"

#include "host/company/stored_values.h"
#include "support/company_fixture.h"

#include <gmock/gmock.h>

namespace {

class UnitsObserver : public CNotify<CNotifyDataPrefsChanged>
{
public:
    std::vector<std::pair<UoMFeature, UoMFeature>> heard;

private:
    void Notify(const CNotifyDataPrefsChanged* change) override
    {
        // Keeps the two values rather than the pointers, so nothing depends on how long the notice
        // lives.
        heard.emplace_back(change->before->GetUoMFeature(), change->after->GetUoMFeature());
    }
};

using PreferencesTest = CompanyFixture;

TEST_F(PreferencesTest, AChangeIsStoredAndThenAnnounced)
{
    UnitsObserver observer;
    {
        // The failed write must leave no trace: the observer hears of one change only, and its old
        // value is still Off. The block ends the failure before the next attempt.
        const FailingWrites failing(FailingWrites::Of::Preferences);
        EXPECT_THROW(SetPreference("unitsOfMeasure", "single"), CompanyError);
    }
    // The hyphenated key names the same preference as unitsOfMeasure.
    SetPreference("units-of-measure", "on");
    EXPECT_THAT(observer.heard, testing::ElementsAre(std::pair(UoMFeature::Off, UoMFeature::Multiple)));
    TheCompany().Reopen();
    EXPECT_EQ(GetPreference("unitsOfMeasure"), "on");
}

TEST_F(PreferencesTest, WrongKeysAndValuesAreRefused)
{
    EXPECT_THROW(GetPreference("colour"), CompanyError);
    for (const char* key : {"colour", "salesTax", "layoutGridSpacing", "lastStatementDate", "invoiceTemplate"})
        EXPECT_THROW(SetPreference(key, "70000"), CompanyError) << key;
}

TEST_F(PreferencesTest, UsersShareThePreferencesButNotTheirOwnValues)
{
    OtherUser pat;
    SetPreference("classes", "on");
    SetOneTimeMessageAsked(2299);
    pat.Does([] {
        SetPreference("sites", "on");
        EXPECT_TRUE(PrefGetPrefHandle()->GetUseClasses());
        EXPECT_FALSE(OneTimeMessageAsked(2299));
    });
    // Both users' settings must survive. Had Pat written back an older copy, classes would be off
    // again.
    TheCompany().Reopen();
    EXPECT_TRUE(PrefGetPrefHandle()->GetUseClasses() && PrefGetPrefHandle()->GetMultiSite());
    EXPECT_TRUE(OneTimeMessageAsked(2299));
}

TEST_F(PreferencesTest, CustomFieldValuesFollowTheirDefinitionWhenItMoves)
{
    UseSampleCompany(Templates::None);
    auto fields = CCustomFieldDefs::GetDefinitions(CustomFieldRow::Item);
    // Keeps only the second definition, which thereby moves from position 1 to 0. The old list
    // stays in fields, so the removed definition can still be looked up below, where it gives a
    // negative index.
    ASSERT_TRUE(CCustomFieldDefs::SetDefinitions(CustomFieldRow::Item, {fields.at(1)}));
    TheCompany().Reopen();

    const int first = CCustomFieldDefs::GetDictIndex(CustomFieldRow::Item, 0);
    EXPECT_EQ(CCustomFieldDefs::GetItemCustomDictLabel(first), "Finish");
    EXPECT_EQ(CCustomFieldDefs::CustomDictIndexInUse(first + kItemDictionaryOffset), 0);
    EXPECT_LT(CCustomFieldDefs::CustomDictIndexInUse(fields[0].dictIndex + kItemDictionaryOffset), 0);
    EXPECT_EQ(OpenTransaction(TViewType::BuildAssembly, "701")->GetTrans().GetTarget(0)->GetCustFieldDataAt(first),
              "Oil");
}

} // namespace
