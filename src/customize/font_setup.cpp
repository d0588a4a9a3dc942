// Fonts are changed by group: the title, the company's name, all labels, and so on.
#include "core/form_style.h"
#include "customize/controls.h"
#include "customize/page_rules.h"
#include "customize/texts.h"
#include "host/base/messages.h"
#include "host/windows/form_manager.h"

#include <algorithm>

namespace {

/// What each row of "Change Font For:" changes.
constexpr std::array kFontGroups{&CFormStyle::SetupFontTitle,          &CFormStyle::SetupFontCompanyName,
                                 &CFormStyle::SetupFontCompanyAddress, &CFormStyle::SetupFontLabels,
                                 &CFormStyle::SetupFontData,           &CFormStyle::SetupFontSubtotal,
                                 &CFormStyle::SetupFontTotal};

/// The fields that take the font of a whole side: those that use it and have no font of their own there.
std::vector<FormField*> FieldsWithoutOwnFont(const FormFieldManager& manager, EntrySide side)
{
    // The erase works on this local copy, so the manager's own list keeps every field.
    std::vector<FormField*> fields = manager.GetFields();
    std::erase_if(fields,
                  [side](const FormField* field) { return !field->Uses(side) || field->HasOwnFontSetting(side); });
    return fields;
}

// Takes the list by value: SetupFontLabels passes its full list and still needs it whole as the
// set of fields to change.
std::vector<FormField*> PrintedOnly(std::vector<FormField*> fields)
{
    std::erase_if(fields, [](const FormField* field) { return !field->GetIsPrinted(); });
    return fields;
}

/// Whether each of the fields that has entries on that side has that one font there. Most fields have no entries, and
/// have no font to differ in.
bool AllHaveFont(const std::vector<FormField*>& fields, EntrySide side, FontIndex font)
{
    // An empty list counts as having the font, so no warning comes of it.
    return std::all_of(fields.begin(), fields.end(), [&](const FormField* field) {
        FontIndex own = FONTMGR_NIL;
        // A field whose own entries differ has no common font and fails here, even if one of its
        // entries has the font asked for.
        return field->GetNumberOfEntries(side) == 0 || (field->GetCommonFont(side, own) && own == font);
    });
}

} // namespace

// Runs the method of the chosen group through the table of member pointers, then paints the
// example with the font that came back. Choice 3, for instance, runs SetupFontLabels. Quiet only
// asks for the group's font; Interactive lets the user pick another.
void CFormStyle::SetupFont(FormMgrTag* page, SETUPFONT_TYPE type)
{
    // A choice that names no row changes nothing, and the example shows the first font.
    const auto row = static_cast<std::size_t>(EditRecordOf(page).fontChoice);
    // A negative choice turns into a huge unsigned number in the cast above, so this one
    // comparison keeps it out of the table as well.
    const FontIndex index = row < kFontGroups.size() ? (this->*kFontGroups[row])(type) : 0;
    // Page set-up calls this with Quiet, so merely opening a page does not set the flag here.
    if (type == SETUPFONT_TYPE::Interactive)
        m_Changed = true;

    // The example is left as it was when the page has no such control, when no font was found, or
    // when the font manager does not know the index.
    FormObjTag* example = FormMgrGetObjHandle(page, FormatControl::kFontExample);
    if (VTFontTAG font; example && index != FONTMGR_NIL && m_FontMgr.GetFontInfo(index, font)) {
        FormObjSetColor(example, font.color);
        FormObjSetFont(example, font.lfFont);
    }
}

FontIndex CFormStyle::SetupFontTitle(SETUPFONT_TYPE type)
{
    return SetupIndividualFont(type, TITLE, EntrySide::Label, StockFont::kTitle);
}

FontIndex CFormStyle::SetupFontCompanyName(SETUPFONT_TYPE type)
{
    return SetupIndividualFont(type, CONAME, EntrySide::Data, StockFont::kCompany);
}

FontIndex CFormStyle::SetupFontCompanyAddress(SETUPFONT_TYPE type)
{
    return SetupIndividualFont(type, COADDRESS, EntrySide::Data, StockFont::kCompany);
}

FontIndex CFormStyle::SetupFontTotal(SETUPFONT_TYPE type)
{
    return SetupIndividualFont(type, TOTAL, EntrySide::Label, StockFont::kTotal);
}

FontIndex CFormStyle::SetupFontLabels(SETUPFONT_TYPE type)
{
    // Labels that do not print are not worth a warning.
    std::vector<FormField*> fields = FieldsWithoutOwnFont(m_FieldMgr, EntrySide::Label);
    // The full list gets the new font, but only the printed labels are compared for the warning. A
    // label that does not print is therefore changed along with the rest, without notice if its
    // font differed.
    return SetupGroupFont(type, fields, PrintedOnly(fields), EntrySide::Label, StockFont::kLabel,
                          CustomizeMessage::kMixedFonts);
}

FontIndex CFormStyle::SetupFontData(SETUPFONT_TYPE type)
{
    std::vector<FormField*> fields = FieldsWithoutOwnFont(m_FieldMgr, EntrySide::Data);
    return SetupGroupFont(type, fields, fields, EntrySide::Data, StockFont::kData, CustomizeMessage::kMixedFonts);
}

// Treats a single field as a group of one. A field that is missing, or that does not use the side
// asked for, ends in FONTMGR_NIL, and SetupFont then leaves the example alone.
FontIndex CFormStyle::SetupIndividualFont(SETUPFONT_TYPE type, STYLE_FIELDS id, SETUPFONT_WHICH which, CF_FONT kind)
{
    FormField* field = m_FieldMgr.GetFieldByID(id);
    if (!Util::Ops::Verify(
            field && field->Uses(which),
            "which==SETUPFONT_LABEL && pField->UsesLabel() || which==SETUPFONT_DATA && pField->UsesData()"))
        return FONTMGR_NIL;
    // The same field is both changed and checked, so the mixed warning can come only from entries
    // of this field that differ among themselves.
    return SetupGroupFont(type, {field}, {field}, which, kind,
                          which == EntrySide::Data ? CustomizeMessage::kMixedDataFonts : CustomizeMessage::kMixedFonts);
}

FontIndex CFormStyle::SetupSubtotalFontsHelper(SETUPFONT_TYPE type, std::span<const STYLE_FIELDS> ids)
{
    std::vector<FormField*> fields;
    for (const STYLE_FIELDS id : ids) {
        // Ids that the template lacks are skipped. If none remains, SetupGroupFont gets an empty
        // list and answers FONTMGR_NIL.
        if (FormField* field = m_FieldMgr.GetFieldByID(id))
            fields.push_back(field);
    }
    return SetupGroupFont(type, fields, fields, EntrySide::Label, StockFont::kSubtotal, CustomizeMessage::kMixedFonts);
}

// Finds the font the group has now, lets ChooseFontA settle the new one, and gives that to every
// entry of the fields on this side. The fields to change and the fields to compare are separate
// lists, because a caller may want fewer of them to count for the warning.
FontIndex CFormStyle::SetupGroupFont(SETUPFONT_TYPE type, std::vector<FormField*> fields,
                                     const std::vector<FormField*>& checked, EntrySide side, CF_FONT kind,
                                     int mixedMessage)
{
    const bool interactive = type == SETUPFONT_TYPE::Interactive;
    // Must come before front() below: it makes sure that the field asked for the current font has
    // entries, and an empty result is caught first.
    std::erase_if(fields, [side](const FormField* field) { return field->GetNumberOfEntries(side) == 0; });
    if (fields.empty()) {
        if (interactive)
            VTWarnMsgO(CustomizeMessage::kNoFontToChange);
        return FONTMGR_NIL;
    }

    FontIndex current = FONTMGR_NIL;
    fields.front()->GetCommonFont(side, current);
    // The warning comes before the font dialog and does not stop it, so the user can still cancel
    // there.
    if (interactive && !AllHaveFont(checked, side, current))
        VTWarnMsgO(mixedMessage);

    FontIndex chosen = FONTMGR_NIL;
    const bool isNew = ChooseFontA(type, kind, current, chosen);
    // When nothing is new, the entries keep what they have. Leaving here also skips RemoveFont,
    // which would otherwise give back a use that ChooseFontA did not add.
    if (!Util::Ops::Verify(chosen != FONTMGR_NIL, "newFont != FONTMGR_NIL") || !isNew)
        return chosen;

    for (FormField* field : fields)
        field->ChangeEntries(side, [chosen](CPrintResInfo& entry) { entry.SetFontRef(chosen); });
    // Each entry has taken a use of its own.
    m_FontMgr.RemoveFont(chosen);
    return chosen;
}

// Answers whether the chosen font carries a use that the caller has to give back with RemoveFont.
// That is so when a printer font was added for lack of a current one, or when the user picked a
// font; a quiet call with a current font answers false.
bool CFormStyle::ChooseFontA(SETUPFONT_TYPE type, CF_FONT printerFont, FontIndex current, FontIndex& chosen)
{
    const bool added = current == FONTMGR_NIL;
    if (added)
        current = AddPrinterFont(m_FontMgr, m_PrinterType, GetPrinterKind(), printerFont, m_UseStockFonts);
    chosen = current;

    VTFontTAG font;
    // A cancelled dialog ends here too. If a printer font was added above, it is still answered as
    // new, and SetupGroupFont gives it to the entries.
    if (type != SETUPFONT_TYPE::Interactive || !m_FontMgr.ChooseFont(current, font, m_PrinterType, GetPrinterKind()))
        return added;

    // The added printer font was only where the dialog started. Once another choice has its own
    // use, that first use is given back, or it would stay counted with no entry behind it.
    chosen = m_FontMgr.AddFont(font);
    if (added)
        m_FontMgr.RemoveFont(current);
    return true;
}
