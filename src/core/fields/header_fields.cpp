/*
 * Works out where header fields print on a page and keeps the logo's file name. The derived
 * CalculatePosition methods first turn the data's offset into a page position, then call
 * FormHeaderField, which lines the label up with it, so that call has to come last. Boxes also
 * share one running right edge, which SetPrintInformation must set before a pass begins.
 */
#include "core/fields/header_fields.h"

namespace {
int s_boxRightEdge = 0;
}

FormHeaderField::FormHeaderField()
{
    FormField::Describe({.screen = {.count = 2}});
}

void FormHeaderField::CalculatePosition(PrintGenericResType& data, PrintGenericResType& label,
                                        const PR_PAGEMETRIC& page)
{
    // The label copies x from data that is already placed, while its y is still its own offset and
    // only needs the page's top.
    label.x = data.x;
    label.width = data.width;
    label.y += page.top;
}

FormLeftFixedField::FormLeftFixedField()
{
    FormField::Describe({.tab = FieldTab::kAdvancedHeader});
}

void FormLeftFixedField::CalculatePosition(PrintGenericResType& data, PrintGenericResType& label,
                                           const PR_PAGEMETRIC& page)
{
    data.x += page.left;
    data.y += page.top;
    FormHeaderField::CalculatePosition(data, label, page);
}

FormRightFixedField::FormRightFixedField()
{
    FormField::Describe({.tab = FieldTab::kAdvancedHeader});
}

void FormRightFixedField::CalculatePosition(PrintGenericResType& data, PrintGenericResType& label,
                                            const PR_PAGEMETRIC& page)
{
    // An x of 0 puts the field flush with the right edge. With left 4, page width 120, data width
    // 30 and x -2, the result is 92.
    data.x += page.left + page.width - data.width;
    data.y += page.top;
    FormHeaderField::CalculatePosition(data, label, page);
}

FormBoxField::FormBoxField()
{
    FormField::Describe({.tab = FieldTab::kAdvancedHeader});
}

void FormBoxField::SetPrintInformation(int rightEdge)
{
    s_boxRightEdge = rightEdge;
}

void FormBoxField::CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page)
{
    // Each call uses up its width, so the order of calls is the order of the boxes. From an edge
    // of 120, widths 20 and 30 give x 100 and then 70.
    s_boxRightEdge -= data.width;
    data.x = static_cast<std::int16_t>(s_boxRightEdge);
    data.y += page.top;
    FormHeaderField::CalculatePosition(data, label, page);
}

FormLogoField::FormLogoField()
{
    FormField::Describe({.type = CF_DATA_TYPE::Image, .usesLabel = false});
}

Result FormLogoField::SetFileName(const Util::TString& fileName)
{
    m_FileName = fileName;
    return kOk;
}

Result FormLogoField::SetScreenTitle(const Util::TString& title, CBFunctor0)
{
    return SetFileName(title);
}

Util::TString FormLogoField::GetLayoutDesignerStr() const
{
    return LoadFieldTitle(FieldTitle::Logo);
}

void FormLogoField::ResetDefaults(bool wholeTemplate)
{
    FormLeftFixedField::ResetDefaults(wholeTemplate);
    m_FileName.clear();
}

void FormLogoField::LoadCFFAttributes(CUSTOM_FORM& form, bool overwrite)
{
    if (!GetIsPrinted())
        return;
    for (int index = 0; index < GetNumberOfDataFields(); ++index) {
        CF_FIELD* record = FindDataCFField(form, index);
        if (!record)
            continue;
        // The logo's present size goes into the record before LoadEntry reads it, so the load
        // cannot bring in the form's size.
        const D_RECT own = GetDataRes(index).GetRect();
        record->width = own.Width();
        record->height = own.Height();
        LoadEntry(EntrySide::Data, index, *record, overwrite);
    }
}

void FormLogoField::AssignFrom(const FormField& other)
{
    FormLeftFixedField::AssignFrom(other);
    // Another kind of field has no file name to give, so the present one stays.
    if (const auto* logo = dynamic_cast<const FormLogoField*>(&other))
        m_FileName = logo->m_FileName;
}
