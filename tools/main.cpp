// Writes the standard template files into a folder. No company is open, so they hold no company's features.
#include "application/runtime.h"
#include "core/form_style.h"
#include "core/style_registry.h"
#include "host/base/lists.h"
#include "looks.h"

#include <iostream>

namespace {

// A null lookup becomes an exception here, so callers use the reference unchecked. The exception
// ends the current design, and main reports it under that design's file name.
template <class Field>
Field& Require(const CFormStyle& style, STYLE_FIELDS id)
{
    auto* field = style.GetFieldManager().GetFieldAs<Field>(id);
    if (!field)
        throw std::runtime_error(Util::Format("Its kind of form has no such field as %d.", id));
    return *field;
}

/// What comes onto the paper comes onto the screen too, where it can be filled in.
void Print(FormField& field, std::string_view title)
{
    constexpr STYLE_FIELDS kPaperOnly[] = {BACKORDERQTY, QTYPICKED, TOPICKQTY};
    // This has to run before printing is turned on, because a field that was already printed keeps
    // its screen setting as it is.
    if (!field.GetIsPrinted() && field.GetScreenFieldID() != SCREEN_FIELD_NOTUSED && !IsIn(field.GetID(), kPaperOnly))
        field.SetIsOnScreen(true);
    field.SetIsPrinted(true);
    // An empty title leaves the field's present title in place.
    if (!title.empty())
        field.SetScreenTitle(Util::TString(title));
}

/// Columns that are only on screen follow the printed ones, but for the item, which leads.
void SetColumns(CFormStyle& style, const std::vector<Column>& printed)
{
    for (FormColumnField* column : style.GetFieldManager().GetColumns()) {
        const auto wanted = std::ranges::find(printed, column->GetID(), &Column::id);
        if (wanted != printed.end())
            continue;
        column->SetIsPrinted(false);
        column->SetWidth({});
        // Adding MAX_COLUMNS keeps these columns in their old sequence: orders 3 and 5 become
        // MAX_COLUMNS + 3 and MAX_COLUMNS + 5.
        if (column->IsInUse())
            column->SetOrder(static_cast<short>(column->GetID() == ITEM ? 1 : MAX_COLUMNS + column->GetOrder()));
    }
    // The increment comes before the use, so three printed columns get 2, 3 and 4, and 1 stays
    // free for an unprinted item. A printed item takes its place in the list instead.
    short order = 1;
    for (const Column& wanted : printed) {
        auto& column = Require<FormColumnField>(style, wanted.id);
        Print(column, wanted.title);
        column.SetWidth(BalType::Quantity(wanted.width));
        column.SetOrder(++order);
    }
    StyleEditTag edit;
    style.GetStyleData(edit);
    style.m_CollapseOrders(edit);
}

void Shape(CFormStyle& style, const Form& form)
{
    Print(Require<FormField>(style, style.GetTitleFieldID()), form.title);
    for (const Printed& field : form.with)
        Print(Require<FormField>(style, field.id), field.title);
    // Running after the additions, this wins for a field named in both lists. It turns off
    // printing only and leaves the screen setting alone.
    for (const STYLE_FIELDS id : form.without)
        Require<FormField>(style, id).SetIsPrinted(false);
    // An empty list keeps the columns the style was read with, rather than removing them all.
    if (!form.columns.empty())
        SetColumns(style, form.columns);
    style.GetPageInfo()->SetShowTotalOnLastPageOnly(style.IsOkToShowTotalOnLastPageOnlyPref());
}

void Write(const Design& design, const std::filesystem::path& folder)
{
    const StylePtr style = MakeStyle(design.file.kind, nullptr);
    if (!style || !style->m_Read({}, true, true))
        throw std::runtime_error("Its kind of form is not registered.");
    style->m_SetStyleName(design.file.name.Text());
    Shape(*style, design.form);
    // The look comes after Shape, so it works on the final choice of fields, columns and widths.
    ApplyLook(*style, design.look);
    if (!style->Export(folder / design.file.file))
        throw std::runtime_error("It could not be written.");
}

} // namespace

int main(int argumentCount, char** arguments)
{
    if (argumentCount != 2) {
        std::cerr << "Usage: make_standard_templates FOLDER\n";
        return 2;
    }
    // Declared ahead of the loop, it outlives each style made there.
    const Runtime runtime(Runtime::Display::None);
    int status = EXIT_SUCCESS;
    for (const Design& design : ListDesigns()) {
        // Catching inside the loop lets the remaining designs be written after one fails, while
        // the status still records the failure.
        try {
            std::filesystem::create_directories(arguments[1]);
            Write(design, arguments[1]);
        } catch (const std::exception& error) {
            std::cerr << design.file.file << ": " << error.what() << '\n';
            status = EXIT_FAILURE;
        }
    }
    return status;
}
