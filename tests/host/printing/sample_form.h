/*
 * Provides a small form that tests fill through its public members and then print, preview, draw
 * as a thumbnail or save as a PDF. Run starts a job, lets PrintJob do the work and ends the job
 * again. The overridden hooks hand the members to the base class: the layout, the values of the
 * fields and the rows of the table. Changes must therefore be made before Run, and the counter and
 * the error can be read after it.
 */
#pragma once

#include "core/gfx_functions.h"
#include "host/base/scope.h"
#include "host/printing/print_generic.h"
#include "support/page_reader.h"

#include <filesystem>
#include <set>

// The cast drops any fraction of a unit instead of rounding, so expected positions should go
// through this helper too.
constexpr std::int32_t Inches(double inches)
{
    return static_cast<std::int32_t>(inches * kUnitsPerInch);
}

/// A form without a template: a title, a total on the last page, and a table of a description and an amount that has
/// room for ten rows of one line.
class SampleForm : public PrintGeneric
{
public:
    static constexpr PrintTag kTitle = 2;
    static constexpr PrintTag kTotal = 5;
    static constexpr PrintTag kDescription = 7;
    static constexpr PrintTag kAmount = 9;
    static constexpr VTPrinterType kPrinter = 99;

    SampleForm()
    {
        m_PrinterType = kPrinter;
        fields = {Entry(kTitle, 1, 1, 3, 0.3, "Sample"), Entry(kTotal, 4, 5, 1.5, 0.3)};
        // The total is reached as the last element, so a field added to the list above must go
        // before it.
        fields.back().pages = FieldPages::kLast;
        fields.back().dataType = CF_DATA_TYPE::Money;
        values = {{kTotal, PR_VAL{BalType::Amount(150000, 2), "$"}}};
        // Neither the order of the columns nor the table's own size says where the rows go.
        table = {.x = Inches(1),
                 .y = Inches(2),
                 .columns = {Column(kAmount, 3, 1.5, "Amount"), Column(kDescription, 0, 3, "Description")}};
        // Index 0 is the amount. It is listed first but stands to the right, 3 inches into the
        // table and so 4 inches across the page, in line with the total.
        table.columns[0].data.dataType = CF_DATA_TYPE::Money;
        table.columns[0].data.hJust = HJUST::Right;
    }

    static CF_FIELD Entry(PrintTag tag, double x, double y, double width, double height, Util::TString label = {})
    {
        return {.tag = tag,
                .x = Inches(x),
                .y = Inches(y),
                .width = Inches(width),
                .height = Inches(height),
                .dataType = IsDataTag(tag) ? CF_DATA_TYPE::Text : CF_DATA_TYPE::Label,
                .pages = FieldPages::kAll,
                .label = std::move(label)};
    }

    void AddRow(Util::TString description, PrintValue amount = {})
    {
        rows.push_back({{kDescription, std::move(description)}, {kAmount, std::move(amount)}});
    }

    /// Runs one job to its end.
    JOB_END_TYPE Run(bool preview = false, const ThumbNailParams* thumbnail = nullptr)
    {
        bool registered = false;
        const DoRegisterFlagTag mode = thumbnail ? DoRegisterFlagTag::IntoDevice : DoRegisterFlagTag::Engine;
        const PrintJobNumber job = StartCustomPrintJob(document, preview, mode, registered, error, nullptr, thumbnail);
        // The job is ended even when it was not registered. PrintJob is then skipped and the end
        // is told false.
        return EndCustomPrintJob(job, registered && PrintJob(document, nullptr, job));
    }

    /// Whether the job wrote the file.
    bool SaveAs(const std::filesystem::path& path)
    {
        GfxBeginPdfOutput();
        // Ends the output on every way out, but only after the return value below has been read.
        const ScopeExit end(GfxEndPdfOutput);
        GfxSetPdfOutputFile(path);
        // The job's own end type is ignored here, because the result of the PDF output decides.
        Run();
        return GfxGetPdfResult();
    }

    DOC_INFO document{.title = "Sample"};
    PR_REG_ERR_TYPE error = PR_REG_ERR_TYPE::None;
    std::vector<CF_FIELD> fields;
    CF_TABLE table;
    PrintData values;
    std::vector<PrintData> rows;
    /// The indexes of the rows that are kept with the next.
    std::set<std::size_t> headings;
    /// Written after the last row.
    Util::TString link;
    int tablesPrinted = 0;

private:
    // Builds a column from its title and its cell, both placed from the table's corner. The title
    // takes the tag one below the cell's, 6 for the description, and lies 0.3 inch above the first
    // row. The cell's height of 2.05 inches is the room for all rows of a page, not the height of
    // one.
    static CF_COLUMN Column(PrintTag tag, double x, double width, Util::TString title)
    {
        return {Entry(tag - 1, x, -0.3, width, 0.3, std::move(title)), Entry(tag, x, 0, width, 2.05)};
    }

    std::optional<PrintResource> ReadPrintResource() override { return PrintResource(); }
    Util::TString GetLabelString(const PrintGenericResType&, TEditTag*) override { return {}; }

    void ProcessForm(CUSTOM_FORM& form, const PrintResource&, PrintJobNumber) override
    {
        form.fields = fields;
        form.table = table;
    }

    int BuildFieldDataToPrint(PrintData& result, void*) override
    {
        result = values;
        return static_cast<int>(result.size());
    }

    bool PrintTableData(void*, CUSTOM_FORM_INFO& info, PrintJobNumber job) override
    {
        ++tablesPrinted;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            info.row = rows[index];
            // The same info serves all rows, so this is set for each one. Otherwise a heading's
            // mark would stick to the rows after it.
            info.keepWithNext = headings.contains(index);
            if (!GfxPrintTableRow(job, info))
                return false;
            // Shading changes only after a row was printed. A refused row ends the table before
            // this, and no link is written.
            info.alternateRow = !info.alternateRow;
        }
        if (!link.empty())
            GfxWriteUrlToPdf(link);
        return true;
    }
};
