/*
 * Implements the push, tool, menu and link buttons of a form and its check boxes and radio
 * buttons, each around a Qt button whose click ends up in OnClicked. ButtonControl passes a click
 * on to a menu, a command or the window, while ToggleControl turns it into a value and commits
 * that to the form. Both hold a Busy on the window while they handle it. Radio buttons created one
 * right after another share a QButtonGroup, so the order of creation decides which belong
 * together.
 */
#include "windows/controls/buttons.h"

#include "host/base/command_map.h"
#include "windows/control_values.h"
#include "windows/help.h"
#include "windows/menus.h"
#include "windows/window.h"
#include "windows/window_resources.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Gets clicks, focus and keys from QAbstractButton, which paints nothing itself, so the look is
// drawn here.
class LinkButton : public QAbstractButton
{
public:
    explicit LinkButton(QWidget* parent) : QAbstractButton(parent) { setCursor(Qt::PointingHandCursor); }

    QSize sizeHint() const override { return fontMetrics().size(Qt::TextShowMnemonic, text()); }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QFont linkFont = font();
        linkFont.setUnderline(true);
        painter.setFont(linkFont);
        // No focus frame is drawn; the change of colour alone shows that the link has the focus.
        painter.setPen(!isEnabled() ? Look::kDisabledText : hasFocus() ? Look::kText : Look::kAccent);
        painter.drawText(rect(), Qt::AlignVCenter | Qt::TextShowMnemonic, text());
    }
};

/// A check box without a text is hit anywhere in its small rectangle.
class CheckBox : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

private:
    bool hitButton(const QPoint& point) const override
    {
        return text().isEmpty() ? rect().contains(point) : QCheckBox::hitButton(point);
    }
};

// Only the outer form of a modal window has a default button, never a page within it. If the form
// has both OK and Close, OK is the default; Close is it only when there is no OK.
bool IsDefaultButton(FormMgrTag& form, const ItemDescription& item)
{
    if (&form != &form.Window().Form() || !form.Window().IsModal())
        return false;
    const auto& items = form.Description().items;
    const bool hasOk = std::ranges::count(items, FormButton::kOk, &ItemDescription::id) != 0;
    return item.id == (hasOk ? FormButton::kOk : FormButton::kClose);
}

} // namespace

ButtonControl::ButtonControl(FormMgrTag& form, const ItemDescription& item, Binding binding)
    : FormObjTag(form, item, std::move(binding)), m_Button(MakeButton())
{
    // A click leaves the focus where it is, so that Cancel does not first store what is being typed.
    m_Button.setFocusPolicy(Qt::TabFocus);
    // Named with its class because a virtual call made during construction does not reach a
    // derived class's override.
    if (item.picture != 0)
        ButtonControl::SetPicture(item.picture);
    QObject::connect(&m_Button, &QAbstractButton::clicked, Context(), [this] { OnClicked(); });
}

QAbstractButton& ButtonControl::MakeButton()
{
    const ItemKind kind = Item().kind;
    if (kind == ItemKind::Link)
        return MakeWidget<LinkButton>();
    // A menu button becomes a tool button only if it has a picture; otherwise it is made as a push
    // button below.
    if (kind == ItemKind::ToolButton || (kind == ItemKind::MenuButton && Item().picture != 0)) {
        auto& button = MakeWidget<QToolButton>();
        button.setAutoRaise(true);
        button.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        return button;
    }
    auto& button = MakeWidget<QPushButton>();
    button.setDefault(IsDefaultButton(Form(), Item()));
    return button;
}

void ButtonControl::SetColor(const GlueColorTag& color)
{
    constexpr int kInset = 12;
    // Leaves a margin inside the control: 80 by 24 gives a swatch of 64 by 12, and none gets
    // smaller than 8 by 8.
    const QSize size = (ToQRect(Rect()).size() - QSize(kInset + 4, kInset)).expandedTo({8, 8});
    QPixmap swatch(size);
    swatch.fill(Look::kMutedText);
    // The muted fill stays visible as a border one pixel wide. The painter is a temporary, so it
    // has finished before the pixmap becomes an icon.
    QPainter(&swatch).fillRect(swatch.rect().adjusted(1, 1, -1, -1), ToQColor(color));
    m_Button.setIconSize(size);
    m_Button.setIcon(swatch);
}

void ButtonControl::SetPicture(int id)
{
    const QPixmap picture = LoadPicture(Form().GetModule(), id);
    // The size is in device-independent pixels, so a picture made for a dense screen is not shown
    // enlarged.
    m_Button.setIconSize(picture.deviceIndependentSize().toSize());
    m_Button.setIcon(picture);
}

void ButtonControl::ShowTitle()
{
    // The arrow is added to the shown text only; Title() stays without it.
    m_Button.setText(ToQString(Title()) +
                     (Item().kind == ItemKind::MenuButton ? QStringLiteral(u" \u25BE") : QString()));
}

void ButtonControl::OnClicked()
{
    FormWinTag& window = Form().Window();
    const FormWinTag::Busy busy(window);
    if (Item().kind == ItemKind::Link) {
        FollowLink();
    } else if (Item().kind == ItemKind::MenuButton) {
        MenuInfo menu(Form().GetModule(), Item().menu);
        // Opens the menu at the button's lower left corner.
        RunMenu(window, menu, m_Button.mapToGlobal(QPoint(0, m_Button.height())));
    } else if (!Item().command.empty()) {
        // The command is read as a number here, whereas FollowLink hands the whole text, with its
        // arguments, to ExecuteCommand.
        window.Command(ToQString(Item().command).toInt());
    } else {
        window.Click(*this);
    }
}

// The first target present wins: the binding's callback, the item's command, its help anchor, and
// last a plain click for the window.
void ButtonControl::FollowLink()
{
    if (GetBinding().onLink)
        GetBinding().onLink(&Form().Window());
    else if (!Item().command.empty())
        ExecuteCommand(CCommandAndArgs(Item().command));
    else if (!Item().helpAnchor.empty())
        ShowHelp(Item().helpAnchor);
    else
        Form().Window().Click(*this);
}

ToggleControl::ToggleControl(FormMgrTag& form, const ItemDescription& item, Binding binding)
    : FormObjTag(form, item, std::move(binding)), m_Button(MakeButton())
{
    if (item.kind == ItemKind::Radio)
        JoinRun();
    QObject::connect(&m_Button, &QAbstractButton::clicked, Context(), [this](bool checked) { OnClicked(checked); });
}

QAbstractButton& ToggleControl::MakeButton()
{
    if (Item().kind == ItemKind::Radio)
        return MakeWidget<QRadioButton>();
    return MakeWidget<CheckBox>();
}

// Joins the group of the control made just before if that is a radio button too; any other control
// in between starts a new run. This relies on the new button not being in the form's list yet, and
// on MakeControl making a ToggleControl for each radio item.
void ToggleControl::JoinRun()
{
    const auto& earlier = Form().GetControls();
    const bool continues = !earlier.empty() && earlier.back()->Item().kind == ItemKind::Radio;
    QButtonGroup* run =
        continues ? static_cast<ToggleControl&>(*earlier.back()).m_Button.group() : new QButtonGroup(Canvas());
    // Counted before the button joins, so three radio buttons without values of their own get 0, 1
    // and 2.
    m_Value = GetBinding().radioValue.value_or(run->buttons().size());
    run->addButton(&m_Button);
}

void ToggleControl::Load()
{
    const long long value = AsNumber(Source().Get());
    QButtonGroup* run = m_Button.group();
    // A check box belongs to no group, and any value but 0 checks it.
    if (!run) {
        m_Button.setChecked(value != 0);
        return;
    }
    // An exclusive group would not let its last checked button go.
    run->setExclusive(false);
    // Each button settles only its own state, so a value that none of them stands for leaves the
    // whole run unchecked.
    m_Button.setChecked(Source() && value == m_Value);
    run->setExclusive(true);
}

void ToggleControl::ShowTitle()
{
    m_Button.setText(ToQString(Title()));
}

void ToggleControl::OnClicked(bool checked)
{
    const FormWinTag::Busy busy(Form().Window());
    const bool radio = Item().kind == ItemKind::Radio;
    // Qt has already changed the button by now. Typing anywhere in the window is stored first; if
    // that is refused, or the radio button was already the chosen one, nothing is committed and
    // the form is loaded again to show what the sources hold.
    if (!Form().Window().Form().CommitTyping() || (radio && AsNumber(Source().Get()) == m_Value))
        Form().Load();
    else
        Commit(radio ? m_Value : static_cast<long long>(checked));
}
