/*
 * Shows texts, pictures, titled frames and rules. A label is a QLabel set up once from the item's
 * flags; its text is worked out again when the title changes and, if it may be cut short, when the
 * control is placed. Frames and rules are painted straight onto the painter they are given.
 */
#include "windows/controls/decorations.h"

#include "windows/form.h"
#include "windows/window_resources.h"

#include <QLabel>

namespace {

constexpr int kBoxPadding = 4;

// The disabled group is left alone, so a disabled label keeps the usual disabled colour.
void SetTextColor(QLabel& label, const QColor& color)
{
    QPalette palette = label.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, color);
    label.setPalette(palette);
}

// Pictures are centred both ways. Right wins over Center when both flags are set, and text that
// can wrap starts at the top, while a single line is centred in the height.
Qt::Alignment AlignmentOf(const ItemDescription& item)
{
    if (item.kind == ItemKind::Picture)
        return Qt::AlignCenter;
    const bool wraps = item.kind == ItemKind::RichText || item.Has(ItemFlag::Wrap);
    const Qt::Alignment across = item.Has(ItemFlag::Right)    ? Qt::AlignRight
                                 : item.Has(ItemFlag::Center) ? Qt::AlignHCenter
                                                              : Qt::AlignLeft;
    return across | (wraps ? Qt::AlignTop : Qt::AlignVCenter);
}

} // namespace

LabelControl::LabelControl(FormMgrTag& form, const ItemDescription& item, Binding binding)
    : FormObjTag(form, item, std::move(binding)), m_Label(MakeWidget<QLabel>())
{
    const bool rich = item.kind == ItemKind::RichText;
    m_Label.setTextFormat(rich ? Qt::RichText : Qt::PlainText);
    m_Label.setWordWrap(rich || item.Has(ItemFlag::Wrap));
    m_Label.setAlignment(AlignmentOf(item));
    if (item.Has(ItemFlag::Muted))
        SetTextColor(m_Label, Look::kMutedText);
    if (item.Has(ItemFlag::Boxed)) {
        m_Label.setFrameShape(QFrame::StyledPanel);
        m_Label.setIndent(kBoxPadding);
    }
    // The call names its class because virtual dispatch inside a constructor goes no further than
    // this class.
    if (item.picture != 0)
        LabelControl::SetPicture(item.picture);
}

void LabelControl::SetColor(const GlueColorTag& color)
{
    SetTextColor(m_Label, ToQColor(color));
}

void LabelControl::SetPicture(int id)
{
    m_Label.setPixmap(LoadPicture(Form().GetModule(), id));
}

void LabelControl::ShowTitle()
{
    // Setting a text on the QLabel would remove its picture.
    if (Item().kind == ItemKind::Picture)
        return;
    // Only the resource's own text has a mnemonic; in any other, such as a name, an ampersand is an ampersand.
    const bool mnemonic = Title() == Item().text && Title().find('&') != std::string::npos;
    // The buddy takes the focus when the mnemonic is pressed. Without a buddy, a QLabel shows the
    // ampersand of a plain text as it is.
    m_Label.setBuddy(mnemonic && Item().kind == ItemKind::Label ? NextTabStop() : nullptr);

    const QString title = ToQString(Title());
    // A boxed label gives up 3 * 4 = 12 pixels, so one 100 wide has 88 left for its text.
    const int room = Rect().Width() - (Item().Has(ItemFlag::Boxed) ? 3 * kBoxPadding : 0);
    const bool elide = Item().Has(ItemFlag::Elide) && !mnemonic;
    m_Label.setText(elide ? m_Label.fontMetrics().elidedText(title, Qt::ElideRight, room) : title);
    // The full text is offered as a tool tip only when the label shows a cut one. It is escaped
    // because the tag makes the tip rich text, where a "<" would start markup.
    m_Label.setToolTip(m_Label.text() == title ? QString() : "<qt>" + title.toHtmlEscaped());
}

// The cut depends on the width, so a new place needs the text worked out again.
void LabelControl::Place()
{
    FormObjTag::Place();
    if (Item().Has(ItemFlag::Elide))
        ShowTitle();
}

// Walks the controls in form order and takes the first tab stop after this label. The flag is set
// after the check, so the label never asks itself; controls without stops are passed over. If none
// follows, the canvas is the answer.
QWidget* LabelControl::NextTabStop() const
{
    std::vector<QWidget*> stops;
    bool passed = false;
    for (const auto& control : Form().GetControls()) {
        if (passed && stops.empty())
            control->CollectTabStops(stops);
        passed = passed || control.get() == this;
    }
    return stops.empty() ? Canvas() : stops.front();
}

void FrameControl::PaintOn(QPainter& painter) const
{
    constexpr int kTitleIndent = 12;
    constexpr int kTitleGap = 4;
    constexpr int kTitleHeight = 18;
    constexpr qreal kCornerRadius = 4;

    const QRect rect = ToQRect(Rect());
    if (Item().kind == ItemKind::Line) {
        // The longer side gives the direction: a rule of 200 by 2 is filled as 200 by 1.
        const bool across = rect.width() >= rect.height();
        painter.fillRect(QRect(rect.topLeft(), across ? QSize(rect.width(), 1) : QSize(1, rect.height())), Look::kRule);
        return;
    }

    painter.save();
    QFont font = Canvas()->font();
    font.setBold(true);
    painter.setFont(font);
    const QString title = ToQString(Title());
    // Measured without the mnemonic's ampersand, just as the title is drawn.
    const int titleWidth = painter.fontMetrics().size(Qt::TextHideMnemonic, title).width();
    const QRect titleRect(rect.left() + kTitleIndent, rect.top(), titleWidth, kTitleHeight);
    painter.setPen(IsEnabled() ? Look::kText : Look::kDisabledText);
    painter.drawText(titleRect, Qt::AlignVCenter | Qt::TextHideMnemonic | Qt::TextDontClip, title);

    // Leaves a hole in the border around the title: at left 10 with a title 50 wide, the title
    // covers 22 to 72 and the hole 18 to 76. The title has to be drawn before this, as the clip
    // shuts it out too.
    if (!title.isEmpty())
        painter.setClipRegion(QRegion(rect) - titleRect.adjusted(-kTitleGap, 0, kTitleGap, 0), Qt::ReplaceClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Look::kRule);
    const int topRow = title.isEmpty() ? 0 : kTitleHeight / 2;
    // The half pixel puts the one-pixel line onto whole pixels, so that antialiasing does not blur
    // it. With a title the top line runs through its middle, at 9.5.
    const qreal top = topRow + 0.5;
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, top, -0.5, -0.5), kCornerRadius, kCornerRadius);
    painter.restore();
}
