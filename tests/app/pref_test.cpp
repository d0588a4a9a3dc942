/*
 * Changes company preferences and checks that the stored templates follow them, or that nothing at
 * all changes when one template cannot. Some changes go through the program in a process of its
 * own, after which the test has to reopen its company before it reads the result. Others call
 * SetPreferenceAndUpdateTemplates in the test's process, where a lack of success can be forced and
 * seen as an exception. The stored bytes of a template serve as proof that a refused change left
 * no trace.
 */
#include "application/company_features.h"
#include "core/style_storage.h"
#include "host/base/tagged_buffer.h"
#include "host/company/preferences.h"
#include "host/company/records.h"
#include "support/run_program.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

class Pref : public StyleFixture
{
protected:
    Pref() { UseCompany(SmallCompanyData(), Templates::Defaults); }

    // The change is made by another process, so a caller must reopen the company before it reads
    // preferences or templates here.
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
    // Units of measure are switched on with a word of their own, multiple, while the other three
    // take on. All four are switched off with off.
    const Case cases[] = {{"unitsOfMeasure", "multiple", CustomFormType::Invoice, UOM},
                          {"sites", "on", CustomFormType::Invoice, INVENTORYSITE},
                          {"serialNumbers", "on", CustomFormType::Invoice, SERIALLOTNUMBER},
                          {"salesTax", "on", CustomFormType::Invoice, SALESTAX}};
    for (const Case& feature : cases) {
        // Switching on comes first, so the later off has a visible field to hide and cannot pass
        // merely because nothing happened.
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
    // The bins preference is set once and not touched again, so the field has to appear and vanish
    // through changes to sites alone.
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
    // The bytes are taken before any attempt, and the comparison at the end covers the lock and
    // both failed writes together.
    const Bytes before = StoredRecord(first);
    {
        // The other user exists only within this block, so the lock plays no part in the failing
        // writes that follow.
        OtherUser other("Pat");
        other.LockTemplate("Last");
        const ProgramResult result = Run("sites", "on");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.errors, HasSubstr("Pat"));
    }
    for (const auto& [key, value] : {std::pair{"sites", "on"}, {"unitsOfMeasure", "single"}}) {
        // The failure is limited to this round of the loop. The call runs in this process, so the
        // error arrives as a CompanyError and not as an exit code.
        const FailingWrites failing(FailingWrites::Of::Records, 1);
        EXPECT_THROW(SetPreferenceAndUpdateTemplates(key, value), CompanyError) << key;
        EXPECT_EQ(GetPreference(key), "off");
    }
    EXPECT_EQ(StoredRecord(first), before);
    EXPECT_THAT(Run("size", "on").errors, HasSubstr("salesTax"));
}

/// A record that holds a field which this release does not know, and then a page set-up that cannot be read.
Bytes WithUnknownFieldAndDamagedPage(ByteView stored)
{
    constexpr UTag kUnknownField{30000, 1};
    UTagBufWriter record;
    UTagBufReader parts(stored);
    // Parts are copied in their stored order, and just two of them are altered: the form fields
    // gain a record and the page set-up is replaced.
    for (UTag part; parts.GetNextTag(part);) {
        UTagBufReader body;
        EXPECT_TRUE(parts.GetNextRecord(body));
        UTagBufWriter changed;
        if (part.tag == STYLESTORAGE_FORMFIELDS) {
            // The known fields are copied first, so the unknown one stands at the end of the list.
            for (UTag field; body.GetNextTag(field);) {
                UTagBufReader fieldBody;
                body.GetNextRecord(fieldBody);
                changed.AddRecord(field, fieldBody.Content());
            }
            changed.AddRecord(kUnknownField, Bytes(4));
            record.AddRecord(part, changed);
        } else {
            // One byte is too little for a page set-up, while other parts keep their content as it
            // was.
            record.AddRecord(part, part.tag == STYLESTORAGE_PAGEINFO
                                       ? Bytes(1)
                                       : Bytes(body.Content().begin(), body.Content().end()));
        }
    }
    // The content is copied into a buffer of its own, because the writer is gone once the function
    // returns.
    return Bytes(record.Content().begin(), record.Content().end());
}

TEST_F(Pref, ADamagedTemplateEndsTheChangeInOneSentence)
{
    const std::string name = ListCustomStyles({CustomFormType::Invoice}).front().GetName();
    // Writing to the record directly bypasses the saving of templates, which would not produce
    // such content.
    DBRecord(DBRecordType::Template, CCustomStyle::Named(name).GetStyleRecNum())
        .Write(WithUnknownFieldAndDamagedPage(StoredRecord(name)));
    const ProgramResult result = Run("sites", "on");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.errors, "vtforms: The preference \"sites\" cannot be changed while the template \"" + name +
                                 "\" cannot be read; nothing was changed.\n");
    TheCompany().Reopen();
    EXPECT_EQ(GetPreference("sites"), "off");
    // The sales receipt template is sound and could have taken the new field, so its unchanged
    // state shows that one unreadable template holds back the change for the others.
    EXPECT_FALSE(ReadDefaultTemplate(CustomFormType::CashSale)->m_FieldInUse(INVENTORYSITE));
}

} // namespace
