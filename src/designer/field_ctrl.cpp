/*
 * Presents one print entry of a form field as a control on the designer's page. The attributes
 * hold the entry's place in page units and the control's rectangle holds it in pixels; DataToCtrl
 * and CtrlToData carry it across. The kind of entry and the class of its field decide which
 * property pages apply and whether the proportions are kept. On saving, UpdateChanges overwrites
 * the entry at the control's index, or adds one if the control is new. A FontUse member keeps the
 * font counted for as long as the control refers to it.
 */
#include "designer/field_ctrl.h"

#include "core/fields/form_field_manager.h"
#include "core/form_style.h"
#include "core/gfx_functions.h"
#include "designer/ctrl_properties.h"
#include "designer/designer_ids.h"
#include "designer/form_editor.h"

namespace {

// Free texts and pictures have no side of their own: they are read and written on the data side.
EntrySide SideOf(BaseCtrl::FldType type)
{
    return type == BaseCtrl::FldType::Label ? EntrySide::Label : EntrySide::Data;
}

} // namespace

FldCtrl::FldCtrl(FormField& field, FldType type, int index)
    : m_Field(&field), m_FldType(type), m_FldIndex(index), m_PrtResInfo(GetFormFieldPrintResInfo(field, type, index))
{
    if (type != FldType::Data)
        m_Text = field.GetTitle(index);
    // Comes last, because for a logo or an image it may replace the text that was just set.
    SetUpForType();
}

FldCtrl::FldCtrl(FormField& field, FldType type, const CPrintResInfo& attributes, const Util::TString& text)
    : m_Field(&field), m_FldType(type), m_FldIndex(kNewEntry), m_PrtResInfo(attributes)
{
    if (type != FldType::Data)
        m_Text = text;
    SetUpForType();
}

// Static, since the constructor calls it while the members are still being initialised. A negative
// index yields empty attributes.
CPrintResInfo FldCtrl::GetFormFieldPrintResInfo(const FormField& field, FldType type, int index)
{
    if (!Util::Ops::Verify(index > kNewEntry, "m_FldIndex > -1"))
        return {};
    return field.GetRes(SideOf(type), index);
}

bool FldCtrl::IsLogo() const
{
    return m_FldType == FldType::Data && dynamic_cast<const FormLogoField*>(m_Field);
}

// A logo gets no property pages, so HasProperties is false for it and a double click opens
// nothing. An Image entry gets its page only if the field really is a FormImageField.
void FldCtrl::SetUpForType()
{
    if (IsLogo()) {
        m_Text = static_cast<const FormLogoField*>(m_Field)->GetFileName();
        SetTrackMode(TrackMode::kKeepRatio);
    } else if (m_FldType != FldType::Image) {
        m_PropPages = {.text = true, .border = true, .background = true};
    } else if (dynamic_cast<const FormImageField*>(m_Field)) {
        m_PropPages = {.image = true};
        SetTrackMode(TrackMode::kKeepRatio);
    } else {
        m_Text.clear();
    }
}

// The clone remembers the control it was made from. Copying m_Font counts one more use of the
// font, which the clone gives back when it goes.
std::unique_ptr<BaseCtrl> FldCtrl::Clone()
{
    auto clone = std::make_unique<FldCtrl>(*this);
    clone->m_Source = this;
    return clone;
}

void FldCtrl::Assign(const BaseCtrl& other)
{
    if (&other == this)
        return;
    // The cast throws if the other control is of another class. The kind and index are not taken
    // over, so this control goes on writing to its own entry.
    const auto& from = dynamic_cast<const FldCtrl&>(other);
    AssignState(from);
    m_Field = from.m_Field;
    m_PrtResInfo = from.m_PrtResInfo;
    m_Font = from.m_Font;
    m_Text = from.m_Text;
    m_PropPages = from.m_PropPages;
}

void FldCtrl::Create(CFormEditor& editor)
{
    BaseCtrl::Create(editor);
    // The font can be counted only now, since the editor supplies the font table; until then
    // m_Font holds nothing.
    m_Font = FontUse(editor.GetFontMgr(), m_PrtResInfo.GetFontRef());
    m_ZOrder = editor.GetFormStyle().FindZOrderForField(m_Field->GetID());
}

bool FldCtrl::UpdateChanges()
{
    if (m_FldIndex == kNewEntry)
        return AddEntry();
    m_Field->SetRes(SideOf(m_FldType), m_PrtResInfo, m_FldIndex);
    // The text of a Data entry is never written back: it is empty or, for a logo, a file name read
    // from the field.
    const bool titled = m_FldType == FldType::Label || m_FldType == FldType::Text || m_PropPages.image;
    if (titled)
        m_Field->SetTitle(m_Text, m_FldIndex);
    return true;
}

// m_FldIndex stays kNewEntry afterwards, so each call adds an entry.
bool FldCtrl::AddEntry()
{
    // Whether the field takes the entry is its own affair: the control has written itself either way.
    switch (m_FldType) {
    case FldType::Data:
        m_Field->AddDataField(m_PrtResInfo);
        // What is put on the paper has to be typed in somewhere.
        if (m_Field->GetScreenFieldID() != SCREEN_FIELD_NOTUSED)
            m_Field->SetIsOnScreen(true);
        return true;
    case FldType::Label:
        m_Field->AddLabelField(m_PrtResInfo, m_Text);
        return true;
    case FldType::Text: {
        auto* texts = dynamic_cast<FormTextField*>(m_Field);
        if (!Util::Ops::Verify(texts, "pTextField != NULL"))
            return false;
        texts->AddTextField(m_PrtResInfo, m_Text);
        return true;
    }
    case FldType::Image: {
        auto* images = dynamic_cast<FormImageField*>(m_Field);
        if (!Util::Ops::Verify(images, "pImageField != NULL"))
            return false;
        images->AddImageField(m_PrtResInfo, m_Text);
        return true;
    }
    }
    return false;
}

bool FldCtrl::RemoveField()
{
    // The field has never heard of a new entry, so there is nothing to take away and that counts
    // as success.
    if (m_FldIndex == kNewEntry)
        return true;
    if (IsLabel())
        m_Field->RemoveLabelField(m_FldIndex);
    else
        m_Field->RemoveDataField(m_FldIndex);
    return true;
}

void FldCtrl::Draw(DeviceContext& page, const RECT& update) const
{
    if (!Overlaps(WithFarEdges(Rect()), update))
        return;
    DrawOutline(page, m_PrtResInfo.GetBorder());

    CF_FIELD record;
    m_PrtResInfo.SaveCFFAttributes(record);
    // Changed in the record alone, so the attributes that will be saved keep their own data type.
    if (m_FldType == FldType::Text)
        record.dataType = CF_DATA_TYPE::Label;
    const bool showsSample = m_FldType == FldType::Data && !IsLogo();
    GfxDrawField(m_Owner->GetJobNo(), record, showsSample ? m_Field->GetSampleText() : m_Text);
}

bool FldCtrl::OnDblClick()
{
    if (!Util::Ops::Verify(IsSelected(), "IsSelected()") || !HasProperties())
        return false;
    bool changed = false;
    const CtrlProp dialog(*m_Owner, *this, changed);
    return changed;
}

void FldCtrl::CtrlToData()
{
    if (Util::Ops::Verify(m_Owner != nullptr, "m_Owner != NULL"))
        m_PrtResInfo.SetRect(Coord::ToUnits(Rect()));
}

// Run whenever the scale changes or the page units are set, as the pixels follow from the units.
void FldCtrl::DataToCtrl()
{
    if (Util::Ops::Verify(m_Owner != nullptr, "m_Owner != NULL"))
        SetRect(Coord::ToPixels(m_PrtResInfo.GetRect()));
}

void FldCtrl::SetEntryRect(const D_RECT& rect)
{
    // The units are stored as given and the pixels derived from them. The other way round, the
    // place would be rounded to whole pixels.
    m_PrtResInfo.SetRect(rect);
    DataToCtrl();
    SyncTracker();
}

// Needs m_Owner for the font table, so the control must have been created.
void FldCtrl::SetPrintResInfo(const CPrintResInfo& attributes)
{
    m_PrtResInfo = attributes;
    m_Font = FontUse(m_Owner->GetFontMgr(), attributes.GetFontRef());
}

void FldCtrl::SetupFontRef()
{
    if (m_PrtResInfo.HasFont())
        return;
    CFormStyle& style = m_Owner->GetFormStyle();
    FontManager* fonts = m_Owner->GetFontMgr();
    // Adding the font already counted one use. Adopt takes that one over, where the ordinary
    // constructor would count a second that nobody gives back.
    m_Font = FontUse::Adopt(fonts, AddPrinterFont(*fonts, style.GetPrinterType(), style.GetPrinterKind(),
                                                  m_PrtResInfo.GetFontPrinterIndex(), true));
    m_PrtResInfo.SetFontRef(m_Font.Index());
    Util::Ops::Verify(m_PrtResInfo.HasFont(), "m_PrtResInfo.GetFontRef() != FONTMGR_NIL");
}

void FldCtrl::CopyStyle()
{
    m_Owner->DoCopyStyle(*this);
}

bool FldCtrl::RefersToField(STYLE_FIELDS id) const
{
    return m_Field->GetID() == id;
}

bool FldCtrl::HasProperties() const
{
    return m_PropPages.text || m_PropPages.border || m_PropPages.background || m_PropPages.image;
}

Util::TString FldCtrl::Describe() const
{
    switch (m_FldType) {
    case FldType::Data:
        return LoadDesignerText(DesignerText::DataFieldFor) + m_Field->GetLayoutDesignerStr();
    case FldType::Label:
        return LoadDesignerText(DesignerText::LabelFieldFor) + m_Field->GetLayoutDesignerStr();
    case FldType::Text:
        return LoadDesignerText(DesignerText::Text);
    case FldType::Image:
        return LoadDesignerText(DesignerText::Image);
    }
    return {};
}
