/*
 * Prints invoices and estimates through the pdf command and reads the files back. The tests
 * prepare templates, preferences or settings in their own process, and the program then finds them
 * on disk when it is started. Beside the pages they check the print counts, the agreement between
 * the pdf, pref and templates commands on the default template, and what a failed run leaves
 * behind. The last fixture runs the program under the dynamic loader's log to see which libraries
 * a form brings in.
 */
#include "host/company/ledger.h"
#include "host/company/preferences.h"
#include "support/invoice_fixture.h"
#include "support/run_program.h"

#include <sys/stat.h>

using namespace testing;

namespace {

class PdfCommand : public InvoiceFixture
{
protected:
    PdfCommand()
    {
        // W2 has seventy lines, so its number can turn up on more than one page, which the checks
        // on the order of forms allow for.
        UseInvoices(InvoiceData("W1") + ',' + InvoiceData("W2", NumberedLines(70)) + ',' + InvoiceData("W3"));
    }

    // Wraps the arguments of one call: invoice, W3 becomes pdf, the company path, invoice, W3, -o
    // and the file.
    ProgramResult Pdf(std::vector<std::string> arguments, const std::filesystem::path& file)
    {
        arguments.insert(arguments.begin(), {"pdf", TheCompany().Path()});
        arguments.insert(arguments.end(), {"-o", file});
        return RunVtforms(arguments);
    }

    // The output has a folder apart from the company's, which lets a test count its entries to
    // find leftovers. It must be declared before m_File, which is built from it.
    TempFolder m_Folder;
    const std::filesystem::path m_File = m_Folder / "out.pdf";
};

TEST_F(PdfCommand, PrintsOneFormOrAllOfAKindThroughTheTemplateAskedFor)
{
    const StylePtr style = NewTemplate();
    // The changed title marks pages printed through this template, so finding the word Bill proves
    // which template was used.
    Field(*style, TITLE).SetScreenTitle("Bill");
    StoreTemplate(*style, "Plain");

    const ProgramResult one = Pdf({"invoice", "W3"}, m_File);
    EXPECT_EQ(one.exitCode, 0);
    EXPECT_EQ(one.errors, "");
    EXPECT_THAT(WordsStartingWith(ReadPages(m_File), "W"), ElementsAre("W3"));

    const ProgramResult all = Pdf({"invoice", "--template", "Plain"}, m_File);
    EXPECT_EQ(all.exitCode, 0);
    EXPECT_EQ(all.errors, "");
    EXPECT_TRUE(IsSoundPdf(m_File));
    const PrintedPages pages = ReadPages(m_File);
    std::vector<std::string> numbers = WordsStartingWith(pages, "W");
    // std::unique drops only neighbouring repeats. W1, W2, W2, W3 shrinks to three numbers, while
    // W1, W2, W1, W3 would stay four and fail, so the order of the forms is checked as well.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    EXPECT_THAT(numbers, ElementsAre("W1", "W2", "W3"));
    // The title of the last form stands as high as that of the first, so the long form between
    // them has not shifted the layout.
    EXPECT_EQ(pages.back().Word("Bill").top, pages.front().Word("Bill").top);
    EXPECT_GT(pages.back().Word("Bill").fontSize, 14);
    // W3 was printed once alone and once with the others, and each run adds one to its count.
    EXPECT_EQ(Invoice("W3")->GetPrintCount(), 2);
}

TEST_F(PdfCommand, AStoredDefaultOfNoTemplateOrAnotherKindGivesWayToTheDefaultThatTemplatesShows)
{
    const StylePtr style = NewTemplate();
    Field(*style, TITLE).SetScreenTitle("Bill");
    StoreTemplate(*style, "Plain");
    // Hiding the other invoice templates leaves Plain as the one that can stand in as the default,
    // so the expected name does not depend on how the templates are ordered.
    for (CCustomStyle other : ListCustomStyles({CustomFormType::Invoice}))
        if (other.GetName() != "Plain") {
            other.SetIsHidden(true);
            ASSERT_TRUE(other.Save());
        }

    struct Case
    {
        RecNum stored;
        std::string problem;
    };
    // The first number belongs to a real template of the wrong kind, and the second to no template
    // of this company.
    const Case cases[] = {
        {ListCustomStyles({CustomFormType::Statement}).front().GetRecNum(),
         "names \"" + ListCustomStyles({CustomFormType::Statement}).front().GetName() +
             "\", which is not a template of that kind"},
        {9999, "names a template that the company does not have"},
    };
    for (const Case& each : cases) {
        // The number is stored directly in the preferences, and three commands then have to agree
        // on what takes its place.
        ASSERT_TRUE(ChangePreferences([&](Preferences& values) {
            values.templates[static_cast<std::size_t>(TemplateUse::Invoice)] = each.stored;
        }));
        const ProgramResult pref = RunVtforms({"pref", TheCompany().Path(), "invoiceTemplate"});
        // The pref command treats the bad choice as an error and prints no value, whereas
        // templates and pdf below carry on with Plain.
        EXPECT_EQ(pref.exitCode, 1);
        EXPECT_EQ(pref.output, "");
        EXPECT_EQ(pref.errors, "vtforms: The preference \"invoiceTemplate\" " + each.problem +
                                   "; \"Plain\" is the default in its place.\n");

        const ProgramResult templates = RunVtforms({"templates", TheCompany().Path()});
        EXPECT_THAT(templates.output, HasSubstr("invoice\tPlain\tdefault\n")) << each.problem;

        const ProgramResult pdf = Pdf({"invoice", "W1"}, m_File);
        ASSERT_EQ(pdf.exitCode, 0) << pdf.errors;
        EXPECT_TRUE(ReadPages(m_File).front().Contains("Bill")) << each.problem;
    }

    // With no choice stored, as deleting a default template leaves it, the preference shows the default that the
    // forms take.
    ASSERT_TRUE(ChangePreferences(
        [&](Preferences& values) { values.templates[static_cast<std::size_t>(TemplateUse::Invoice)] = kNoRecord; }));
    // Having no choice stored is not an error, unlike the two numbers above, so the name goes to
    // the output and the exit code is 0.
    const ProgramResult none = RunVtforms({"pref", TheCompany().Path(), "invoiceTemplate"});
    EXPECT_EQ(none.exitCode, 0) << none.errors;
    EXPECT_EQ(none.output, "Plain\n");
    EXPECT_THAT(RunVtforms({"templates", TheCompany().Path()}).output, HasSubstr("invoice\tPlain\tdefault\n"));
}

TEST_F(PdfCommand, AFailureIsOneSentenceAndLeavesTheOlderFileAlone)
{
    const StylePtr style = NewTemplate();
    UseTinyPaper(*style);
    StoreTemplate(*style, "Tiny");
    // This is the path of m_File, so a run that wrote anything there would replace the text that
    // is checked at the end.
    m_Folder.Write("out.pdf", "older");

    struct Case
    {
        std::vector<std::string> arguments;
        std::filesystem::path file;
        std::string reason;
    };
    // The last three failures concern the target and not the form: a folder that does not exist, a
    // path that is itself a folder, and the company file, which printing would destroy.
    for (const Case& failure : {Case{{"invoice", "404"}, m_File, "no invoice with the number \"404\""},
                                Case{{"estimate"}, m_File, "no estimate"},
                                Case{{"invoice", "W1", "--template", "Missing"}, m_File, "no template named"},
                                Case{{"invoice", "W1", "--template", "Tiny"}, m_File, "does not fit"},
                                Case{{"invoice", "--template", "Tiny"}, m_File, "does not fit"},
                                Case{{"invoice", "W1"}, m_Folder / "no/such.pdf", "could not be written"},
                                Case{{"invoice"}, m_Folder.Path(), "could not be written"},
                                Case{{"invoice"}, TheCompany().Path(), "company file"}}) {
        const ProgramResult result = Pdf(failure.arguments, failure.file);
        EXPECT_EQ(result.exitCode, 1) << failure.reason;
        // The pattern allows a line break only at the very end, after the full stop, so the reason
        // must fit on one line.
        EXPECT_THAT(result.errors, AllOf(HasSubstr(failure.reason), MatchesRegex("vtforms: [^\n]*\\.\n")));
    }
    EXPECT_EQ(ContentOf(m_File), "older");
    // The one entry is the older file, so no partial or temporary output has stayed beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_Folder.Path()), {}), 1);
    // Some of these runs had a form that fits and failed over the target alone, yet a form counts
    // as printed only when its file was written.
    EXPECT_EQ(Invoice("W1")->GetPrintCount(), 0);
}

TEST_F(PdfCommand, PrintsWithoutASettingsFileThatIsAPipeAndLogsWhy)
{
    // The variable has to be set by the test environment, since std::getenv returns null for one
    // that is not and no path can be made from that.
    const std::filesystem::path settings = std::getenv("VTFORMS_SETTINGS");
    for (const char* name : {"data.ini", "remote.ini"}) {
        const std::filesystem::path pipe = settings / name;
        ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
        const TempFolder log;
        // env sets the log path for this one process, so the environment of the tests stays
        // unchanged.
        const ProgramResult result = RunProgram("env", {"VTFORMS_LOG=" + (log / "log").string(), VtformsPath(), "pdf",
                                                        TheCompany().Path(), "invoice", "W1", "-o", m_File});
        // The pipe is removed before the checks, so that the next round meets one pipe only and
        // nothing is left in the settings folder for other tests.
        std::filesystem::remove(pipe);
        EXPECT_EQ(result.exitCode, 0) << name;
        EXPECT_EQ(result.errors, "") << name;
        EXPECT_THAT(WordsStartingWith(ReadPages(m_File), "W"), ElementsAre("W1")) << name;
        // The user sees no error, as the form was printed, so the log is the place where the
        // reason can be found.
        EXPECT_THAT(ContentOf(log / "log"),
                    HasSubstr("The settings file " + Util::QuotedPath(pipe) + " is not a regular file."))
            << name;
    }
}

/// An invoice and an estimate, each printed by a process of its own whose loading of libraries is logged.
class PrintingProcess : public InvoiceFixture
{
protected:
    PrintingProcess()
    {
        // The text starts with a comma because it follows the first invoice in the same JSON list,
        // and the closing brace comes after the lines.
        UseInvoices(InvoiceData("W1") + R"(,{"kind": "estimate", "date": "2026-03-02", "name": "Birch Cafe", )" +
                    R"("number": "E1", )" + NumberedLines(1) + "}");
    }

    /// What the dynamic loader said while vtforms printed the form.
    std::string LoadedFor(const std::string& kind, const std::string& number)
    {
        const TempFolder log;
        // The loader takes LD_DEBUG_OUTPUT as the start of a file name and adds the process
        // number, as in libraries.1234. It also keeps the log out of the program's error stream.
        const ProgramResult result =
            RunProgram("env", {"LD_DEBUG=libs", "LD_DEBUG_OUTPUT=" + (log / "libraries").string(), VtformsPath(), "pdf",
                               TheCompany().Path(), kind, number, "-o", m_File});
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_THAT(WordsStartingWith(ReadPages(m_File), number), Contains(number));
        std::string loaded;
        // The full name of the log is not known beforehand, so whatever lies in the folder is
        // read. Nothing else may be put there.
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(log.Path()))
            loaded += ContentOf(entry.path());
        return loaded;
    }

    TempFolder m_Folder;
    const std::filesystem::path m_File = m_Folder / "out.pdf";
};

TEST_F(PrintingProcess, LoadsOnlyTheLibrariesThatTheFormNeeds)
{
    struct Case
    {
        std::string kind;
        std::string number;
        std::vector<std::string> loaded;
        std::vector<std::string> notLoaded;
    };
    // The names that must be absent have no ending, so a versioned file such as libcurl.so.4 is
    // caught too. Each case also names a library that must be present, because an empty log would
    // pass all the checks for absence.
    for (const Case& form : {Case{"invoice", "W1", {"libvthost.so"}, {"libvtestimates", "libvthttp", "libcurl"}},
                             Case{"estimate", "E1", {"libvtestimates.so"}, {"libvthttp", "libcurl"}}}) {
        const std::string loaded = LoadedFor(form.kind, form.number);
        for (const std::string& library : form.loaded)
            EXPECT_THAT(loaded, HasSubstr(library)) << form.kind;
        for (const std::string& library : form.notLoaded)
            EXPECT_THAT(loaded, Not(HasSubstr(library))) << form.kind;
    }
}

} // namespace
