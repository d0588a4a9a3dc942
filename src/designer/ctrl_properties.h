#pragma once

#include "designer/field_ctrl.h"
#include "host/graphics/image.h"
#include "host/windows/form_events.h"

namespace PropertiesControl {
constexpr short kTabs = 601;
constexpr short kTextTab = 602;
constexpr short kBorderTab = 603;
constexpr short kBackgroundTab = 604;
constexpr short kImageTab = 605;
constexpr short kDescription = 606;
constexpr short kLabelEdit = 607;
constexpr short kTextEdit = 608;

constexpr short kIndent = 704;
constexpr short kAlignDecimals = 705;
constexpr short kFont = 709;
constexpr short kFontColor = 710;

constexpr short kPatternPreview = 813;
constexpr short kThicknessPreview = 818;
constexpr short kBorderColor = 820;

constexpr short kFillColorLabel = 902;
constexpr short kFillColor = 903;

constexpr short kImagePreview = 991;
constexpr short kImageName = 992;
constexpr short kImageSize = 993;
constexpr short kImageNote = 994;
constexpr short kBrowse = 995;
} // namespace PropertiesControl

/// The "Properties" dialog of one field control: its text, justification, font, border and fill, or its picture.
class CtrlProp
{
public:
    /// Runs the dialog; `changed` tells whether OK changed the control, as one action of the history.
    CtrlProp(CFormEditor& editor, FldCtrl& ctrl, bool& changed);
    CtrlProp(const CtrlProp&) = delete;
    CtrlProp& operator=(const CtrlProp&) = delete;
    virtual ~CtrlProp() = default;

    /// Whether anything was edited.
    bool IsDirty() const { return m_Dirty; }
    /// Copies the control into what the dialog shows (`load`), or that into the control; always true.
    bool SyncData(bool load);

private:
    /// What a page does about an event.
    using PageHandler = bool (CtrlProp::*)(FormMgrTag* page, FormEvent event, short id, long long value1);

    void LoadFromCtrl();
    void StoreIntoCtrl();

    static long long CtrlPropProc(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                                  long long value2);
    bool OnCreate(FormWinTag* window);
    /// A click on a button of the window itself, which needs nothing beyond what the button does.
    ClickResult OnButtonClick(short /*id*/) const { return ClickResult::Default; }
    void SetFldDesc(FormWinTag* window) const;
    bool ChooseImage(HWND owner);
    bool LoadImage();

    static long long SubTabProc(SubTabTag* tabs, SubTabMsgType message, short tabId, long long value1,
                                long long value2);
    static long long TextSubFormProc(FormMgrTag* page, FormEvent event, FormObjTag* object, short id, long long value1,
                                     long long value2);
    static long long BorderSubFormProc(FormMgrTag* page, FormEvent event, FormObjTag* object, short id,
                                       long long value1, long long value2);
    static long long BackgroundSubFormProc(FormMgrTag* page, FormEvent event, FormObjTag* object, short id,
                                           long long value1, long long value2);
    static long long ImageSubFormProc(FormMgrTag* page, FormEvent event, FormObjTag* object, short id, long long value1,
                                      long long value2);
    /// What the pages' procedures share: an edit makes the dialog dirty.
    static long long PageProc(PageHandler handler, FormMgrTag* page, FormEvent event, short id, long long value1);
    bool OnTextPage(FormMgrTag* page, FormEvent event, short id, long long value1);
    bool OnBorderPage(FormMgrTag* page, FormEvent event, short id, long long value1);
    bool OnBackgroundPage(FormMgrTag* page, FormEvent event, short id, long long value1);
    bool OnImagePage(FormMgrTag* page, FormEvent event, short id, long long value1);

    bool BindTextPage(FormMgrTag* page, SubFormTag* subForm);
    bool BindBorderPage(FormMgrTag* page, SubFormTag* subForm);
    void OnTextTabButtonClick(FormMgrTag* page, short id);
    void OnBorderTabButtonClick(FormMgrTag* page) { PickColor(page, PropertiesControl::kBorderColor, m_BorderColor); }
    void OnBackgroundTabButtonClick(FormMgrTag* page) { PickColor(page, PropertiesControl::kFillColor, m_FillColor); }
    void OnImageTabButtonClick(FormMgrTag* page);
    /// Paints the samples of the patterns or of the thicknesses.
    static void OnBorderEnhanceBkgnd(FormMgrTag* page, short id, GDrawDevice& device);
    /// Paints the picture, if there is one.
    void OnImageEnhanceBkgnd(FormMgrTag* page, short id, GDrawDevice& device) const;
    void PickColor(FormMgrTag* page, short button, GlueColorTag& color);
    void RefreshTextControls(FormMgrTag* page);
    void RefreshBackgroundButton(FormMgrTag* page) const;
    void RefreshImageLabels(FormMgrTag* page) const;

    CFormEditor& m_Editor;
    FldCtrl& m_Ctrl;
    bool m_Dirty = false;

    /// The label, the free text, or the picture's file name.
    Util::TString m_Text;
    /// Left, right or centre; the two flags refine the first two.
    HJUST m_Horizontal = HJUST::Left;
    bool m_Indent = false;
    bool m_AlignDecimals = false;
    VJUST m_Vertical = VJUST::Top;
    FontUse m_Font;

    CF_BORDER m_Border = FieldBorder::kNone;
    GlueColorTag m_BorderColor;
    bool m_Fill = false;
    GlueColorTag m_FillColor;

    std::unique_ptr<Image> m_pImage;
    std::uintmax_t m_ImageBytes = 0;
};
