#include "application/pdf_export.h"
#include "application/template_files.h"
#include "host/company/ledger.h"
#include "support/fault_fixture.h"

namespace {

using OutputFiles = FaultFixture;

TEST_F(OutputFiles, AFullDiskIsReportedAndLeavesTheOlderFile)
{
    const TempFolder folder;
    const std::filesystem::path file = folder / "output";
    const auto print = [&](CustomFormType kind, std::size_t count) {
        const std::vector<RecNum> forms = ListTransactions(ConvertCFTypeToTViewType(kind));
        ExportPdf({kind, std::span(forms).first(count), {}, file});
    };
    const std::map<std::string, std::function<void()>> writers = {
        {"template", [&] { ExportTemplate(CCustomStyle::Named(kSpare), file); }},
        {"one invoice", [&] { print(CustomFormType::Invoice, 1); }},
        {"two invoices", [&] { print(CustomFormType::Invoice, 2); }},
        {"receipt", [&] { print(CustomFormType::PaymentReceipt, 1); }},
    };

    for (const auto& writer : writers) {
        ASSERT_EQ(Worker(CompanyFile(), writer.second).Wait(), Worker::End::Succeeded) << writer.first;
        // The last bytes are written only as the file is closed.
        const std::size_t nearlyAll = ContentOf(file).size() - 20;
        const int steps = Rounds(1, 10);
        for (int step = 0; step <= steps; ++step) {
            const std::size_t room = nearlyAll * step / steps;
            SCOPED_TRACE(writer.first + " in " + std::to_string(room) + " bytes");
            folder.Write("output", "older");
            Worker worker(CompanyFile(), [&] {
                LimitFileSize(room);
                writer.second();
            });
            EXPECT_EQ(worker.Wait(), Worker::End::ReportedFailure);
            EXPECT_TRUE(ContentOf(file) == "older");
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
        }
    }
}

} // namespace
