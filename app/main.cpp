#include "app/commands.h"
#include "application/runtime.h"
#include "host/base/file_writer.h"
#include "host/base/text.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <map>
#include <memory>

namespace {

/// Standard output for what the commands print, which keeps the cause of a failed write.
class StandardOutput : public std::streambuf
{
public:
    StandardOutput() : m_Before(std::cout.rdbuf(this)) {}
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;
    ~StandardOutput() override { std::cout.rdbuf(m_Before); }

    /// The system's error number of the first write that failed; 0 while none has.
    int Error() const { return m_Error; }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char character = traits_type::to_char_type(c);
        return Put(&character, 1) ? c : traits_type::eof();
    }

    std::streamsize xsputn(const char* text, std::streamsize size) override
    {
        return Put(text, static_cast<std::size_t>(size)) ? size : 0;
    }

private:
    bool Put(const char* text, std::size_t size)
    {
        while (size > 0) {
            const ssize_t written = write(STDOUT_FILENO, text, size);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                if (m_Error == 0)
                    m_Error = written < 0 ? errno : ENOSPC;
                return false;
            }
            text += written;
            size -= static_cast<std::size_t>(written);
        }
        return true;
    }

    std::streambuf* m_Before;
    int m_Error = 0;
};

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

constexpr const char* kKindHelp =
    "invoice, credit-memo, cash-sale, estimate, sales-order, purchase-order, build, payment or bill-payment";
constexpr const char* kPastDue = "--past-due";
constexpr const char* kScreenKindHelp = "invoice, credit-memo, cash-sale, sales-order, purchase-order or build";

/// The commands, and the arguments that parsing finds for the chosen one.
class CommandLine
{
public:
    CommandLine()
    {
        m_Program.require_subcommand(1);
        m_Program.set_version_flag("--version", std::string("vtforms ") + VTFORMS_VERSION, "Print the version");
        m_Program.failure_message(UsageMessage);
        AddCompanyCommands();
        AddPrintCommands();
        AddExchangeCommands();
        AddWindowCommands();
    }

    int Run(int argc, char** argv)
    {
        RequireCommand(argc > 1 ? argv[1] : "");
        RequireJoinedValues(argc, argv);
        try {
            m_Program.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            return m_Program.exit(error) == 0 ? 0 : kExitUsage;
        }
        RequireValues();
        KeepEmptyDays(argc, argv);
        const Command run = m_Commands.at(m_Program.get_subcommands().front());
        const Runtime runtime(ShowsWindows(run) ? Runtime::Display::Desktop : Runtime::Display::None);
        run(m_Arguments);
        if (!std::cout.flush() || m_Output.Error() != 0)
            throw std::runtime_error(WhyNotWritten({.fault = WriteFault::NotWritten, .error = m_Output.Error()}));
        return 0;
    }

private:
    StandardOutput m_Output;
    using Command = void (*)(const Arguments&);

    /// CLI11's own message, as one sentence that says where to read more.
    static std::string UsageMessage(const CLI::App* program, const CLI::Error& error)
    {
        std::string help = program->get_name();
        for (const CLI::App* command : program->get_subcommands())
            help += ' ' + command->get_name();
        return "vtforms: " + Explanation(program, error) + "; see " + help + " --help.\n";
    }

    /// CLI11 repeats the arguments that it did not expect as they were given; here they are quoted, as in every other
    /// message, and a long list is cut short. Its other messages are escaped and bounded all the same.
    static std::string Explanation(const CLI::App* program, const CLI::Error& error)
    {
        constexpr std::size_t kMostExtrasShown = 3;
        constexpr std::size_t kMostMessageBytes = 200;
        const std::vector<std::string> extras = program->remaining(true);
        if (dynamic_cast<const CLI::ExtrasError*>(&error) && !extras.empty()) {
            std::string shown = extras.size() > 1 ? "The following arguments were not expected: "
                                                  : "The following argument was not expected: ";
            for (std::size_t extra = 0; extra < std::min(extras.size(), kMostExtrasShown); ++extra)
                shown += (extra > 0 ? " " : "") + Util::Quoted(extras[extra]);
            if (extras.size() > kMostExtrasShown)
                shown += Util::Format(" and %zu more", extras.size() - kMostExtrasShown);
            return shown;
        }
        const std::string escaped = Util::OnOneLine(error.what());
        const std::string_view cut = Util::CutToBytes(escaped, kMostMessageBytes);
        return std::string(cut) + (cut.size() < escaped.size() ? "..." : "");
    }

    /// An empty file or template name, say of an unset variable, would otherwise read as no option at all, or as the
    /// current folder.
    void RequireValues() const
    {
        for (const CLI::Option* file : m_NonEmpty) {
            const std::vector<std::string>& given = file->results();
            if (std::any_of(given.begin(), given.end(), [](const std::string& name) { return name.empty(); }))
                throw UsageError(file->get_name() + " cannot be empty.");
        }
    }

    /// CLI11 reads "--output=" as the option without its value, and takes the next argument for it; an empty value is
    /// refused however it is given.
    void RequireJoinedValues(int argc, char** argv) const
    {
        for (const CLI::Option* option : m_NonEmpty)
            for (const std::string& name : option->get_lnames())
                if (std::any_of(argv + 1, argv + argc, [&](const char* given) { return given == "--" + name + '='; }))
                    throw UsageError(option->get_name() + " cannot be empty.");
    }

    /// Names the commands when the first argument is none of them, as CLI11 would only ask for one.
    void RequireCommand(const std::string& first) const
    {
        if (first == "-h" || first == "--help" || first == "--version")
            return;
        std::string names;
        for (const CLI::App* command : m_Program.get_subcommands({})) {
            if (command->get_name() == first)
                return;
            names += (names.empty() ? "" : ", ") + command->get_name();
        }
        throw UsageError((first.empty() ? "A command is needed" : "There is no command " + Util::Quoted(first)) +
                         "; the commands are " + names + '.');
    }

    /// CLI11 reads "--past-due=" as the option without a value, which means the default; but an empty value is no
    /// number of days, and the command says so.
    void KeepEmptyDays(int argc, char** argv)
    {
        const std::string emptyDays = std::string(kPastDue) + '=';
        if (std::any_of(argv + 1, argv + argc, [&](const char* argument) { return argument == emptyDays; }))
            m_Arguments.statements.daysPastDue = "";
    }

    bool ShowsWindows(Command run) const
    {
        return run == RunOpen || run == RunCustomize || (run == RunApplyDesign && !m_Arguments.yes) ||
               (run == RunUpload && !m_Arguments.uploadId);
    }

    CLI::App* Add(const char* name, Command run, const char* description)
    {
        CLI::App* command = m_Program.add_subcommand(name, description);
        m_NonEmpty.push_back(command->add_option("COMPANY", m_Arguments.company, "The company file")->required());
        m_Commands[command] = run;
        return command;
    }

    CLI::App* AddForTemplate(const char* name, Command run, const char* description)
    {
        CLI::App* command = Add(name, run, description);
        command->add_option("NAME", m_Arguments.templateName, "The template's name")->required();
        return command;
    }

    void AddOutput(CLI::App* command, const char* description)
    {
        m_NonEmpty.push_back(
            command->add_option("-o,--output", m_Arguments.output, description)->type_name("FILE")->required());
    }

    void AddCompanyCommands()
    {
        CLI::App* create = Add("new", RunNew, "Make a company file with its templates");
        m_NonEmpty.push_back(
            create->add_option("--data", m_Arguments.input, "The company's data; the sample company without it")
                ->type_name("FILE.json"));
        create
            ->add_option("--sets", m_Arguments.sets,
                         "Further standard templates: nonprofit, professional, retail, wholesale, lumastep, warehouse")
            ->type_name("all|NAME,...")
            ->delimiter(',')
            ->allow_extra_args(false);

        Add("templates", RunTemplates, "List the templates: kind, name and flags");
        Add("verify", RunVerify, "Check every stored template");

        CLI::App* pref = Add("pref", RunPref, "Show a preference, or change it and update the templates");
        pref->add_option("KEY", m_Arguments.key, "The preference")->required();
        pref->add_option("VALUE", m_Arguments.value, "Its new value");
    }

    void AddPrintCommands()
    {
        CLI::App* pdf = Add("pdf", RunPdf, "Print some forms, or all of a kind, to a PDF file");
        pdf->add_option("KIND", m_Arguments.kind, kKindHelp)->required();
        pdf->add_option("NUMBER", m_Arguments.numbers, "The forms' numbers; all of the kind without any");

        CLI::App* statements = AddStatementsCommand();
        for (CLI::App* command : {pdf, statements}) {
            m_NonEmpty.push_back(
                command->add_option("--template", m_Arguments.templateName, "Print through this template")
                    ->type_name("NAME"));
            AddOutput(command, "The PDF file to write");
        }
    }

    /// The choices of the statement window, with its defaults.
    CLI::App* AddStatementsCommand()
    {
        constexpr const char* kDate = "YYYY-MM-DD";
        constexpr const char* kDefaultDaysPastDue = "30";
        StatementArguments& choices = m_Arguments.statements;
        CLI::App* statements = Add("statements", RunStatements, "Print the customers' statements to a PDF file");
        CLI::Option* from = statements->add_option("--from", choices.from, "The period's first day")->type_name(kDate);
        CLI::Option* to = statements->add_option("--to", choices.to, "The period's last day")->type_name(kDate);
        statements->add_flag("--open", choices.openTransactions, "All open transactions as of the statement date")
            ->excludes(from)
            ->excludes(to);
        statements
            ->add_option(kPastDue, choices.daysPastDue,
                         "With --open, only those over DAYS days past due; " + std::string(kDefaultDaysPastDue) +
                             " without DAYS")
            ->type_name("DAYS")
            ->expected(0, 1)
            ->default_str(kDefaultDaysPastDue)
            ->needs("--open");
        statements
            ->add_option("--date", choices.date,
                         "The statement date; without it the period's last day, or today with --open")
            ->type_name(kDate);

        CLI::Option* customer = statements->add_option(
            "--customer", choices.customer, "One customer, or one job such as \"Birch Cafe:Terrace\"; all without it");
        customer->type_name("NAME");
        statements->add_option("--rep", choices.rep, "The customers of one sales rep")
            ->type_name("NAME")
            ->excludes(customer);

        statements->add_flag("--each-job", choices.eachJob, "One statement for each job");
        statements->add_flag("--item-details", choices.itemDetails, "Show item details");
        // These are on unless they are turned off.
        struct OnByDefault
        {
            const char* on;
            const char* off;
            bool* choice;
            const char* onHelp;
            const char* offHelp;
        };
        for (const OnByDefault& flag :
             {OnByDefault{"--due-dates", "--no-due-dates", &choices.dueDates, "Show due dates (the default)",
                          "Show no due dates"},
              OnByDefault{"--memos", "--no-memos", &choices.memos, "Show memos (the default)", "Show no memos"},
              OnByDefault{"--skip-zero-balance", "--no-skip-zero-balance", &choices.skipZeroBalance,
                          "No statement with a zero balance (the default)", "Statements with a zero balance too"}}) {
            statements->add_flag(flag.on, *flag.choice, flag.onHelp);
            statements
                ->add_flag_callback(
                    flag.off, [choice = flag.choice] { *choice = false; }, flag.offHelp)
                ->excludes(flag.on);
        }
        statements
            ->add_option("--skip-balance-less-than", choices.skipBelow, "No statement with a balance less than AMOUNT")
            ->type_name("AMOUNT");
        statements->add_flag("--skip-no-activity", choices.skipNoActivity,
                             "No statement with no activity in the period");
        return statements;
    }

    void AddExchangeCommands()
    {
        AddOutput(AddForTemplate("export", RunExport, "Write a template, with its pictures, to a file"),
                  "The template file to write");

        CLI::App* import = Add("import", RunImport, "Add the template of a template file");
        m_NonEmpty.push_back(import->add_option("FILE", m_Arguments.input, "The template file")->required());
        // An empty name would read as none given.
        m_NonEmpty.push_back(
            import->add_option("--name", m_Arguments.templateName, "The name to give it")->type_name("NAME"));

        AddForTemplate("json", RunJson, "Write a template's layout to standard output as JSON");

        CLI::App* apply = Add("apply-design", RunApplyDesign, "Download a design and apply it to copies of templates");
        apply->add_option("IMPRINT", m_Arguments.imprint, "The design's identifier")->required();
        apply->add_flag("--yes", m_Arguments.yes, "Show no window, and apply it to the default templates");

        CLI::App* upload = Add("upload", RunUpload, "Upload templates to the hosted service");
        upload->add_option("--id", m_Arguments.uploadId, "Upload all unattended, authorized by $VTFORMS_UPLOAD_AUTH")
            ->type_name("ID");

        for (CLI::App* command : {apply, upload})
            command->add_option("--url", m_Arguments.url, "The service's address, in place of the settings'")
                ->type_name("BASE");
    }

    void AddWindowCommands()
    {
        CLI::App* open = Add("open", RunOpen, "Open the desktop window, or one transaction's form");
        CLI::Option* kind = open->add_option("KIND", m_Arguments.kind, kScreenKindHelp);
        kind->needs(open->add_option("NUMBER", m_Arguments.number, "The transaction's number"));

        AddForTemplate("customize", RunCustomize, "Customize a template")
            ->add_flag("--designer", m_Arguments.designer, "Go straight to the layout designer");
    }

    CLI::App m_Program{"Keeps, customizes, prints and exchanges the form templates of a company file.", "vtforms"};
    Arguments m_Arguments;
    std::map<const CLI::App*, Command> m_Commands;
    std::vector<const CLI::Option*> m_NonEmpty;
};

int Report(const std::exception& error, int exitCode)
{
    std::cerr << "vtforms: " << Util::OnOneLine(error.what()) << '\n';
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    // A file that outgrows its limit is then a write that fails, like one on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return CommandLine().Run(argc, argv);
    } catch (const UsageError& error) {
        return Report(error, kExitUsage);
    } catch (const std::exception& error) {
        return Report(error, kExitFailure);
    } catch (std::exception* error) {
        // This is how the library says that a service of the host is missing.
        return Report(*std::unique_ptr<std::exception>(error), kExitFailure);
    }
}
