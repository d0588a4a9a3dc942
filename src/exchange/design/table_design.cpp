/*
 * Carries a design over to a form in two passes that must run in order. ApplyGridStyle restyles
 * the printed columns and records the leftmost one with its entries from before the change.
 * ApplyGlobalFontsToStyleTemplate then compares each other field with those old entries: a field
 * that matched the table is given the column's new look, and the rest get the design's default
 * styles. A failure stops a pass at once, and what was changed up to then stays changed.
 */
#include "exchange/design/table_design.h"

#include "core/form_style.h"
#include "exchange/design/design_xml_parser.h"
#include "exchange/design/entry_design.h"

#include <cstdlib>

namespace {

using namespace FieldBorder;

// The header or data info supplies font and fill, while style, thickness and border colour are
// those of the whole grid. `isLabel` must be right, since it later selects the side of the field
// and the ruled label's single bottom line.
FieldDesignInfo ColumnStyle(const DesignXMLParser& design, EntrySide side)
{
    const bool isLabel = side == EntrySide::Label;
    FieldDesignInfo style = isLabel ? design.GetGridColumnHeaderInfo() : design.GetGridColumnDataInfo();
    style.style = design.GetGridStyleID();
    style.borderThickness = design.GetGridBorderThickness();
    style.borderColor = design.GetGridBorderColor();
    style.isLabel = isLabel;
    return style;
}

EntryPair FirstEntries(const FormField& field)
{
    return {field.GetLabelRes(0), field.GetDataRes(0)};
}

void ChangeSides(CPrintResInfo& entry, CF_BORDER removed, CF_BORDER added = kNone)
{
    // Removal comes first, so a side named in both arguments ends up set. Thickness and pattern
    // bits stay unless they are named.
    entry.SetBorder((entry.GetBorder() & ~removed) | added);
}

void ChangeFirstDataSides(FormField& column, CF_BORDER removed, CF_BORDER added = kNone)
{
    column.ChangeEntry(EntrySide::Data, 0, [&](CPrintResInfo& entry) { ChangeSides(entry, removed, added); });
}

CF_BORDER SidesOf(const CPrintResInfo& entry)
{
    return entry.GetBorder() & ~(kPatternMask | kThicknessMask | kCornersMask);
}

bool HaveLikeSides(const CPrintResInfo& a, const CPrintResInfo& b)
{
    // Sides are alike when equal, or when both values are greater than kLeft. That is a comparison
    // of numbers and not a bit test, so it depends on the order of the FieldBorder constants.
    return SidesOf(a) == SidesOf(b) || (SidesOf(a) > kLeft && SidesOf(b) > kLeft);
}

bool HasTableLook(const FormField& field, const EntryPair& column)
{
    // Both counts are checked before FirstEntries asks for entry 0 of each side.
    if (!field.UsesLabel() || !field.UsesData() || field.GetNumberOfLabelFields() == 0 ||
        field.GetNumberOfDataFields() == 0)
        return false;
    const EntryPair own = FirstEntries(field);
    // A label without any side never counts as table look, even if the column's label has none
    // either.
    return SidesOf(own.label) != kNone && HaveLikeSides(own.label, column.label) &&
           own.label.GetFillBackground() == column.label.GetFillBackground() && HaveLikeSides(own.data, column.data);
}

bool IsLabelBesideData(const FormField& field)
{
    const D_RECT label = field.GetLabelRes(0).GetRect();
    const D_RECT data = field.GetDataRes(0).GetRect();
    // Beside means that the tops differ by less than the left edges. Tops of 100 and 104 with
    // lefts of 50 and 300 give 4 < 250, so true; a label straight above its data gives a left
    // difference of 0, so false.
    return field.GetNumberOfLabelFields() == 1 && field.GetNumberOfDataFields() == 1 &&
           std::abs(data.top - label.top) < std::abs(data.left - label.left);
}

void CopyTableLook(FormField& field, const EntryPair& reference, bool ruled)
{
    const bool openSides = ruled && IsLabelBesideData(field);
    field.ChangeEntries(EntrySide::Data, [&](CPrintResInfo& entry) {
        CFormStyle::CopyStyle(entry, reference.data);
        // Runs after CopyStyle so that it works on the sides the copy leaves. Only data entries
        // are opened at left and right.
        ChangeSides(entry, openSides ? kLeft | kRight : kNone);
    });
    field.ChangeEntries(EntrySide::Label, [&](CPrintResInfo& entry) { CFormStyle::CopyStyle(entry, reference.label); });
}

/// Gives every entry of one side of the field the style, less the `removed` sides.
Result ApplyToEntries(CFormStyle& form, FormField& field, const FieldDesignInfo& style, const DesignXMLParser& design,
                      CF_BORDER removed = kNone)
{
    Result result = kOk;
    field.ChangeEntries(style.isLabel ? EntrySide::Label : EntrySide::Data, [&](CPrintResInfo& entry) {
        // After the first failure no further entry is styled, and that failure is what the caller
        // gets.
        if (!Failed(result))
            result = ApplyFontToPrintResInfo(entry, style, form, field, design);
        ChangeSides(entry, removed);
    });
    return result;
}

} // namespace

Result ApplyGridStyle(CFormStyle& form, const DesignXMLParser& design, FirstColumn& first)
{
    const FieldDesignInfo styles[] = {ColumnStyle(design, EntrySide::Label), ColumnStyle(design, EntrySide::Data)};
    FormColumnField* leftmost = nullptr;
    FormColumnField* rightmost = nullptr;
    for (FormColumnField* column : form.GetFieldManager().MakeColumnIterator()) {
        if (!column->GetIsPrinted())
            continue;
        // Work is done on copies, and the column takes them only after both sides succeeded.
        // `before` keeps the old look for the later comparison.
        const EntryPair before = FirstEntries(*column);
        EntryPair entries = before;
        for (const auto& [style, entry] : {std::pair{&styles[0], &entries.label}, std::pair{&styles[1], &entries.data}})
            if (const Result result = ApplyFontToPrintResInfo(*entry, *style, form, *column, design); Failed(result))
                return result;
        // The comparison is strict, so of two columns with equal order the one met first stays
        // leftmost.
        if (!leftmost || column->GetOrder() < leftmost->GetOrder()) {
            leftmost = column;
            first = {column, before};
        }
        if (!rightmost || column->GetOrder() > rightmost->GetOrder())
            rightmost = column;
        column->SetLabelRes(entries.label, 0);
        column->SetDataRes(entries.data, 0);
        column->SetLockedState(true);
    }
    // Ruled data entries come out of ApplyFrame with all sides. Here the outer edges of the table
    // are opened: the left of the first column and the right of the last. `rightmost` is set
    // whenever `leftmost` is.
    if (leftmost && design.GetGridStyleID() == DesignStyle::kRuled) {
        ChangeFirstDataSides(*leftmost, kLeft);
        ChangeFirstDataSides(*rightmost, kRight, kLeft);
    }
    return kOk;
}

Result ApplyGlobalFontsToStyleTemplate(CFormStyle& form, const DesignXMLParser& design, const FirstColumn& first)
{
    const int grid = design.GetGridStyleID();
    const bool ruled = grid == DesignStyle::kRuled;
    const CF_BORDER removed = ruled || grid == DesignStyle::kFilled ? kAllSides : kNone;
    EntryPair reference = first.field ? FirstEntries(*first.field) : EntryPair{};
    // The ruled grid took the left side from the first column's data, so it is put back in this
    // copy before other fields are modelled on it.
    ChangeSides(reference.data, kNone, ruled ? kLeft : kNone);

    for (FormField* field : form.GetFieldManager().MakeMainIterator()) {
        // Columns have had their styles from ApplyGridStyle and must not be overwritten with the
        // defaults.
        if (!field || dynamic_cast<const FormColumnField*>(field))
            continue;
        // The match is against `first.before`, because the column itself already has its new look.
        // A grid styled kAsTemplate, or a form with no printed column, sends all fields to the
        // default styles.
        if (first.field && grid != DesignStyle::kAsTemplate && HasTableLook(*field, first.before)) {
            CopyTableLook(*field, reference, ruled);
        } else {
            for (const FieldDesignInfo* style : {&design.GetGlobalDefaultData(), &design.GetGlobalDefaultLabel()})
                if (const Result result = ApplyToEntries(form, *field, *style, design, removed); Failed(result))
                    return result;
        }
        if (field->GetNumberOfLabelFields() + field->GetNumberOfDataFields() > 0)
            field->SetLockedState(true);
    }
    return kOk;
}
