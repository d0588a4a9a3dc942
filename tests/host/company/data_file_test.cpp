/*
 * Loads company data from JSON and checks the outcome from both sides: wrong data must give one
 * exact sentence and no file, and right data must fill in what a transaction leaves out. The text
 * helpers build on one another, Payment on Invoice and Invoice on SmallCompanyData, so a case
 * spells out just the part it is about. The later tests turn to the company file itself, which
 * must refuse foreign files and must not replace an existing one.
 */
#include "host/company/data_file.h"

#include "host/company/external_files.h"
#include "support/company_fixture.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// Catches CompanyError alone, so an exception of another type still fails the test. The text "no
// error" matches none of the expected sentences, which makes a missing exception show up as a
// plain mismatch.
std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const CompanyError& error) {
        return error.what();
    }
    return "no error";
}

/// Invoice 7 of 25.00, whose members these replace, and further transactions.
std::string Invoice(std::string_view members, std::string_view further = {})
{
    // The given members follow a comma, so they must not be empty, and a caller with nothing to
    // change passes a harmless memo. Further transactions must bring their own leading comma.
    return SmallCompanyData(
        Util::Substitute(R"("transactions": [{"kind": "invoice", "number": "7", "date": "2026-03-02",
        "name": "Birch Cafe", "lines": [{"item": "Shelf", "quantity": "2", "rate": "12.50"}], %s}%s])",
                         {members, further}));
}

// The payment is the second transaction and has no number unless the caller gives one, which is
// why the expected sentences call it "transaction 2".
std::string Payment(std::string_view members)
{
    return Invoice(
        R"("memo": "")",
        Util::Substitute(R"(, {"kind": "payment", "date": "2026-03-03", "name": "Birch Cafe", %s})", {members}));
}

TEST(DataFile, WhatIsWrongIsSaidInOneSentenceAndLeavesNoFile)
{
    // The two cases of a member given twice are written out in full instead of going through
    // SmallCompanyData, so that the doubled member reaches the loader. The first of them also has
    // escaped quotes and brackets inside texts, which must not be taken for structure. The case
    // with a raw NUL passes its length, 31, because a string made from the bare literal would end
    // at the NUL. The limit of 25.00 in the payment cases is the invoice's 2 x 12.50.
    const std::pair<std::string, const char*> cases[]{
        {"{\n\"company\": {\n\"name\" \"A\"}}", "The data file is not valid JSON: missing name separator at line 3."},
        {"{}", R"(In the data file, "company" is missing.)"},
        {R"({"company": {"name": "A"}, "customers": [{"name": "B, \"the \\\"customers\\\"\"", "address": ["{["]}],
             "customers": []})",
         R"(In the data file, the member "customers" is given twice in one object, at line 2.)"},
        {R"({"company": {"name": "A"}, "items": ["Shelf"], "customers": ["Ann"], "transactions": [{"kind": "invoice",
             "number": "7", "date": "2026-03-02", "name": "Ann", "lines": [{"item": "Shelf", "amount": "5", "amount": "7"}]}]})",
         R"(In the data file, the member "amount" is given twice in one object, at line 2.)"},
        {SmallCompanyData(R"("items": ["Shelf", "shelf"])"), R"(In item "shelf", the name is already taken.)"},
        {SmallCompanyData(R"("customFields": {"items": ["Colour", 2]})"),
         R"(In "customFields", "items" must be a list of texts, with null for a position that is free.)"},
        {SmallCompanyData(R"("customers": [{"name": "A", "jobs": [{"name": "B", "terms": "Soon"}]}])"),
         R"(In customer "A", job "B", the terms "Soon" is not known.)"},
        {SmallCompanyData(R"("company": {"name": "A", "logo": "none.png"})"),
         R"(In "company", the logo "none.png" is missing or is no picture.)"},
        {Invoice(R"("name": "Cole Timber")"), R"(In invoice "7", the customer "Cole Timber" is not known.)"},
        {Invoice(R"("lines": [{"item": "Sh\nelf"}])"), R"(In invoice "7", line 1, the item "Sh\nelf" is not known.)"},
        {Invoice(R"("due": "2026-02-30")"),
         R"(In invoice "7", "due" must be a date such as "2026-03-02", not "2026-02-30".)"},
        {Invoice(R"("lines": [{"rate": "1,50"}])"),
         R"(In invoice "7", line 1, "rate" must be a decimal text such as "12.50", not "1,50".)"},
        {Invoice(R"("lines": [{"rate": 1.5}])"),
         R"(In invoice "7", line 1, "rate" must be written in quotes, such as "12.50".)"},
        {Invoice(R"("lines": [{"amount": "1.005"}])"),
         R"(In invoice "7", line 1, "amount" must be an amount with at most 2 decimals, not "1.005".)"},
        {Invoice(R"("lines": [{"rate": "999999999999", "quantity": "999"}])"),
         R"(In invoice "7", an amount is too large.)"},
        {Invoice(R"("lines": [{"qantity": "2"}])"), R"(In invoice "7", line 1, the member "qantity" has no meaning.)"},
        {Invoice(R"("memo": "")", R"(, {"kind": "invoice", "number": "7"})"),
         R"(In invoice "7", the number is already taken.)"},
        {Invoice(R"("lines": [{"description": "Oak\u0000 900 mm"}])"),
         R"(In invoice "7", line 1, "description" holds a NUL character, which no text may hold.)"},
        {std::string("{\"company\": {\"name\": \"Al\0der\"}}", 31),
         R"(In "company", "name" holds a NUL character, which no text may hold.)"},
        {SmallCompanyData(R"("customFields": {"items": ["Col\u0000our"]})"),
         R"(In "customFields", "items" holds a NUL character, which no text may hold.)"},
        {Payment(R"("applied": [{"invoice": "8"}])"),
         R"(In transaction 2, applied entry 1, the invoice "8" is not known.)"},
        {Payment(R"("applied": [{"invoice": "7", "amount": "25.01"}])"),
         R"(In transaction 2, applied entry 1, only 25.00 is open on the invoice "7".)"},
        {Payment(R"("amount": "5", "applied": [{"invoice": "7"}])"),
         "In transaction 2, more is applied than its amount of 5.00."},
    };
    const TempFolder folder;
    for (const auto& wrong : cases) {
        // The loader runs while the file is being made, so its exception has to pass through
        // Create and take the unfinished file with it. The folder serves all cases, so a leftover
        // would show at once.
        EXPECT_EQ(ErrorOf([&] { VTCompanyFile::Create(folder / "A.vtc", [&] { LoadCompanyData(wrong.first); }); }),
                  wrong.second);
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << wrong.second;
    }
}

// The job has no terms of its own and takes "Net 10" from its customer.
TEST(DataFile, AFormStartsWithWhatItsCustomerHas)
{
    const TempCompany company(SmallCompanyData(R"("terms": [{"name": "Net 10", "days": 10}],
        "customers": [{"name": "Birch Cafe", "address": ["a", "b", "c", "d", "e"], "terms": "Net 10", "jobs": ["Bar"]}],
        "transactions": [{"kind": "invoice", "number": "7", "date": "2026-03-25", "name": "Birch Cafe:Bar"}])"));
    // Copied, because the opened transaction is a temporary that is gone after this statement.
    const TransTag trans = OpenTransaction(TViewType::Invoice, "7")->GetTrans();
    // Name and address make six lines, but the form has five, so the last two are joined with a
    // comma.
    EXPECT_THAT(trans.GetMaster()->GetAddress(), ElementsAre("Birch Cafe", "a", "b", "c", "d, e"));
    // March 25 plus 10 days passes the end of the month: 35 - 31 = 4 April.
    EXPECT_EQ(trans.GetTarget(0)->GetDueDate(), DateType32(2026, 4, 4));
    EXPECT_EQ(JobToString(trans.GetTarget(0)->GetName()), "Birch Cafe:Bar");
}

TEST(DataFile, ACardsNumberNeverReachesTheFile)
{
    const TempCompany company(Payment(R"("number": "1", "amount": "5", "card": {"number": "9876-5432-1098-4417"})"));
    EXPECT_EQ(OpenTransaction(TViewType::Payment, "1")->GetCreditCardPmtData()->GetCreditCardNumber(),
              "XXXX-XXXX-XXXX-4417");
    // The raw bytes of the file are searched for the first group of the number, so a copy stored
    // anywhere in readable form would be found, not just one in the field that is read above.
    EXPECT_THAT(ContentOf(company.Path()), Not(HasSubstr("9876")));
}

TEST(CompanyFile, IsNotMadeBesideWhatAnEarlierFileOfItsNameLeftUnwritten)
{
    // These are the suffixes SQLite gives its write-ahead log and its rollback journal. Such a
    // file belongs to an earlier database, so a new one must not be started beside it.
    for (const char* leftOver : {"-wal", "-journal"}) {
        const TempFolder folder;
        folder.Write(std::string("A.vtc") + leftOver, std::string(4096, 'x'));
        EXPECT_THAT(
            ErrorOf([&] { VTCompanyFile::Create(folder / "A.vtc", [] { LoadCompanyData(SampleCompanyData()); }); }),
            HasSubstr(std::string("A.vtc") + leftOver + "\" is left from an earlier company file of that name"));
        EXPECT_FALSE(std::filesystem::exists(folder / "A.vtc"));
    }
}

TEST(CompanyFile, OnlyACompanyFileOpensAndNoneIsEverReplaced)
{
    const TempFolder folder;
    const auto letter = folder.Write("letter.txt", std::string(2000, 'x'));
    // The braces are needed: with parentheses the statement would declare a variable named letter
    // instead of opening the file.
    EXPECT_THAT(ErrorOf([&] { VTCompanyFile{letter}; }), HasSubstr("letter.txt\" is not a company file."));
    EXPECT_THAT(ErrorOf([&] { VTCompanyFile{folder / "none"}; }), HasSubstr("There is no company file"));
    const std::filesystem::path pipe = folder / "pipe.vtc";
    // Opening a pipe for reading blocks until someone writes to it, so the kind of file has to be
    // found out first, or this test would hang.
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    EXPECT_THAT(ErrorOf([&] { VTCompanyFile{pipe}; }), HasSubstr("pipe.vtc\" is not a regular file."));
    // Removed so that the count at the end of the test covers just the letter and the raced file.
    std::filesystem::remove(pipe);
    EXPECT_THAT(ErrorOf([&] { VTCompanyFile::Create(letter, [] {}); }), HasSubstr("already exists."));

    const auto raced = folder / "Raced.vtc";
    // Puts a file under the final name while Create is still at work. A check made only at the
    // start would miss it, so the last step has to refuse an existing name as well.
    const auto fill = [&] {
        LoadCompanyData(SampleCompanyData());
        folder.Write("Raced.vtc", "first");
    };
    EXPECT_THAT(ErrorOf([&] { VTCompanyFile::Create(raced, fill); }), HasSubstr("already exists."));
    EXPECT_EQ(ContentOf(raced), "first");
    // The letter and the raced file; a third entry would be a temporary file left by a failed
    // Create.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

TEST(CompanyFile, TheLogoLiesInThePicturesFolderBesideTheFile)
{
    const TempCompany company(SampleCompanyData());
    // The expected path is made canonical because the temporary folder may be reached through a
    // symbolic link. The trailing slash matters, as the file name is simply appended to it below.
    EXPECT_EQ(CExternalFiles::GetDirectory(),
              std::filesystem::canonical(company.Folder().Path()) / "Company - Images/");
    EXPECT_TRUE(GFileExists(CExternalFiles::GetDirectory() + "Logo.png"));
}

} // namespace
