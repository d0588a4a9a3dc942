/*
 * Turns titles into the text that a user sees, and checks whether a form shows its controls whole.
 * FindLayoutProblems asks Needed for the room that a visible control's text takes, compares it
 * with the control's rectangle, looks for overlaps with the controls before it, and then calls
 * itself for a form inside the control. A width or height of 0 from Needed means that this
 * dimension is not checked.
 */
#include "support/widget_texts.h"

#include "windows/window.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolButton>

namespace {

std::string Describe(const FormObjTag& control)
{
    return "control " + std::to_string(control.Id()) + " \"" + control.Title() + "\" of form " +
           std::to_string(control.Form().Id());
}

QSize NeededByLabel(const QLabel& label)
{
    // A wrapped label fits any width by growing taller, so its height at the present width is what
    // counts.
    return label.wordWrap() ? QSize(0, label.heightForWidth(label.width())) : label.sizeHint();
}

QSize NeededByButton(const QAbstractButton& button)
{
    constexpr int kPadding = 6;
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    const QSize icon = button.icon().isNull() ? QSize(0, 0) : button.iconSize();
    if (button.text().isEmpty())
        return icon;
    // The size hint includes the indicator of a check box or radio button, which the text's own
    // width leaves out.
    if (button.isCheckable())
        return {button.sizeHint().width() - 2, text.height()};
    // The icon is taken to stand above the text here, so heights add up; for the buttons below it
    // stands beside the text, so widths do.
    if (qobject_cast<const QToolButton*>(&button))
        return {text.width() + kPadding, text.height() + icon.height()};
    return {text.width() + icon.width() + (button.inherits("QPushButton") ? kPadding : 0), text.height()};
}

/// The room that a control's text takes.
QSize Needed(const FormObjTag& control)
{
    constexpr int kArrowAndPadding = 26;
    constexpr int kGroupPadding = 20;
    const QWidget* widget = control.Widget();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return control.Title().empty() ? QSize(0, 0) : NeededByLabel(*label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return NeededByButton(*button);
    if (const auto* box = qobject_cast<const QComboBox*>(widget); box && !box->isEditable())
        return {box->fontMetrics().horizontalAdvance(box->currentText()) + kArrowAndPadding, 0};
    if (control.Item().kind == ItemKind::Tabs)
        return {widget->findChild<QTabBar*>()->sizeHint().width(), 0};
    if (control.Item().kind != ItemKind::Group)
        return {0, 0};
    QFont bold = control.Form().Widget().font();
    bold.setBold(true);
    return {QFontMetrics(bold).size(Qt::TextHideMnemonic, ToQString(control.Title())).width() + kGroupPadding, 0};
}

bool Holds(const FormObjTag& outer, const FormObjTag& inner)
{
    const ItemKind kind = outer.Item().kind;
    // A group holds a control that lies wholly inside it; one that sticks out by a pixel counts as
    // an overlap.
    return kind == ItemKind::Pane ||
           (kind == ItemKind::Group && IntersectRect(outer.Rect(), inner.Rect()) == inner.Rect());
}

} // namespace

std::string SeenText(QString title)
{
    static const QRegularExpression kMnemonic("&(.)");
    // The character after the mark stays: "&Save\tCtrl+S" becomes "Save", and "A && B" becomes "A
    // & B".
    return title.section('\t', 0, 0).replace(kMnemonic, "\\1").remove(QStringLiteral(u" \u25BE")).toStdString();
}

std::vector<std::string> FindLayoutProblems(const FormMgrTag& form)
{
    std::vector<std::string> problems;
    std::vector<const FormObjTag*> seen;
    for (const auto& control : form.GetControls()) {
        if (!control->IsVisible())
            continue;
        const RECT& rect = control->Rect();
        if (const QSize needed = Needed(*control); needed.width() > rect.Width() || needed.height() > rect.Height()) {
            problems.push_back(Describe(*control) + " is cut: it needs " + std::to_string(needed.width()) + " x " +
                               std::to_string(needed.height()));
        }
        if (!rect.IsEmpty() && !form.Widget().rect().contains(ToQRect(rect)))
            problems.push_back(Describe(*control) + " lies outside its form");
        // Each pair is met once, when its later control comes up, so Holds is asked both ways
        // round.
        for (const FormObjTag* other : seen) {
            if (!IntersectRect(rect, other->Rect()).IsEmpty() && !Holds(*other, *control) && !Holds(*control, *other))
                problems.push_back(Describe(*control) + " overlaps " + Describe(*other));
        }
        seen.push_back(control.get());
        if (const FormMgrTag* inner = control->InnerForm())
            std::ranges::move(FindLayoutProblems(*inner), std::back_inserter(problems));
    }
    return problems;
}
