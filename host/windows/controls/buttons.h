// The controls that are clicked.
#pragma once

#include "windows/control.h"

class QAbstractButton;

/// A push, tool, menu or colour button, or a link.
class ButtonControl : public FormObjTag
{
public:
    ButtonControl(FormMgrTag& form, const ItemDescription& item, Binding binding);

    void SetColor(const GlueColorTag& color) override;
    void SetPicture(int id) override;

private:
    QAbstractButton& MakeButton();
    void ShowTitle() override;
    void OnClicked();
    void FollowLink();

    QAbstractButton& m_Button;
};

/// A check box or radio button.
class ToggleControl : public FormObjTag
{
public:
    ToggleControl(FormMgrTag& form, const ItemDescription& item, Binding binding);

    void Load() override;

private:
    QAbstractButton& MakeButton();
    void JoinRun();
    void ShowTitle() override;
    void OnClicked(bool checked);

    QAbstractButton& m_Button;
    /// What a radio button stands for.
    long long m_Value = 0;
};
