// The controls that only show something.
#pragma once

#include "windows/control.h"

class QLabel;

/// A plain text, a rich text or a picture.
class LabelControl : public FormObjTag
{
public:
    LabelControl(FormMgrTag& form, const ItemDescription& item, Binding binding);

    void SetColor(const GlueColorTag& color) override;
    void SetPicture(int id) override;

private:
    void ShowTitle() override;
    void Place() override;
    QWidget* NextTabStop() const;

    QLabel& m_Label;
};

/// A titled frame around other controls, or a rule.
class FrameControl : public FormObjTag
{
public:
    using FormObjTag::FormObjTag;

    void PaintOn(QPainter& painter) const override;

private:
    void ShowTitle() override { Place(); }
};
