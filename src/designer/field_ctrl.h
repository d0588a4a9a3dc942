#pragma once

#include "core/fields/print_res_info.h"
#include "designer/base_ctrl.h"
#include "designer/font_use.h"
#include "designer/layers.h"

class FormField;

/// One print entry of a field. It works on a copy, and the field hears of nothing before UpdateChanges or RemoveField.
class FldCtrl final : public BaseCtrl
{
public:
    /// The pages of the properties dialog that apply.
    struct PropPages
    {
        bool text = false;
        bool border = false;
        bool background = false;
        bool image = false;
    };

    /// The index of an entry that so far exists only in the designer.
    static constexpr int kNewEntry = -1;

    /// A control for an entry that the field has.
    FldCtrl(FormField& field, FldType type, int index);
    /// A control for a new entry.
    FldCtrl(FormField& field, FldType type, const CPrintResInfo& attributes, const Util::TString& text);
    FldCtrl(const FldCtrl&) = default;

    std::unique_ptr<BaseCtrl> Clone() override;
    void Assign(const BaseCtrl& other) override;
    void Create(CFormEditor& editor) override;
    bool UpdateChanges() override;
    bool RemoveField() override;
    void Draw(DeviceContext& page, const RECT& update) const override;
    bool OnDblClick() override;
    void CtrlToData() override;
    void DataToCtrl() override;
    bool RefersToField(STYLE_FIELDS id) const override;
    bool HasProperties() const override;
    bool CanDuplicate() const override { return true; }
    bool CanRemove() const override { return true; }
    bool CanMoveForward() const override { return m_PrtResInfo.GetLayer() != Layer::kFront; }
    bool CanMoveBackward() const override { return m_PrtResInfo.GetLayer() != Layer::kBack; }
    bool CanCopyStyle() const override { return m_FldType != FldType::Image; }
    void CopyStyle() override;
    const CPrintResInfo* GetPrintResInfo() const override { return &m_PrtResInfo; }

    /// Replaces the attributes; the use of a font moves along.
    void SetPrintResInfo(const CPrintResInfo& attributes);
    /// Takes a place in page units, and the pixels that follow from it.
    void SetEntryRect(const D_RECT& rect);
    D_RECT GetEntryRect() const { return m_PrtResInfo.GetRect(); }
    /// Gives an entry that has no font of its own the stock font that it prints with.
    void SetupFontRef();

    FormField& GetField() const { return *m_Field; }
    FldType GetFldType() const { return m_FldType; }
    bool IsLabel() const { return m_FldType == FldType::Label; }
    /// The entry's index on its side of the field when the designer opened, or kNewEntry.
    int GetFldIndex() const { return m_FldIndex; }
    const PropPages& GetPropPages() const { return m_PropPages; }
    /// The label's title, the free text, or the file name of the picture or logo.
    const Util::TString& GetText() const { return m_Text; }
    void SetText(const Util::TString& text) { m_Text = text; }

private:
    /// The attributes of the entry of the field that a control of that kind and index stands for.
    static CPrintResInfo GetFormFieldPrintResInfo(const FormField& field, FldType type, int index);
    Util::TString Describe() const override;
    bool IsLogo() const;
    void SetUpForType();
    bool AddEntry();

    FormField* m_Field;
    FldType m_FldType;
    int m_FldIndex;
    CPrintResInfo m_PrtResInfo;
    FontUse m_Font;
    Util::TString m_Text;
    PropPages m_PropPages;
};
