// The tab pages of the properties dialog.
#include "designer/ctrl_properties.h"

#include "core/form_style.h"
#include "core/screen_colors.h"
#include "core/style_registry.h"
#include "customize/pictures.h"
#include "designer/form_editor.h"
#include "host/windows/choosers.h"
#include "host/windows/form_manager.h"
#include "host/windows/palette.h"
#include "host/windows/tabs.h"

using namespace PropertiesControl;

namespace {

// Two mebibytes, or 2,097,152 bytes: from this size on, RefreshImageLabels shows the note about
// large pictures.
constexpr std::uintmax_t kLargePicture = 0x200000;
constexpr double kBytesPerKilobyte = 1024;

/// The choices of the border page, in the order of their controls.
constexpr CF_BORDER kSides[] = {FieldBorder::kLeft, FieldBorder::kRight, FieldBorder::kTop, FieldBorder::kBottom};
// The 0 stands for a border word with none of the corner bits set, and so needs a button of its
// own.
constexpr CF_BORDER kCorners[] = {0, FieldBorder::kSmallCorners, FieldBorder::kMediumCorners,
                                  FieldBorder::kLargeCorners};
// The order counts twice: for the radio buttons, and for the rows that DrawBorderSamples paints
// beside them.
constexpr CF_BORDER kPatterns[] = {0, FieldBorder::kDotted, FieldBorder::kDashed, FieldBorder::kDouble};
// Here 0 comes second, so a border without thickness bits belongs to the second button. The
// samples grow by a pixel per row, which fits only while the entries run from thin to thick.
constexpr CF_BORDER kThicknesses[] = {FieldBorder::kThin, 0, FieldBorder::kTwoPoints, FieldBorder::kThreePoints};

/// Some bits of a border, for radio buttons that stand for their values.
ValueSource BitsOf(CF_BORDER& border, CF_BORDER mask)
{
    // Both functions hold a reference to the border, so it must outlive the binding; here it is a
    // member of the dialog.
    return {[&border, mask] { return ControlValue(static_cast<long long>(border & mask)); },
            [&border, mask](const ControlValue& value) {
                // Clears the masked bits before setting the new ones, which leaves the other
                // groups as they are. With a mask of 0x0C, a border of 0x15 and a choice of 0x08
                // the result is 0x19. The choice itself is not masked, so it must lie within the
                // mask.
                border = (border & ~mask) | static_cast<CF_BORDER>(std::get<long long>(value));
                return true;
            }};
}

/// One bit of a border, for a check box.
ValueSource FlagOf(CF_BORDER& border, CF_BORDER bit)
{
    // Reduces the bit to 1 or 0, whatever its position in the word, because the check box works
    // with those two values.
    return {[&border, bit] { return ControlValue((border & bit) != 0 ? 1LL : 0LL); },
            [&border, bit](const ControlValue& value) {
                border = std::get<long long>(value) != 0 ? border | bit : border & ~bit;
                return true;
            }};
}

template <typename Choice>
Binding RadioFor(Choice& variable, Choice value)
{
    // Buttons that share a variable form one group, each standing for its own value.
    return Bind::Radio(&variable, static_cast<long long>(value));
}

Binding PreviewPane()
{
    return Bind::Pane(std::nullopt, LightButtonFace());
}

bool BindPage(SubFormTag* subForm, int itemList, BindingList bindings)
{
    // The bindings carry no control numbers; they have to come in the order of the page's
    // controls.
    return SubFormSetOffsets(subForm, GetStyleInstance(), itemList, 0, std::move(bindings));
}

RECT PaneArea(FormMgrTag* page, short id)
{
    return FormObjGetClientRect(FormMgrGetObjHandle(page, id));
}

/// Draws a sample beside each of the four radio buttons for a pattern, or for a thickness.
void DrawBorderSamples(DeviceContext& dc, const RECT& area, std::span<const CF_BORDER> choices, bool thicknesses)
{
    constexpr int kPatternWidth = 2;
    const int count = static_cast<int>(choices.size());
    for (int row = 0; row < count; ++row) {
        // Thickness rows are 1, 2, 3 and 4 pixels wide; the patterns share one width, so that only
        // the pattern differs.
        Pen pen{.color = GlueColorToColorRef(GetZoritColor(ZoritColor::Black)),
                .width = thicknesses ? row + 1 : kPatternWidth};
        if (choices[row] == FieldBorder::kDotted)
            pen.style = PenStyle::Dotted;
        if (choices[row] == FieldBorder::kDashed)
            pen.style = PenStyle::Dashed;
        // Centres each line in its row. An area 80 high with four rows puts them 10, 30, 50 and 70
        // below the top. Multiplying before dividing keeps the rounding from adding up over the
        // rows.
        const int middle = area.top + area.Height() * (2 * row + 1) / (2 * count);
        // A double line is drawn 2 pixels above and 2 below the middle. For other choices the
        // spread is 0, and both calls draw the same line.
        const int spread = choices[row] == FieldBorder::kDouble ? pen.width : 0;
        dc.HLine(area.left, area.right, middle - spread, pen);
        dc.HLine(area.left, area.right, middle + spread, pen);
    }
}

} // namespace

// Finds the dialog through the page's data handle, marks it dirty on an edit and then calls the
// page's own handler. Handlers return true for success, which becomes 0 here, as in CtrlPropProc.
long long CtrlProp::PageProc(PageHandler handler, FormMgrTag* page, FormEvent event, short id, long long value1)
{
    auto* dialog = FormMgrGetDataHandle<CtrlProp>(page);
    if (event == FormEvent::DataChanged)
        dialog->m_Dirty = true;
    return !(dialog->*handler)(page, event, id, value1);
}

// The host wants a plain function for each page, so this and the next three only supply the member
// handler that PageProc is to call.
long long CtrlProp::TextSubFormProc(FormMgrTag* page, FormEvent event, FormObjTag*, short id, long long value1,
                                    long long)
{
    return PageProc(&CtrlProp::OnTextPage, page, event, id, value1);
}

long long CtrlProp::BorderSubFormProc(FormMgrTag* page, FormEvent event, FormObjTag*, short id, long long value1,
                                      long long)
{
    return PageProc(&CtrlProp::OnBorderPage, page, event, id, value1);
}

long long CtrlProp::BackgroundSubFormProc(FormMgrTag* page, FormEvent event, FormObjTag*, short id, long long value1,
                                          long long)
{
    return PageProc(&CtrlProp::OnBackgroundPage, page, event, id, value1);
}

long long CtrlProp::ImageSubFormProc(FormMgrTag* page, FormEvent event, FormObjTag*, short id, long long value1,
                                     long long)
{
    return PageProc(&CtrlProp::OnImagePage, page, event, id, value1);
}

long long CtrlProp::SubTabProc(SubTabTag*, SubTabMsgType message, short tabId, long long value1, long long)
{
    // The order follows the tab numbers: kBackgroundTab is 604, and 604 minus 602 gives index 2. A
    // new or moved tab has to change both together.
    constexpr FormMgrProc kPageProcs[] = {TextSubFormProc, BorderSubFormProc, BackgroundSubFormProc, ImageSubFormProc};
    // For this message value1 carries the address at which the page's procedure is to be stored.
    // The range check keeps other tab numbers from indexing past the table.
    if (message == SubTabMsgType::GetPageProc && tabId >= kTextTab && tabId <= kImageTab)
        *FormValueAs<FormMgrProc>(value1) = kPageProcs[tabId - kTextTab];
    return 0;
}

void CtrlProp::PickColor(FormMgrTag* page, short button, GlueColorTag& color)
{
    if (!ChooseZoritColor(FormMgrGetWindow(page), color))
        return;
    // Set by hand, as PageProc sets it only for a DataChanged event and this change comes from a
    // click.
    m_Dirty = true;
    FormObjSetColor(FormMgrGetObjHandle(page, button), color);
}

bool CtrlProp::OnTextPage(FormMgrTag* page, FormEvent event, short id, long long value1)
{
    if (event == FormEvent::BindPage)
        return BindTextPage(page, FormValueAs<SubFormTag>(value1));
    // A change of justification decides which of the two refining check boxes may be used, so
    // every edit refreshes them.
    if (event == FormEvent::DataChanged)
        RefreshTextControls(page);
    if (event == FormEvent::Click && (id == kFont || id == kFontColor))
        OnTextTabButtonClick(page, id);
    return true;
}

bool CtrlProp::BindTextPage(FormMgrTag* page, SubFormTag* subForm)
{
    // The first three buttons share m_Horizontal and the last three m_Vertical, with the refining
    // flags between them.
    if (!BindPage(subForm, DesignerWindow::kTextPage,
                  {RadioFor(m_Horizontal, HJUST::Left), RadioFor(m_Horizontal, HJUST::Right),
                   RadioFor(m_Horizontal, HJUST::Center), Bind::Check(&m_Indent), Bind::Check(&m_AlignDecimals),
                   RadioFor(m_Vertical, VJUST::Top), RadioFor(m_Vertical, VJUST::Bottom),
                   RadioFor(m_Vertical, VJUST::Center)}))
        return false;

    const FormField& field = m_Ctrl.GetField();
    // Aligning at the decimal point is offered only for data fields that hold money or a quantity;
    // for other fields the check box is hidden.
    const bool showsNumber =
        field.GetDataType() == CF_DATA_TYPE::Money || field.GetDataType() == CF_DATA_TYPE::Quantity;
    FormMgrShowObj(page, kAlignDecimals, m_Ctrl.GetFldType() == BaseCtrl::FldType::Data && showsNumber);
    // A link has to look like one.
    for (const short button : {kFont, kFontColor})
        FormMgrEnableObj(page, button, field.GetID() != FOOTERURL);
    // Runs once the page is bound, so that the colour and the enabled state match the loaded
    // values from the start.
    RefreshTextControls(page);
    return true;
}

void CtrlProp::RefreshTextControls(FormMgrTag* page)
{
    // While no font is held, the button shows the colour of a default font record.
    VTFontTAG font;
    if (m_Font.Holds())
        m_Editor.GetFontMgr()->GetFontInfo(m_Font.Index(), font);
    FormObjSetColor(FormMgrGetObjHandle(page, kFontColor), font.color);

    const auto offerOnlyWith = [&](HJUST justification, short check, bool& flag) {
        // The flag goes before the refresh, so that the box shows the new state. Switching from
        // Left to Right clears m_Indent and disables its box; going back to Left enables the box
        // but does not set it again.
        flag = flag && m_Horizontal == justification;
        FormMgrEnableObj(page, check, m_Horizontal == justification);
        FormMgrRefreshObj(page, check);
    };
    offerOnlyWith(HJUST::Left, kIndent, m_Indent);
    offerOnlyWith(HJUST::Right, kAlignDecimals, m_AlignDecimals);
}

void CtrlProp::OnTextTabButtonClick(FormMgrTag* page, short id)
{
    const CFormStyle& style = m_Editor.GetFormStyle();
    FontManager* fonts = m_Editor.GetFontMgr();
    // Works on a copy, so a cancelled choice leaves m_Font as it was, and with it the font that
    // StoreIntoCtrl would write.
    FontUse current = m_Font;
    // Without a font of its own the control starts from the printer font that its attributes name,
    // so the chooser has something to begin with.
    if (!current.Holds()) {
        current = FontUse::Adopt(fonts, AddPrinterFont(*fonts, style.GetPrinterType(), style.GetPrinterKind(),
                                                       m_Ctrl.GetPrintResInfo()->GetFontPrinterIndex(),
                                                       style.GetUseStockFonts()));
    }

    VTFontTAG font;
    // The font button opens the full chooser. The colour button changes only the colour in the
    // current font's record, and therefore needs a font whose record can be read.
    const bool chosen = id == kFont
                            ? fonts->ChooseFont(current.Index(), font, style.GetPrinterType(), style.GetPrinterKind())
                            : current.Holds() && fonts->GetFontInfo(current.Index(), font) &&
                                  ChooseZoritColor(FormMgrGetWindow(page), font.color);
    if (!chosen)
        return;
    // A changed font is added as another entry and m_Font moves to it; the entry that was current
    // is not edited in place. The printer's index for it is registered only when the dialog stores
    // its values.
    m_Font = FontUse::Adopt(fonts, fonts->AddFont(font));
    m_Dirty = true;
    RefreshTextControls(page);
}

bool CtrlProp::OnBorderPage(FormMgrTag* page, FormEvent event, short id, long long value1)
{
    if (event == FormEvent::BindPage)
        return BindBorderPage(page, FormValueAs<SubFormTag>(value1));
    if (event == FormEvent::Click && id == kBorderColor)
        OnBorderTabButtonClick(page);
    // The page has two panes, and the id tells which one is to be painted.
    if (event == FormEvent::DrawPane)
        OnBorderEnhanceBkgnd(page, id, *FormValueAs<GDrawDevice>(value1));
    return true;
}

void CtrlProp::OnBorderEnhanceBkgnd(FormMgrTag* page, short id, GDrawDevice& device)
{
    // Any pane but the thickness one gets the pattern samples.
    const bool thicknesses = id == kThicknessPreview;
    DrawBorderSamples(device, PaneArea(page, id), thicknesses ? kThicknesses : kPatterns, thicknesses);
}

bool CtrlProp::BindBorderPage(FormMgrTag* page, SubFormTag* subForm)
{
    BindingList bindings;
    const auto addRadios = [&](std::span<const CF_BORDER> choices, CF_BORDER mask) {
        for (const CF_BORDER choice : choices)
            bindings.push_back(Bind::Radio(BitsOf(m_Border, mask), choice));
    };
    // From here on the order of the calls is the order of the controls: sides, corners, patterns
    // and their pane, thicknesses and their pane. Moving one would tie the controls after it to
    // the wrong bits.
    for (const CF_BORDER side : kSides)
        bindings.push_back(Bind::Check(FlagOf(m_Border, side)));
    addRadios(kCorners, FieldBorder::kCornersMask);
    addRadios(kPatterns, FieldBorder::kPatternMask);
    bindings.push_back(PreviewPane());
    addRadios(kThicknesses, FieldBorder::kThicknessMask);
    bindings.push_back(PreviewPane());
    if (!BindPage(subForm, DesignerWindow::kBorderPage, std::move(bindings)))
        return false;
    // The colour is no binding, so it has to be put on the button separately.
    FormObjSetColor(FormMgrGetObjHandle(page, kBorderColor), m_BorderColor);
    return true;
}

bool CtrlProp::OnBackgroundPage(FormMgrTag* page, FormEvent event, short id, long long value1)
{
    // A page that could not be bound is left before its controls are touched.
    if (event == FormEvent::BindPage &&
        !BindPage(FormValueAs<SubFormTag>(value1), DesignerWindow::kBackgroundPage, {Bind::Check(&m_Fill)}))
        return false;
    if (event == FormEvent::BindPage || event == FormEvent::DataChanged)
        RefreshBackgroundButton(page);
    if (event == FormEvent::Click && id == kFillColor)
        OnBackgroundTabButtonClick(page);
    return true;
}

void CtrlProp::RefreshBackgroundButton(FormMgrTag* page) const
{
    // The colour stays on the button while the fill is off, and is stored with the control even
    // then, so switching the fill on again brings it back.
    FormObjSetColor(FormMgrGetObjHandle(page, kFillColor), m_FillColor);
    for (const short id : {kFillColorLabel, kFillColor})
        FormMgrEnableObj(page, id, m_Fill);
}

bool CtrlProp::OnImagePage(FormMgrTag* page, FormEvent event, short id, long long value1)
{
    if (event == FormEvent::BindPage) {
        if (!BindPage(FormValueAs<SubFormTag>(value1), DesignerWindow::kImagePage, {PreviewPane()}))
            return false;
        // The labels are filled here for the picture that OnCreate loaded, and again after each
        // new choice.
        RefreshImageLabels(page);
    }
    if (event == FormEvent::Click && id == kBrowse)
        OnImageTabButtonClick(page);
    if (event == FormEvent::DrawPane)
        OnImageEnhanceBkgnd(page, id, *FormValueAs<GDrawDevice>(value1));
    return true;
}

void CtrlProp::OnImageTabButtonClick(FormMgrTag* page)
{
    if (!ChooseImage(FormMgrGetWindow(page)))
        return;
    // The old picture and its size go first, because a failing LoadImage returns before it sets
    // the size.
    m_pImage.reset();
    m_ImageBytes = 0;
    // The result is not needed: after a failure there is no picture, and the labels below are
    // hidden.
    LoadImage();
    RefreshImageLabels(page);
    // Causes the pane to be painted anew; otherwise the former picture would stay in view.
    FormMgrInvalObj(page, kImagePreview);
}

void CtrlProp::OnImageEnhanceBkgnd(FormMgrTag* page, short id, GDrawDevice& device) const
{
    if (m_pImage)
        DrawPictureFitted(&device, *m_pImage, PaneArea(page, id));
}

void CtrlProp::RefreshImageLabels(FormMgrTag* page) const
{
    // A file of 3,145,728 bytes counts as 3072 kilobytes.
    const Util::TString kilobytes = Money2Str(Double2Bal(static_cast<double>(m_ImageBytes) / kBytesPerKilobyte, 2));
    FormMgrSetObjTitle(page, kImageName, m_Text);
    FormMgrSetObjTitle(page, kImageSize, LoadPictureText(PictureText::FileSize, {kilobytes}));
    FormMgrSetObjTitle(page, kImageNote,
                       LoadPictureText(PictureText::TooLarge) + LoadPictureText(PictureText::TooLargeAdvice));
    FormMgrShowObj(page, kImageName, m_pImage != nullptr);
    FormMgrShowObj(page, kImageSize, m_pImage != nullptr);
    // A picture of unreadable size has 0 bytes here and so gets no note.
    FormMgrShowObj(page, kImageNote, m_pImage && m_ImageBytes >= kLargePicture);
}
