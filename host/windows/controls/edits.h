// The controls that are typed into. They store their text when they are left.
#pragma once

#include "windows/control.h"

class QLineEdit;
class QPlainTextEdit;

/// An edit of one line.
class EditControl : public FormObjTag
{
public:
    EditControl(FormMgrTag& form, const ItemDescription& item, Binding binding);

    void Load() override;
    bool CommitTyping() override;

private:
    QLineEdit& m_Edit;
    bool m_Typed = false;
};

/// An edit of several lines.
class TextAreaControl : public FormObjTag
{
public:
    TextAreaControl(FormMgrTag& form, const ItemDescription& item, Binding binding);

    void Load() override;
    bool CommitTyping() override;

private:
    void OnTextChanged();

    QPlainTextEdit& m_Edit;
    qsizetype m_MaxLength = 0;
    bool m_Typed = false;
    bool m_Loading = false;
};
