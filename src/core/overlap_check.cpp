#include "core/form_style.h"

#include "host/base/messages.h"
#include "host/base/resources.h"
#include "host/graphics/region.h"

namespace {

constexpr int kOverlapMessage = 15069;
constexpr int kUseDefaultLayoutAnswer = 3;
constexpr int kQuestionList = 2001;
constexpr int kDiscardLayoutTitle = 1;
constexpr int kDiscardLayoutQuestion = 1650;

/// Where the field prints, in hundredths of an inch: fields that overlap by less merely touch.
Region AreaOf(const FormField& field)
{
    constexpr std::int32_t kUnitsPerHundredth = kUnitsPerInch / 100;
    Region area;
    for (const EntrySide side : kEntrySides) {
        for (int index = 0; field.Uses(side) && index < field.GetNumberOfEntries(side); ++index) {
            const D_RECT rect = field.GetRes(side, index).GetRect();
            area |= RECT{rect.left / kUnitsPerHundredth, rect.top / kUnitsPerHundredth, rect.right / kUnitsPerHundredth,
                         rect.bottom / kUnitsPerHundredth};
        }
    }
    return area;
}

/// Whether a field that is laid out automatically prints over one that the user placed. Stamps are meant to.
bool MovableOverlapsLocked(const FormFieldManager& fields)
{
    Region locked;
    Region movable;
    for (const FormField* field : fields.GetFields())
        if (field->GetIsPrinted() && !dynamic_cast<const FormFixedArtField*>(field))
            (field->GetLockedState() ? locked : movable) |= AreaOf(*field);
    return !(locked & movable).IsEmpty();
}

bool UserWantsDefaultLayout()
{
    return VTActionMessageO(kOverlapMessage) == kUseDefaultLayoutAnswer &&
           YesNoMsgO(HostString(kQuestionList, kDiscardLayoutTitle), HostString(kQuestionList, kDiscardLayoutQuestion));
}

} // namespace

bool CFormStyle::ValidateOverlapFlds(const StyleEditTag& edit)
{
    SetStyleData(edit);
    SetAttributesDefaults(false);
    if (!MovableOverlapsLocked(m_FieldMgr) || IsLumastepForm() || !UserWantsDefaultLayout())
        return false;

    PlaceAllFieldsAnew();
    m_HasBeenToLayoutEditor = false;
    m_Changed = true;
    return true;
}

void CFormStyle::PlaceAllFieldsAnew()
{
    m_FieldMgr.SetFieldsLockedState(false, WhichFieldsType::Printed);
    for (FormField* field : m_FieldMgr.GetFields()) {
        if (!field->GetIsPrinted())
            continue;
        const D_RECT before = field->GetDataRes(0).GetRect().Normalized();
        const bool isLogo = field->GetID() == GetLogoFieldID();

        // Switching a field off and on gives it fresh entries. One without a Print box was added by the user.
        field->SetIsPrinted(false);
        field->SetIsPrinted(isLogo || field->GetSetupPrintID() != SCREEN_FIELD_NOTUSED);
        // The logo's fresh entry is placed by the layout, which keeps the entry's size: give it the logo's own.
        if (isLogo)
            field->ChangeEntry(EntrySide::Data, 0, [&](CPrintResInfo& entry) {
                entry.SetRect(RectAt(entry.GetRect().TopLeft(), {before.Width(), before.Height()}));
            });
    }
    SetAttributesDefaults(true);
}
