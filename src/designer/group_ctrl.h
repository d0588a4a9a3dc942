#pragma once

#include "designer/field_ctrl.h"

/// Field controls that are moved, scaled, drawn and written as one. Its rectangle lies around theirs.
class GrpCtrl : public BaseCtrl
{
public:
    GrpCtrl() = default;
    GrpCtrl(const GrpCtrl& other);

    std::unique_ptr<BaseCtrl> Clone() override;
    void Assign(const BaseCtrl& other) override;
    void Create(CFormEditor& editor) override;
    bool UpdateChanges() override;
    bool RemoveField() override;
    void Draw(DeviceContext& page, const RECT& update) const override;
    bool IsSingleCtrl() const override { return false; }
    /// Follows the zoom with the members, and makes its tracker anew.
    void ZoomParmChanged() override;
    void OffsetRect(int dx, int dy) override;
    /// Scales the members; at least one edge must stay where it is.
    void ResizeRect(const RECT& rect) override;
    void UpdateMinSize() override;
    void CtrlToData() override;
    void DataToCtrl() override;
    bool HasProperties() const override { return true; }

    /// Takes a member.
    FldCtrl* AddCtrl(std::unique_ptr<FldCtrl> ctrl);
    int GetCtrlCount() const { return static_cast<int>(m_CtrlList.size()); }
    /// The members, in the order in which they were added.
    const UList<std::unique_ptr<FldCtrl>>& GetCtrls() const { return m_CtrlList; }

protected:
    Util::TString Describe() const override { return "Grouped control"; }

private:
    /// Takes the rectangle around the members; false, leaving it, when they cover nothing.
    bool WrapMembers();

    UList<std::unique_ptr<FldCtrl>> m_CtrlList;
};
