/*
 * Prints a transaction to a PDF and reads its pages back as words, and sets up a template so that
 * a print shows what a test looks for. The two PrintToPages differ in where the template comes
 * from: one is handed a style object, the other reads the transaction's stored one. Both read the
 * file before their scopes end, and both answer a print that failed with no pages. TestPrinter
 * instead turns the print-to-file setting to a path of its own and collects the job from there.
 */
#include "support/form_printing.h"

#include "core/gfx_functions.h"
#include "host/base/settings.h"
#include "host/printing/pdf_support.h"
#include "print/pdf_output.h"
#include "print/print_scopes.h"
#include "print/transaction_template.h"
#include "printing/value_text.h"

namespace {

constexpr std::string_view kPaperFile = "paper.pdf";

} // namespace

PrintedPages PrintToPages(CFormStyle& style, CTransaction& transaction, const std::filesystem::path& file)
{
    const TempFolder folder;
    const std::filesystem::path path = file.empty() ? folder / "form.pdf" : file;
    const PdfOutputScope pdf;
    GfxSetPdfOutputFile(path);
    CFormStyle::Print1Transaction(&style, transaction.GetTEditHandle(), style.m_GetDocType(),
                                  GFX_JOBEND_DIALOG_TYPE::SingleForm, CFormStyle::PrintOutputType::PDF);
    // The result is asked for while the PDF scope still stands. A failed print must not reach
    // ReadPages, which throws when it cannot load the file.
    return GfxGetPdfResult() ? ReadPages(path) : PrintedPages();
}

PrintedPages PrintToPages(CTransaction& transaction)
{
    const TempFolder folder;
    // The preset path and the path read below must stay the same, as SaveAsPDF is not told where
    // to write.
    const PresetPdfFile answer(folder / "form.pdf");
    const StylePtr style = ReadFormStyle(transaction);
    const bool saved =
        style && SaveAsPDF(&transaction, nullptr, style->m_GetDocType(), GFX_JOBEND_DIALOG_TYPE::SingleForm);
    return saved ? ReadPages(folder / "form.pdf") : PrintedPages();
}

TestPrinter::TestPrinter()
{
    OverrideSetting(IniFile::Data, "Printing", "PrintToFile", (m_Folder / kPaperFile).string());
}

PrintedPages TestPrinter::TakePages() const
{
    const std::filesystem::path file = m_Folder / kPaperFile;
    if (!GFileExists(file))
        return {};
    PrintedPages pages = ReadPages(file);
    // Taking the file away is what makes a second call without a new job return no pages instead
    // of the old ones.
    std::filesystem::remove(file);
    return pages;
}

void PrintFields(CFormStyle& style, std::initializer_list<STYLE_FIELDS> ids)
{
    FormFieldManager& fields = style.GetFieldManager();
    for (const STYLE_FIELDS id : ids) {
        FormColumnField* column = fields.GetColumnFieldByID(id);
        if (column && !column->IsInUse()) {
            // The amount's place is read before the shift changes it: with the amount at 5, the
            // new column gets 5. A column in use keeps its place, so naming a field twice shifts
            // nothing twice.
            const short order = Column(style, AMOUNT).GetOrder();
            fields.ShiftAllColumnFieldOrderBy(1, order);
            column->SetOrder(order);
        }
        if (column)
            column->SetWidth(column->GetDefaultWidth());
        Field(style, id).SetIsPrinted(true);
    }
}

void UsePaper(CFormStyle& style, int paperSize, bool landscape)
{
    CPageInfo& page = *style.GetPageInfo();
    page.SetUseSpecifiedPrinterSettings(true);
    page.SetPaperSize(paperSize);
    page.SetIsLandscape(landscape);
}

void UseTinyPaper(CFormStyle& style)
{
    UsePaper(style, PaperSize::kCustom);
    style.GetPageInfo()->SetPaperWidth(BalType::Amount(85, 1));
    style.GetPageInfo()->SetPaperLength(BalType::Amount(5));
}

std::string ValueOf(CFormStyle& style, CTransaction& transaction, STYLE_FIELDS id, int lineIndex)
{
    PrintData data;
    // Lines count from 1 here; index 0 stands for no line, as header and footer fields need.
    const TargType* line = lineIndex > 0 ? transaction.GetTrans().GetTarget(lineIndex) : nullptr;
    const FormField& field = Field(style, id);
    if (!style.BuildFormDataToPrint(transaction.GetTEditHandle(), line, field.GetDataTag(0), data, lineIndex))
        return "(none)";
    const PrintValue& value = data.at(0).value;
    // A null bitmap is no stamp and falls through to the text below.
    if (const auto* stamp = std::get_if<HBITMAP>(&value); stamp && *stamp)
        return "(stamp)";
    return TextOfValue(value, {.dataType = field.GetDataType()});
}

std::string NumberedLines(int count)
{
    std::string lines;
    // The comma goes before each line but the first, so the JSON list stays valid: a count of 0
    // gives an empty list, a count of 2 one comma.
    for (int line = 1; line <= count; ++line)
        lines += Util::Format(R"(%s{"item": "Shelf", "description": "Line%d", "quantity": "1", "rate": "12.50"})",
                              line > 1 ? "," : "", line);
    return R"("lines": [)" + lines + "]";
}
