/*
 * Shows a source's value as text in a one-line or a many-line edit and stores what the user has
 * typed. Load writes the text and clears m_Typed, the user's edits set it, and CommitTyping stores
 * the text only if the flag is set and the text differs from what the source would show now.
 */
#include "windows/controls/edits.h"

#include "host/base/scope.h"
#include "windows/control_values.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// A binding without a source shows as empty text.
QString TextToShow(const Binding& binding)
{
    return binding.source ? ToQString(FormatForEdit(binding.source.Get(), binding.format)) : QString();
}

} // namespace

EditControl::EditControl(FormMgrTag& form, const ItemDescription& item, Binding binding)
    : FormObjTag(form, item, std::move(binding)), m_Edit(MakeWidget<QLineEdit>())
{
    if (item.kind == ItemKind::Password)
        m_Edit.setEchoMode(QLineEdit::Password);
    if (item.Has(ItemFlag::Right))
        m_Edit.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    else if (item.Has(ItemFlag::Center) || GetBinding().format == EditFormat::Number)
        m_Edit.setAlignment(Qt::AlignCenter);
    m_Edit.setReadOnly(Source().IsReadOnly());
    // This signal comes only from the user's edits, so the setText in Load does not mark the text
    // as typed.
    QObject::connect(&m_Edit, &QLineEdit::textEdited, Context(), [this] { m_Typed = true; });
    CommitOnLeaving(m_Edit);
}

void EditControl::Load()
{
    m_Typed = false;
    const QString text = TextToShow(GetBinding());
    // A QLineEdit cuts text that is over its limit, so the limit is raised first where the stored
    // text is longer: a limit of 10 and a text of 14 give 14.
    if (const int limit = std::max(GetBinding().maxLength, static_cast<int>(text.size())); limit != m_Edit.maxLength())
        m_Edit.setMaxLength(limit);
    // Leaving equal text alone keeps the cursor and the selection where the user has them.
    if (text == m_Edit.text())
        return;
    m_Edit.setText(text);
    m_Edit.setCursorPosition(0);
    if (m_Edit.hasFocus())
        m_Edit.selectAll();
}

bool EditControl::CommitTyping()
{
    // The flag is cleared whatever the outcome, so a text that was refused is not tried again
    // until it is edited or loaded anew.
    if (!std::exchange(m_Typed, false) || m_Edit.text() == TextToShow(GetBinding()))
        return true;
    return Commit(ParseFromEdit(m_Edit.text().toStdString(), GetBinding().format));
}

TextAreaControl::TextAreaControl(FormMgrTag& form, const ItemDescription& item, Binding binding)
    : FormObjTag(form, item, std::move(binding)), m_Edit(MakeWidget<QPlainTextEdit>())
{
    m_Edit.setTabChangesFocus(true);
    m_Edit.setReadOnly(Source().IsReadOnly());
    // This signal also comes when code sets the text; m_Loading tells the two apart.
    QObject::connect(&m_Edit, &QPlainTextEdit::textChanged, Context(), [this] { OnTextChanged(); });
    CommitOnLeaving(m_Edit);
}

void TextAreaControl::Load()
{
    const ScopedValue loading(m_Loading, true);
    m_Typed = false;
    const QString text = TextToShow(GetBinding());
    // Stored text that is already over the limit may stay as long as it is, but cannot grow.
    m_MaxLength = std::max<qsizetype>(GetBinding().maxLength, text.size());
    if (text != m_Edit.toPlainText())
        m_Edit.setPlainText(text);
}

bool TextAreaControl::CommitTyping()
{
    if (!std::exchange(m_Typed, false) || m_Edit.toPlainText() == TextToShow(GetBinding()))
        return true;
    return Commit(m_Edit.toPlainText().toStdString());
}

void TextAreaControl::OnTextChanged()
{
    if (m_Loading)
        return;
    m_Typed = true;
    // What does not fit is taken from what has just been typed or pasted, not from the end of the text.
    const ScopedValue trimming(m_Loading, true);
    QTextCursor cursor = m_Edit.textCursor();
    const qsizetype excess = m_Edit.toPlainText().size() - m_MaxLength;
    if (excess <= 0)
        return;
    // The cursor stands behind what was just inserted, so the excess is selected backwards from
    // it. With a limit of 10, a text of 13 and the cursor at 8, characters 5 to 8 go. The start of
    // the text is the furthest the selection reaches.
    cursor.setPosition(std::max(cursor.position() - static_cast<int>(excess), 0), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}
