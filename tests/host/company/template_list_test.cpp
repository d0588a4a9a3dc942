/*
 * Checks that a template's two halves, the element in the list and the record with its content,
 * are stored, undone and deleted together. Add saves both inside one transaction, and the tests
 * then make one step fail, nest transactions or copy and delete templates. Several compare record
 * numbers, which count up from 1 in an empty company.
 */
#include "host/company/custom_style.h"

#include "host/company/preferences.h"
#include "host/company/records.h"
#include "support/company_fixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The zero byte in the middle would cut the content short if it were handled as a C string.
const Bytes kContent{std::byte{7}, std::byte{0}, std::byte{9}};

DBRecord Record(RecNum number)
{
    return {DBRecordType::Template, number};
}

/// Saves a record and its element together, as the library does.
CCustomStyle Add(std::string_view name, CustomFormType kind = CustomFormType::Invoice)
{
    DatabaseTransaction transaction;
    RecNum last = 0;
    // The status can be ignored: without a record, last stays 0 and the new one gets number 1.
    DBKey(DBRecordType::Template).Last(last);
    CCustomStyle style(kNewRecord);
    style.SetName(name);
    style.SetStyleView(kind);
    style.SetIsPredefined(true);
    style.SetStyleRecNum(last + 1);
    // The record goes first, then the element, then the commit. If one of them fails, the rest is
    // skipped, an invalid style is returned, and leaving the function without a commit undoes what
    // was written.
    return Record(last + 1).Write(kContent) && style.Save() && transaction.Commit() ? style : CCustomStyle();
}

std::vector<std::string> Names(const std::vector<CustomFormType>& kinds = {})
{
    std::vector<std::string> names;
    for (const CCustomStyle& style : ListCustomStyles(kinds))
        names.push_back(style.GetName());
    return names;
}

using TemplateListTest = CompanyFixture;

TEST_F(TemplateListTest, KeepsElementsAndRecordsSortedByName)
{
    Add("beta");
    Add("Order", CustomFormType::SalesOrder);
    Add("Alpha");
    TheCompany().Reopen();

    EXPECT_THAT(Names(), ElementsAre("Alpha", "beta", "Order"));
    EXPECT_THAT(Names({CustomFormType::SalesOrder}), ElementsAre("Order"));
    const CCustomStyle alpha = CCustomStyle::Named("ALPHA");
    EXPECT_TRUE(alpha.GetIsPredefined());
    Bytes content;
    EXPECT_EQ(Record(alpha.GetStyleRecNum()).Read(content), DBStatus::Found);
    EXPECT_EQ(content, kContent);
    // The three templates took the numbers 1 to 3, so this one is free.
    EXPECT_EQ(Record(4).Read(content), DBStatus::NoRecord);
}

TEST_F(TemplateListTest, RefusesADuplicateNameAndLeavesNoRecordBehind)
{
    Add("Alpha");
    EXPECT_FALSE(Add("alpha").IsValid());
    EXPECT_FALSE(Add("").IsValid());
    RecNum last = 0;
    DBKey(DBRecordType::Template).Last(last);
    // Both refused attempts had taken number 2 for their record, which must be gone again.
    EXPECT_EQ(last, 1);

    CCustomStyle beta = Add("Beta");
    beta.SetName("Alpha");
    EXPECT_FALSE(beta.Save());
    beta.SetName("Gamma");
    EXPECT_TRUE(beta.Save());
    // Renaming beta to "Gamma" freed its old name.
    EXPECT_TRUE(Add("Beta").IsValid());
}

TEST_F(TemplateListTest, AFailedWriteLeavesNeitherHalf)
{
    // In the second pass the record has already been written when the list fails, so it has to be
    // undone.
    for (const auto what : {FailingWrites::Of::Records, FailingWrites::Of::TemplateList}) {
        const FailingWrites failing(what);
        EXPECT_FALSE(Add("Alpha").IsValid());
        RecNum last = 0;
        EXPECT_EQ(DBKey(DBRecordType::Template).Last(last), DBStatus::NoRecord);
        EXPECT_THAT(Names(), ElementsAre());
    }
    EXPECT_TRUE(Add("Alpha").IsValid());
}

TEST_F(TemplateListTest, AnUndoneTransactionIsUndoneInMemoryToo)
{
    {
        DatabaseTransaction outer;
        Add("Kept");
        {
            // Leaves its block without a commit. The Add inside commits a transaction of its own,
            // but that is undone with the one around it.
            const DatabaseTransaction inner;
            Add("Undone");
            SetPreference("classes", "on");
        }
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_THAT(Names(), ElementsAre("Kept"));
    EXPECT_FALSE(PrefGetPrefHandle()->GetUseClasses());
}

TEST_F(TemplateListTest, ACopyHasItsOwnNameAndRecord)
{
    const CCustomStyle source = Add("A name as long as names can be.");
    const auto first = DuplicateStyleReturnStyle(&source, source.GetStyleView());
    const auto second = DuplicateStyleReturnStyle(&source, source.GetStyleView());
    ASSERT_TRUE(first && second);

    // A name holds 31 characters, which the source fills. "Copy of: " takes 9 and leaves 22 of
    // them, "Copy 2 of: " takes 11 and leaves 20.
    EXPECT_EQ(first->GetName(), "Copy of: A name as long as name");
    EXPECT_EQ(second->GetName(), "Copy 2 of: A name as long as na");
    EXPECT_FALSE(first->GetIsPredefined());
    // Asked through a second object for the same record, so the lock is seen to belong to the
    // element and not just to the returned copy.
    EXPECT_TRUE(CCustomStyle(first->GetRecNum()).IsInternalLocked());
    Bytes content;
    Record(second->GetStyleRecNum()).Read(content);
    EXPECT_EQ(second->GetStyleRecNum(), 3);
    EXPECT_EQ(content, kContent);
}

TEST_F(TemplateListTest, TheDefaultIsTheChosenOneUntilItIsDeleted)
{
    const CCustomStyle alpha = Add("Alpha");
    CCustomStyle beta = Add("Beta");
    // Nothing has been chosen yet, so a template of the right kind stands in. Cash sales have none
    // and get an invalid style.
    EXPECT_EQ(ELStyleGetDefaultForView(TViewType::Invoice), alpha);
    EXPECT_FALSE(ELStyleGetDefaultForView(TViewType::CashSale).IsValid());

    ELStyleSetDefaultForView(TViewType::Invoice, beta);
    // No template has this name, so the choice of Beta must stand.
    ELStyleSetDefaultForView(TViewType::Invoice, CCustomStyle::Named("Nothing"));
    TheCompany().Reopen();
    EXPECT_EQ(GetPreference("invoiceTemplate"), "Beta");
    EXPECT_THROW(SetPreference("cashSaleTemplate", "Beta"), CompanyError);

    // The record's number is noted before the element that holds it is deleted.
    const DBRecord record = Record(beta.GetStyleRecNum());
    EXPECT_TRUE(beta.DeleteElement());
    Bytes content;
    EXPECT_EQ(record.Read(content), DBStatus::NoRecord);
    EXPECT_EQ(ELStyleGetDefaultForView(TViewType::Invoice), alpha);
}

TEST(WithoutACompany, RecordsAnswerWithAnErrorRatherThanNoRecord)
{
    RecNum last = 0;
    // An error must differ from "no record", or a caller would take a company that is not open for
    // an empty one.
    EXPECT_EQ(DBKey(DBRecordType::Template).Last(last), DBStatus::Error);
    EXPECT_FALSE(Add("Alpha").IsValid());
}

} // namespace
