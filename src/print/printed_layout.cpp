/*
 * Fits a form's printed fields and table columns to the page. CalcFieldWidths, CalcFormHeight and
 * CalcFieldPositions go through the records of a PrintResource: PrintedFields hands them each
 * field with a pointer to its pair, so the changes land in the resource itself.
 * AdjustColumnPositions works on the table of a CUSTOM_FORM instead; it first numbers the printed
 * columns, and the widths are then stored under those numbers.
 */
#include "core/form_style.h"

#include "core/gfx_functions.h"
#include "host/base/log.h"
#include "host/company/preferences.h"
#include "print/printed_fields.h"

#include <algorithm>

namespace {

/// Takes one unit from each pair in turn until the excess is gone or a pair has nothing left.
void NarrowInTurn(std::span<PrintResourcePair* const> pairs, int excess)
{
    // An excess of 5 over two pairs takes 3 from the first and 2 from the second. With an excess
    // of zero or less nothing changes, so callers can pass the difference without checking its
    // sign.
    for (std::size_t turn = 0; excess > 0 && !pairs.empty(); ++turn, --excess) {
        PrintResourcePair& pair = *pairs[turn % pairs.size()];
        Narrow(pair, 1);
        if (pair.data.width < 0 || pair.label.width < 0)
            return;
    }
}

/// The two addresses give way to each other by halves.
void FitAddresses(PrintResource& resource, const FormFieldManager& fields, int pageWidth)
{
    PrintResourcePair* billTo = nullptr;
    PrintResourcePair* shipTo = nullptr;
    for (const auto& [field, pair] : PrintedFields(resource, fields, &FormFieldManager::GetFieldByID)) {
        if (field->GetID() == BILLTO)
            billTo = pair;
        else if (field->GetID() == SHIPTO)
            shipTo = pair;
    }
    // Either address may be missing or not printed; the other then keeps its width.
    if (!billTo || !shipTo)
        return;
    const int excess = billTo->data.x + billTo->data.width + shipTo->data.width - pageWidth;
    if (excess > 0) {
        // Halves round up so that no unit of the excess stays: with 5 too many each address loses
        // 3, where rounding down would take only 4 in all.
        Narrow(*billTo, (excess + 1) / 2);
        Narrow(*shipTo, (excess + 1) / 2);
    }
}

/// A whole length of the page times a ratio, rounded to a whole length.
std::int64_t Scaled(std::int64_t length, const BalType& ratio)
{
    return BalRound(BalMultiply(BalType::Quantity(length), ratio), 0).ToInteger();
}

/// Header boxes narrow in proportion.
void FitBoxes(PrintResource& resource, const FormFieldManager& fields, int pageWidth)
{
    const auto boxes = PrintedFields(resource, fields, &FormFieldManager::GetBoxFieldByID);
    int total = 0;
    for (const auto& box : boxes)
        total += box.pair->data.width;
    // Boxes that fit are never widened. The test for zero keeps the division below defined.
    if (total <= pageWidth || total == 0)
        return;

    // Boxes of 80 and 120 on a page of 150 give a ratio of 0.75 and become 60 and 90. Each label
    // takes the new width of its data, whatever width it had before.
    const BalType ratio = BalDivide(BalType::Quantity(pageWidth), BalType::Quantity(total));
    for (const auto& box : boxes)
        box.pair->data.width = box.pair->label.width = static_cast<std::int16_t>(Scaled(box.pair->data.width, ratio));
}

/// A footer row that is too long takes the excess from its left-fixed fields.
void FitFooterRows(PrintResource& resource, const FormFieldManager& fields, int pageWidth)
{
    const auto footers = PrintedFields(resource, fields, &FormFieldManager::GetFooterFieldByID);
    // Rows count from 1, and each is fitted on its own, so a long row leaves the fields of the
    // others alone.
    for (int row = 1; row <= FormFooterField::kRowCount; ++row) {
        int width = 0;
        std::vector<PrintResourcePair*> leftFixed;
        for (const auto& [field, pair] : footers) {
            if (field->GetFooterRowNumber() != row)
                continue;
            width += SpanOf(*pair);
            // Fields of other kinds count towards the row's width but keep their own.
            if (dynamic_cast<const FormLeftFixedFooterField*>(field))
                leftFixed.push_back(pair);
        }
        // Narrowing leaves x alone and moves both left edges by one, so each unit taken shortens
        // the row by one. Data at 100 with width 30 and a label at 60 with width 40 span 80, and
        // 79 after one turn.
        NarrowInTurn(leftFixed, width - pageWidth);
    }
}

std::vector<FormColumnField*> PrintedColumns(const FormFieldManager& fields)
{
    // A list of its own, so erasing from it does not touch the manager's columns, though the
    // pointers still lead to them.
    std::vector<FormColumnField*> printed = fields.MakeColumnIterator();
    std::erase_if(printed, [](const FormColumnField* column) { return !column->GetIsPrinted(); });
    return printed;
}

} // namespace

PR_PAGEMETRIC CFormStyle::NormalizePageMetric() const
{
    // The division works on a copy; done on the stored metrics, it would shrink them again with
    // each call. It is a whole-number division that drops any remainder.
    PR_PAGEMETRIC page = m_PageInfo.GetMetrics().page;
    for (std::int32_t* length : {&page.width, &page.height, &page.left, &page.top})
        *length /= kUnitsPerSixteenth;
    return page;
}

void CFormStyle::CalcFieldWidths(PrintResource& resource)
{
    const int pageWidth = NormalizePageMetric().width;
    if (m_ColumnFormKind)
        FitAddresses(resource, m_FieldMgr, pageWidth);
    FitBoxes(resource, m_FieldMgr, pageWidth);
    FitFooterRows(resource, m_FieldMgr, pageWidth);
}

void CFormStyle::CalcFormHeight(PrintResource& resource)
{
    const auto table = std::ranges::find_if(resource, &PrintResourcePair::IsTableArea);
    // Without a table area the height keeps its earlier value.
    if (table != resource.end())
        m_TableTopHeight = table->data.y;
    for (const auto& [field, pair] : PrintedFields(resource, m_FieldMgr, &FormFieldManager::GetFooterFieldByID))
        field->CalculateHeight(pair->data, pair->label);
}

void CFormStyle::CalcFieldPositions(PrintResource& resource)
{
    const PR_PAGEMETRIC page = NormalizePageMetric();
    for (const auto& [field, pair] : PrintedFields(resource, m_FieldMgr, &FormFieldManager::GetFieldByID))
        field->CalculatePosition(pair->data, pair->label, page);
}

void CFormStyle::AdjustColumnPositions(CUSTOM_FORM& form)
{
    // The numbering has to come before CalcColumnWidths, which uses a column's print order as its
    // index into the form's table.
    SortPrintColumns();
    ReorderFormElements(form);
    CalcColumnWidths(form);
    PositionColumns(form);
}

void CFormStyle::SortPrintColumns()
{
    std::vector<FormColumnField*> columns = PrintedColumns(m_FieldMgr);
    // Columns of equal order stay in the manager's sequence. Orders 10, 30 and 30 become print
    // orders 0, 1 and 2, without gaps for columns that do not print.
    std::ranges::stable_sort(columns, {}, &FormColumnField::GetOrder);
    short printOrder = 0;
    for (FormColumnField* column : columns)
        column->SetPrintOrder(printOrder++);
}

void CFormStyle::CalcColumnWidths(CUSTOM_FORM& form)
{
    const std::vector<FormColumnField*> columns = PrintedColumns(m_FieldMgr);
    BalType total = BalType::Quantity(0);
    for (const FormColumnField* column : columns)
        total += column->GetWidth();
    // Covers a form without printed columns as well as one whose widths are all zero; the form's
    // table then keeps its widths.
    if (total.IsZero())
        return;

    // The last column takes what rounding leaves over, so that the columns fill the table exactly.
    const BalType ratio = BalDivide(BalType::Quantity(form.table.width), total);
    // Three equal columns in a table of 100 get 33, 33 and 34.
    std::int64_t remaining = form.table.width;
    for (const FormColumnField* column : columns) {
        const std::int64_t share = BalRound(BalMultiply(column->GetWidth(), ratio), 0).ToInteger();
        const auto width = static_cast<std::int32_t>(column == columns.back() ? remaining : share);
        remaining -= width;
        const auto place = static_cast<std::size_t>(column->GetPrintOrder());
        // A place beyond the form's columns is passed over, though its width has already been
        // taken from what remains.
        if (place < form.table.columns.size())
            form.table.columns[place].label.width = form.table.columns[place].data.width = width;
    }
}

void CFormStyle::HideAppendedFields()
{
    // The flag also marks that this has been done, so a second call on the same style stops here.
    if (!Util::Ops::Verify(!m_appendSNToDesc, "!m_appendSNToDesc"))
        return;
    FormColumnField* serialNumbers = m_FieldMgr.GetColumnFieldByID(SERIALLOTNUMBER);
    if (serialNumbers && serialNumbers->GetIsPrinted() && PrefGetPrefHandle()->GetSerialNumberTracking()) {
        m_appendSNToDesc = true;
        // Switching its printing off would lose its place, fonts and lock.
        serialNumbers->SetHideOnPrint(true);
    }
}

void CFormStyle::Align()
{
    if (!m_Loaded)
        m_Read({}, false, true);
    // Asked again because the read above may have failed; a style that is still not loaded is not
    // aligned.
    if (m_Loaded)
        GfxAlignFields(m_PrinterType, GetPrinterKind(), *this);
}
