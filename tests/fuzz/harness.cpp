#include "fuzz/fuzz_target.h"

#include "application/runtime.h"
#include "host/base/messages.h"
#include "host/base/tagged_buffer.h"
#include "host/company/ledger.h"
#include "support/form_printing.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

/// Keeps the user's settings and temporary files out of the run.
struct Home : TempFolder
{
    Home()
    {
        for (const char* variable : {"VTFORMS_SETTINGS", "TMPDIR", "XDG_RUNTIME_DIR"})
            setenv(variable, Path().c_str(), 1);
    }
};

struct Application
{
    Home home;
    Runtime runtime{Runtime::Display::None};
    TempCompany company{SampleCompanyData(), TempCompany::Templates::Defaults};
};

/// It is never ended, because the libraries' own statics are gone by the time that libFuzzer exits.
Application& TheApplication()
{
    static Application& application = *new Application;
    return application;
}

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::cerr << what << '\n';
    std::abort();
}

bool PrintsOneTransaction(CustomFormType kind)
{
    return kind <= CustomFormType::BuildAssembly && kind != CustomFormType::Statement;
}

/// Printing takes many times as long as reading, so only some records get that far; the same ones in every run.
bool IsChosenForPrinting(ByteView record)
{
    constexpr std::size_t kOneIn = 4;
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(record.data()), record.size()}) % kOneIn == 0;
}

} // namespace

CustomFormType TakeKind(std::string_view& input)
{
    const auto first = static_cast<unsigned char>(input.front());
    input.remove_prefix(1);
    return static_cast<CustomFormType>(first % kKindCount);
}

std::filesystem::path ScratchFile()
{
    return TheApplication().home / "input";
}

std::filesystem::path AsFile(std::string_view input)
{
    std::ofstream(ScratchFile(), std::ios::binary) << input;
    return ScratchFile();
}

void UseTemplate(CFormStyle& style)
{
    UTagBufWriter writer;
    if (!style.PackageRecord(writer))
        return;
    UTagBufReader reader(writer.Content());
    Require(MakeStyle(style.GetView(), nullptr)->UnpackageRecord(reader, true), "What was written cannot be read.");

    Util::TString name = "Fuzzed";
    style.ExportTemplateToJSON(name);
    if (PrintsOneTransaction(style.GetView()) && IsChosenForPrinting(writer.Content()))
        PrintToPages(style, *CTransaction::Create(ListTransactions(ConvertCFTypeToTViewType(style.GetView())).at(0)));
}

/// Writes the seeds into the corpus folder, when the last argument names one.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    TheApplication();
    SetMessagePresenter([](const Message& message) { return message.safeAnswer; });

    const std::filesystem::path corpus = (*argv)[*argc - 1];
    if (std::filesystem::is_directory(corpus)) {
        int number = 0;
        for (const std::string& seed : MakeSeeds())
            std::ofstream(corpus / ("seed-" + std::to_string(++number)), std::ios::binary) << seed;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    if (size > 0)
        ReadInput({data, size});
    return 0;
}
