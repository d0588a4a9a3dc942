/*
 * Applies a parsed design to template objects in memory, one after another. For each template the
 * pictures and logo replace the old ones, then come the table, the default fonts and the named
 * fields, and last the entries around the logo are shifted. The first step that fails ends the
 * work on that template and on the whole list. Named fields are first gathered into one record per
 * name, so that label and data of a field are handled together. Fonts are kept during all of this
 * and the unused ones dropped at the end, on failure too.
 */
#include "exchange/design/apply_design.h"

#include "core/form_style.h"
#include "core/stored_length.h"
#include "designer/layers.h"
#include "exchange/design/design_status.h"
#include "exchange/design/design_xml_parser.h"
#include "exchange/design/entry_design.h"
#include "exchange/design/table_design.h"
#include "forms/statements/statement_field_ids.h"
#include "host/base/scope.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

constexpr CF_PAGES kLogoPages = 0xF;

struct NamedField
{
    std::string_view name;
    STYLE_FIELDS id;
    // Statement templates know the same fields under ids of their own, so each name carries two.
    STYLE_FIELDS statementId;
};

constexpr NamedField kNamedFields[] = {
    {"email", EMAIL, StmtField::kEmail},
    {"fax", FAX, StmtField::kFax},
    {"phone", PHONE, StmtField::kPhone},
    {"website", COMPANYWEBSITE, StmtField::kWebSite},
    {"company_name", CONAME, StmtField::kCompanyName},
    {"company_address", COADDRESS, StmtField::kCompanyAddress},
    {"title", TITLE, StmtField::kTitle},
};

/// NIL for a name that designs do not have.
STYLE_FIELDS ConvertStringToStyleFields(const CFormStyle& form, std::string_view name)
{
    // The first match decides, and the template's view picks which of the two ids is returned.
    for (const NamedField& field : kNamedFields)
        if (IsDesignWord(name, field.name))
            return form.GetView() == CustomFormType::Statement ? field.statementId : field.id;
    return NIL;
}

/// False, placing nothing, when an edge lies beyond what a template can hold.
bool Place(CPrintResInfo& entry, std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height)
{
    // The sums are taken in 64 bits, so a large left plus a large width cannot wrap round before
    // the check. Only lengths that pass are narrowed to 32 bits below.
    if (std::max({std::abs(left), std::abs(top), std::abs(left + width), std::abs(top + height)}) > kMaxStoredLength)
        return false;
    const auto edge = [](std::int64_t length) { return static_cast<std::int32_t>(length); };
    entry.SetRect({edge(left), edge(top), edge(left + width), edge(top + height)});
    return true;
}

/// What the style does not give stays the entry's own.
bool PlaceAsStyled(CPrintResInfo& entry, const FieldDesignInfo& style)
{
    // Position and size are filled in separately, so a style with only a left edge moves the entry
    // and does not stretch it: an entry from 100 to 300 with left 150 ends up from 150 to 350.
    const auto given = [](int length, int own) { return length == kNotGiven ? own : length; };
    const D_RECT own = entry.GetRect();
    return Place(entry, given(style.left, own.left), given(style.top, own.top), given(style.width, own.Width()),
                 given(style.height, own.Height()));
}

void RemoveEntries(FormField& field, EntrySide side)
{
    // Runs from the last index down, because removing an entry would shift the ones behind it:
    // three entries go as 2, 1, 0.
    for (int index = field.GetNumberOfEntries(side) - 1; index >= 0; --index)
        side == EntrySide::Label ? field.RemoveLabelField(index) : field.RemoveDataField(index);
}

/// The kind's field of that class, without any entries; null when the kind has none.
template <typename Field>
Field* EmptiedField(CFormStyle& form, STYLE_FIELDS id)
{
    // Both sides are emptied even if the design brings nothing for the field, so the template's
    // former pictures or logo do not remain beside the new design.
    auto* pFormField = form.GetFieldManager().GetFieldAs<Field>(id);
    if (Util::Ops::Verify(pFormField != nullptr, "pFormField != NULL"))
        for (const EntrySide side : kEntrySides)
            RemoveEntries(*pFormField, side);
    return pFormField;
}

Result AddImage(const CFormStyle& form, FormImageField& field, const ImageInfo& image)
{
    // Starts from the field's default data entry, or from a blank one when there are no defaults.
    // An empty zorder keeps that entry's layer; a word other than "top" or "bottom" means the
    // middle.
    CPrintResInfo entry = ReadDefaultResObjectsForField(form, field).value_or(EntryPair{}).data;
    if (!image.zorder.empty())
        entry.SetLayer(IsDesignWord(image.zorder, "top")      ? Layer::kFront
                       : IsDesignWord(image.zorder, "bottom") ? Layer::kBack
                                                              : Layer::kMiddle);
    // A picture that did not arrive, or that the field has no room for, would leave the design without it.
    if (image.filePath.empty() || !Place(entry, image.left, image.top, image.width, image.height))
        return kFailure;
    const int index = field.AddImageField(entry, image.filePath);
    // A negative index means that the field did not take the picture.
    if (index < 0)
        return kFailure;
    field.SetDataRes(entry, index);
    field.SetLockedState(true);
    return kOk;
}

Result AddAllImagesToStyleTemplate(CFormStyle& form, const DesignXMLParser& design)
{
    auto* field = EmptiedField<FormImageField>(form, form.GetImageFieldID());
    if (!field)
        return kFailure;
    // Pictures without an id are passed over, and the first one with an id that cannot be added
    // fails the whole design.
    for (const ImageInfo& image : design.GetImageInformationList())
        if (!image.imageId.empty() && Failed(AddImage(form, *field, image)))
            return kFailure;
    return kOk;
}

Result AddLogoToStyleTemplate(CFormStyle& form, const DesignXMLParser& design)
{
    auto* field = EmptiedField<FormLogoField>(form, form.GetLogoFieldID());
    if (!field)
        return kFailure;
    // A design without a logo succeeds here with the field already emptied. ApplyDesignToTemplate
    // tests the same id later to decide whether the contact fields move.
    if (design.GetLogoID().empty())
        return kOk;

    CPrintResInfo entry = field->GetDataRes(0);
    CF_FIELD record;
    // The attributes go out to a record and back, so those not set below keep the entry's own
    // values.
    entry.SaveCFFAttributes(record);
    record.hJust = HJUST::Center;
    record.vJust = VJUST::Center;
    record.dataType = CF_DATA_TYPE::Image;
    record.pages = kLogoPages;
    record.font = StockFont::kCompany;
    record.border = FieldBorder::kNone;
    entry.LoadCFFAttributes(record);
    int left = 0;
    int top = 0;
    int height = 0;
    int width = 0;
    // This call fills height before width, while Place takes width before height.
    design.GetLogoLocation(left, top, height, width);
    if (!Place(entry, left, top, width, height))
        return kFailure;
    // The entry has to be in the field before AddLogo, which is handed the field together with the
    // picture file.
    field->AddDataField(entry);
    field->SetIsPrinted(true);
    if (!form.AddLogo(design.GetLogoFilePath(), *field, false))
        return kFailure;
    // Set once more after AddLogo, so that the field is printed whatever that call did to the
    // flag.
    field->SetIsPrinted(true);
    field->SetLockedState(true);
    return kOk;
}

Result SetFieldBasedOnOperation(FormField& field, EntrySide side, const CPrintResInfo& entry,
                                std::string_view operation)
{
    const bool adds = IsDesignWord(operation, "add");
    // On an empty side only "add" has an effect, and a label then gets the field's default title.
    // On a filled side "add" acts like "update" and overwrites entry 0, while "delete" removes all
    // entries of the side. Other words change nothing and still succeed.
    if (field.GetNumberOfEntries(side) == 0) {
        if (adds)
            side == EntrySide::Label ? field.AddLabelField(entry, field.GetDefaultTitle()) : field.AddDataField(entry);
    } else if (adds || IsDesignWord(operation, "update")) {
        return field.SetRes(side, entry, 0);
    } else if (IsDesignWord(operation, "delete")) {
        RemoveEntries(field, side);
    }
    return kOk;
}

/// The label part of a named field; the style's text is not used.
Result SetLabelFieldBasedOnOperation(FormField* field, const CPrintResInfo& entry, const FieldDesignInfo& style)
{
    if (!field)
        return kInvalidArgument;
    // A field without a label, or a style without an operation, is left as it is and counts as
    // success.
    if (!field->UsesLabel() || style.operation.empty())
        return kOk;
    return SetFieldBasedOnOperation(*field, EntrySide::Label, entry, style.operation);
}

Result StyleNamedEntry(CFormStyle& form, const DesignXMLParser& design, FormField& field, EntrySide side,
                       const FieldDesignInfo& style)
{
    if (!field.Uses(side))
        return kOk;
    const bool isLabel = side == EntrySide::Label;
    // The starting point is the field's default entry, but an entry that the template already has
    // takes precedence, so whatever the design leaves out stays as the template had it.
    const EntryPair defaults = ReadDefaultResObjectsForField(form, field).value_or(EntryPair{});
    CPrintResInfo entry = isLabel ? defaults.label : defaults.data;
    if (field.GetNumberOfEntries(side) > 0)
        entry = field.GetRes(side, 0);

    const FieldDesignInfo& general = isLabel ? design.GetGlobalDefaultLabel() : design.GetGlobalDefaultData();
    // The order matters: the design's general font comes first and the field's own style is laid
    // over it. An entry that cannot be placed fails here, before its operation is looked at.
    if (!PlaceAsStyled(entry, style) || Failed(ApplyFontToPrintResInfo(entry, general, form, field, design)) ||
        Failed(ApplyFontToPrintResInfo(entry, style, form, field, design)))
        return kFailure;
    return isLabel ? SetLabelFieldBasedOnOperation(&field, entry, style)
                   : SetFieldBasedOnOperation(field, side, entry, style.operation);
}

Result AddDataField(CFormStyle& form, const DesignXMLParser& design, const FieldType& type)
{
    FormField* field = form.GetFieldManager().GetFieldByID(ConvertStringToStyleFields(form, type.name));
    if (!field)
        return kFailure;
    // When both parts are deleted the field is only switched off and keeps its entries. When one
    // part is deleted, StyleNamedEntry removes the entries of that side alone.
    if (IsDesignWord(type.label.operation, "delete") && IsDesignWord(type.data.operation, "delete"))
        field->SetIsPrinted(false);
    else if (Failed(StyleNamedEntry(form, design, *field, EntrySide::Data, type.data)) ||
             Failed(StyleNamedEntry(form, design, *field, EntrySide::Label, type.label)))
        return kFailure;
    field->SetLockedState(true);
    return kOk;
}

Result AddAllDataFieldsToStyleTemplate(CFormStyle& form, const DesignXMLParser& design)
{
    FieldTypeMap types;
    if (Failed(PopulateFieldTypeMap(types, &design)))
        return kFailure;
    // The map is ordered by name, so the fields are styled in that order and not in the order of
    // the design.
    for (const auto& [name, type] : types)
        if (Failed(AddDataField(form, design, type)))
            return kFailure;
    return kOk;
}

/// Moves company name and address beside the logo, unless that would turn one of them inside out, as a logo on the
/// right of the page does.
void MakeRoomForLogo(CFormStyle& form, FormField& logo)
{
    FormFieldManager& fields = form.GetFieldManager();
    // Keeps the entries as they were, since AdjustNameAndAddress changes the fields in place and
    // may have to be undone. Fields without a data entry have nothing to save and are left out.
    std::map<FormField*, CPrintResInfo> before;
    for (const STYLE_FIELDS id : {form.GetCompanyNameFieldID(), form.GetCompanyAddressFieldID()})
        if (FormField* field = fields.GetFieldByID(id); field && field->GetNumberOfDataFields() > 0)
            before[field] = field->GetDataRes(0);
    form.AdjustNameAndAddress(logo);

    // If either entry ends up without a positive width, both are put back, so name and address
    // stay in step. A left edge moved to 600 with the right still at 500 gives -100 and triggers
    // this.
    if (std::ranges::any_of(before,
                            [](const auto& moved) { return moved.first->GetDataRes(0).GetRect().Width() <= 0; }))
        for (const auto& [field, entry] : before)
            field->SetDataRes(entry, 0);
}

/// Without a logo of the design, moves the first of the company's phone, fax, e-mail and web site that the design
/// names and that lies beside the logo, and the ones after it, to the right of the logo.
void MoveContactFieldsClearOfLogo(CFormStyle& form, const DesignXMLParser& design, const FormField& logo)
{
    constexpr std::string_view kContactFields[] = {"phone", "fax", "email", "website"};
    const D_RECT logoRect = logo.GetDataRes(0).GetRect();
    // Stays empty until the first field beside the logo is found. After that the one distance
    // serves that field and the later ones in the list, without testing their own place again.
    std::optional<std::int32_t> shift;
    for (const std::string_view name : kContactFields) {
        const auto& elements = design.GetFieldInformationList();
        const auto element = std::ranges::find_if(
            elements, [name](const FieldDesignInfo& info) { return IsDesignWord(info.fieldName, name); });
        if (element == elements.end())
            continue;
        FormField* field = form.GetFieldManager().GetFieldByID(ConvertStringToStyleFields(form, element->fieldName));
        if (!field || !field->GetIsPrinted())
            continue;
        if (!shift) {
            // Phone and fax are measured by their label, e-mail and web site by their data.
            const bool byLabel = name == "phone" || name == "fax";
            const D_RECT entry = (byLabel ? field->GetLabelRes(0) : field->GetDataRes(0)).GetRect();
            // Beside the logo means that the top edge lies within the logo's height and the left
            // edge is left of the logo's right edge. A top equal to the logo's bottom is already
            // below it.
            if (entry.top < logoRect.top || entry.top >= logoRect.bottom || entry.left >= logoRect.right)
                continue;
            // Brings the left edge one unit past the logo: with a logo from 100 to 300 and an
            // entry at 150, 201 - 150 + 100 is 151, and the entry moves to 301.
            shift = std::abs(logoRect.right - logoRect.left + 1) - entry.left + logoRect.left;
        }
        if (*shift <= 0)
            continue;
        // Label and data move by the same amount, so the gap between them stays.
        for (const EntrySide side : kEntrySides)
            field->ChangeEntry(side, 0, [&shift](CPrintResInfo& entry) {
                D_RECT rect = entry.GetRect();
                rect.left += *shift;
                rect.right += *shift;
                entry.SetRect(rect);
            });
    }
}

bool ApplyDesignToTemplate(CFormStyle& form, const DesignXMLParser& design)
{
    FontManager& fonts = *form.GetFontManager();
    fonts.SetKeepFonts(true);
    // Runs on each way out, the early return included. Keeping has to be switched off before the
    // unused fonts are removed.
    const ScopeExit dropReplacedFonts([&fonts] {
        fonts.SetKeepFonts(false);
        fonts.RemoveUnusedFonts();
    });

    // Carries what ApplyGridStyle learns to ApplyGlobalFontsToStyleTemplate, so the table must
    // come before the global fonts. The named fields come last, so that their own styles win over
    // the defaults.
    FirstColumn first;
    if (Failed(AddAllImagesToStyleTemplate(form, design)) || Failed(AddLogoToStyleTemplate(form, design)) ||
        Failed(ApplyGridStyle(form, design, first)) || Failed(ApplyGlobalFontsToStyleTemplate(form, design, first)) ||
        Failed(AddAllDataFieldsToStyleTemplate(form, design)))
        return false;
    // Runs after the named fields have their final places, since these steps compare and move
    // those places.
    if (FormField* logo = form.GetFieldManager().GetFieldByID(form.GetLogoFieldID()); logo && logo->GetIsPrinted()) {
        MakeRoomForLogo(form, *logo);
        if (design.GetLogoID().empty())
            MoveContactFieldsClearOfLogo(form, design, *logo);
    }
    // Reached only when all steps succeeded; a template that failed keeps its former flag.
    form.SetHasBeenToLayoutEditor(true);
    return true;
}

} // namespace

Result PopulateFieldTypeMap(FieldTypeMap& map, const DesignXMLParser* design)
{
    if (!design)
        return kFailure;
    for (const FieldDesignInfo& element : design->GetFieldInformationList()) {
        if (element.fieldName.empty())
            return kFailure;
        // The first element of a name creates the record and later ones find it, so a label
        // "phone" and a data field "phone" fill two halves of one FieldType. A second element for
        // the same half replaces the first.
        FieldType& type = map.try_emplace(element.fieldName, FieldType{.name = element.fieldName}).first->second;
        (element.isLabel ? type.label : type.data) = element;
    }
    return kOk;
}

Result ApplyDesignToTemplates(const std::vector<CFormStyle*>* templates, const DesignXMLParser* design)
{
    if (!Util::Ops::Verify(templates != nullptr, "pStyleList != NULL") ||
        !Util::Ops::Verify(design != nullptr, "pDesignXML != NULL"))
        return kMissingArgument;
    // The entries must not be null. Whatever step failed, the caller gets kNotApplicable, which
    // the command treats differently from a storage error: it then keeps the plain copies.
    for (CFormStyle* form : *templates)
        if (!ApplyDesignToTemplate(*form, *design))
            return DesignStatus::kNotApplicable;
    return kOk;
}
