/*
 * Runs the properties dialog of one control on a working copy of its values. The constructor loads
 * the copy, opens the window with the edit controls bound to it, and writes it back after an OK
 * that follows an edit. Until then the control itself stays as it was, so cancelling needs no
 * undoing. The window procedure passes events to the dialog object, which picks the tabs that
 * apply and loads the picture of an image control.
 */
#include "designer/ctrl_properties.h"

#include "core/form_style.h"
#include "core/style_registry.h"
#include "customize/pictures.h"
#include "designer/form_editor.h"
#include "host/base/files.h"
#include "host/base/messages.h"
#include "host/company/external_files.h"
#include "host/windows/form_manager.h"
#include "host/windows/form_window.h"
#include "host/windows/tabs.h"

#include <limits>

using namespace PropertiesControl;

namespace {

using FldType = BaseCtrl::FldType;

/// The rectangle cut down to the picture at its natural size, or at the largest size that fits.
D_RECT FittedTo(const Image& image, const D_RECT& rect)
{
    // Pixels divided by pixels per inch give inches, so 300 pixels at 100 per inch make three
    // inches, whatever the zoom.
    const double naturalWidth = image.Width() / image.HorizontalResolution() * kUnitsPerInch;
    const double naturalHeight = image.Height() / image.VerticalResolution() * kUnitsPerInch;
    // A file may claim a resolution at which it measures miles.
    const double reduction =
        std::max(std::max(naturalWidth, naturalHeight) / std::numeric_limits<std::int32_t>::max() * 2, 1.0);
    // The reduction brings the longer side down to at most half the largest 32-bit integer, so
    // that these casts cannot overflow. It is 1 for ordinary pictures, and using it for both sides
    // keeps the proportions.
    const int width = static_cast<int>(naturalWidth / reduction);
    const int height = static_cast<int>(naturalHeight / reduction);
    // A side that comes out as zero would be a divisor below, so such a picture takes the whole
    // rectangle.
    if (width <= 0 || height <= 0)
        return rect;
    // Neither ratio exceeds 1, so a picture is never enlarged. A natural size of 400 by 200 in a
    // rectangle of 100 by 100 gives ratios of 0.25 and 0.5; the smaller wins, and the result is
    // 100 by 50 at the same top left corner.
    const double scale = std::min(static_cast<double>(std::min(width, rect.Width())) / width,
                                  static_cast<double>(std::min(height, rect.Height())) / height);
    return {rect.left, rect.top, rect.left + static_cast<int>(width * scale),
            rect.top + static_cast<int>(height * scale)};
}

/// The parts of a border word that the dialog edits; the word is made of them alone.
constexpr CF_BORDER kEditedBorder =
    FieldBorder::kAllSides | FieldBorder::kCornersMask | FieldBorder::kThicknessMask | FieldBorder::kPatternMask;

} // namespace

CtrlProp::CtrlProp(CFormEditor& editor, FldCtrl& ctrl, bool& changed) : m_Editor(editor), m_Ctrl(ctrl)
{
    // The bindings below point at these members, so they are filled before the window opens.
    SyncData(true);
    const short result =
        FormWinMultiPosCreate({.module = GetStyleInstance(),
                               .itemList = DesignerWindow::kProperties,
                               .proc = CtrlPropProc,
                               .data = this,
                               .parent = editor.GetWindow(),
                               .bindings = {Bind::Title(&m_Text), Bind::LongText(&m_Text), Bind::Tabs(SubTabProc)}});
    // OK without an edit leaves both the control and the history alone.
    changed = result == FormButton::kOk && m_Dirty;
    if (!changed)
        return;
    editor.Record(UA_STYLE, [&] {
        // Taken before the values are stored, because a new picture can resize the control and
        // NotifyChange needs the former rectangle as well.
        const RECT old = ctrl.Rect();
        SyncData(false);
        ctrl.DataToCtrl();
        editor.NotifyChange(old, ctrl);
    });
}

bool CtrlProp::SyncData(bool load)
{
    if (load)
        LoadFromCtrl();
    else
        StoreIntoCtrl();
    return true;
}

void CtrlProp::LoadFromCtrl()
{
    const CPrintResInfo& attributes = *m_Ctrl.GetPrintResInfo();
    m_Text = m_Ctrl.GetText();
    m_Indent = attributes.GetHJust() == HJUST::Indent;
    m_AlignDecimals = attributes.GetHJust() == HJUST::Decimal;
    // Indent and Decimal are not choices of their own in the dialog: Indent shows as Left with its
    // flag set, Decimal as Right with its flag set. StoreIntoCtrl joins each pair again.
    m_Horizontal = m_Indent ? HJUST::Left : attributes.GetHJust();
    if (m_AlignDecimals)
        m_Horizontal = HJUST::Right;
    m_Vertical = attributes.GetVJust();
    m_Font = FontUse(m_Editor.GetFontMgr(), attributes.GetFontRef());
    m_Border = attributes.GetBorder();
    m_BorderColor = attributes.GetBorderColor();
    m_Fill = attributes.GetFillBackground();
    m_FillColor = attributes.GetFillColor();
}

void CtrlProp::StoreIntoCtrl()
{
    // Starts from the control's own attributes, so that those the dialog does not edit survive.
    CPrintResInfo attributes = *m_Ctrl.GetPrintResInfo();
    attributes.SetHJust(m_Horizontal);
    if (m_Horizontal == HJUST::Left && m_Indent)
        attributes.SetHJust(HJUST::Indent);
    if (m_Horizontal == HJUST::Right && m_AlignDecimals)
        attributes.SetHJust(HJUST::Decimal);
    attributes.SetVJust(m_Vertical);
    // A control for which no font is held keeps the font reference it had.
    if (m_Font.Holds()) {
        attributes.SetFontRef(m_Font.Index());
        attributes.SetFontPrinterIndex(
            m_Editor.GetFontMgr()->RegisterSingleFont(m_Font.Index(), m_Editor.GetFormStyle().GetPrinterType()));
    }
    attributes.SetBorder(m_Border & kEditedBorder);
    attributes.SetBorderColor(m_BorderColor);
    attributes.SetFillBackground(m_Fill);
    attributes.SetFillColor(m_FillColor);
    m_Ctrl.SetPrintResInfo(attributes);

    // Controls of other types, such as data fields, keep their text even though m_Text was loaded
    // from it.
    const FldType type = m_Ctrl.GetFldType();
    if (type == FldType::Label || type == FldType::Text) {
        m_Ctrl.SetText(m_Text);
    } else if (type == FldType::Image && !m_Text.empty() &&
               Util::Ops::Verify(m_pImage != nullptr, "m_pImage != NULL")) {
        // Only another file name refits the rectangle; with the same name the control keeps the
        // size it has. The comparison must precede SetText, after which the two names would be
        // equal.
        if (Util::CompareStrings(m_Text, m_Ctrl.GetText()) != 0)
            m_Ctrl.SetEntryRect(FittedTo(*m_pImage, attributes.GetRect()));
        m_Ctrl.SetText(m_Text);
    }
}

long long CtrlProp::CtrlPropProc(FormWinTag* window, FormEvent event, FormObjTag*, short id, long long,
                                 long long value2)
{
    auto* dialog = FormWinGetDataHandle<CtrlProp>(window);
    switch (event) {
    case FormEvent::Create:
        // The answer is inverted: 0 means that OnCreate succeeded, 1 that it failed.
        return !dialog->OnCreate(window);
    case FormEvent::Click:
        return ToAnswer(dialog->OnButtonClick(id));
    case FormEvent::DataChanged:
        dialog->m_Dirty = true;
        return 0;
    case FormEvent::IsDirty:
        return dialog->IsDirty();
    case FormEvent::QueryClose:
        return DiscardOnCloseBox(value2);
    default:
        return 0;
    }
}

bool CtrlProp::OnCreate(FormWinTag* window)
{
    const FldCtrl::PropPages& pages = m_Ctrl.GetPropPages();
    SubTabTag* tabs = FOSubTabGetSubTabHandle(FormWinGetObjHandle(window, kTabs));
    // The background tab goes with the border tab, as both depend on the same flag.
    for (const auto& [tab, applies] : {std::pair{kTextTab, pages.text}, std::pair{kBorderTab, pages.border},
                                       std::pair{kBackgroundTab, pages.border}, std::pair{kImageTab, pages.image}}) {
        if (!applies)
            FOSubTabDisableTab(tabs, tab);
    }
    SetFldDesc(window);
    if (!pages.image)
        return true;
    // An image control without a file name asks for one first. Cancelling that choice, or a file
    // that does not load, makes the creation fail.
    return (!m_Text.empty() || ChooseImage(m_Editor.GetWindow())) && LoadImage();
}

void CtrlProp::SetFldDesc(FormWinTag* window) const
{
    FormWinSetObjTitle(window, kDescription, m_Ctrl.GetDescription());
    const FldType type = m_Ctrl.GetFldType();
    FormMgrTag* form = FormWinGetMgrHandle(window);
    // Both edits work on m_Text, so at most one is shown, and for other types neither.
    FormMgrShowObj(form, kLabelEdit, type == FldType::Label);
    FormMgrShowObj(form, kTextEdit, type == FldType::Text);
}

bool CtrlProp::ChooseImage(HWND owner)
{
    // The chooser empties the name when it is cancelled.
    Util::TString name = m_Text;
    if (!CFormStyle::DoImageSelection(name, owner))
        return false;
    m_Text = name;
    m_Dirty = true;
    return true;
}

bool CtrlProp::LoadImage()
{
    const Util::TString folder = CExternalFiles::GetDirectory(ExternalDirectory::Pictures);
    const auto path = FileInFolder(folder, m_Text);
    m_pImage = path ? Image::Load(*path) : nullptr;
    if (!m_pImage) {
        VTWarnMsgO(LoadPictureText(PictureText::CannotLoad, {folder + m_Text}));
        // With an empty name StoreIntoCtrl skips the picture, so the control keeps its former one
        // even after OK.
        m_Text.clear();
        return false;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(*path, error);
    // An unreadable size counts as 0 and does not reject the picture, since the size only serves
    // the labels.
    m_ImageBytes = error ? 0 : size;
    return true;
}
