/*
 * Gives the application a flat look through a style built on Qt's Fusion, a font and a palette,
 * which Look::Apply installs together. Qt calls the style's overrides as it draws widgets or asks
 * for sizes, hints and icons, and what they do not treat specially goes on to Fusion. Buttons,
 * indicators, scroll bar thumbs and the discs of message icons are drawn by DrawPlate, which makes
 * boxes or circles depending on the radius. The same few colours serve the style and the palette,
 * so a change to one shows in both.
 */
#include "windows/look.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

constexpr QColor kControlEdge(0xAE, 0xB5, 0xC0);
constexpr QColor kDisabledGround(0xF3, 0xF4, 0xF6);
constexpr qreal kCornerRadius = 3;

void DrawPlate(QPainter& painter, const QRect& rect, const QColor& edge, const QColor& fill, qreal radius)
{
    // The painter belongs to the caller, so its pen, brush and hints are put back for whatever is
    // drawn next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(edge);
    painter.setBrush(fill);
    // Moves the outline in by half a pixel so that a pen one pixel wide covers whole pixels: a box
    // from 0 to 10 is outlined from 0.5 to 9.5. On whole coordinates the smoothed line would blur
    // over two pixels.
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.restore();
}

/// A white sign on a coloured disc.
QIcon MessageIcon(const QColor& color, QChar sign)
{
    // Three times the 32 pixels at which message boxes show the icon, which leaves detail for
    // screens with scaling.
    constexpr int kSize = 96;
    QPixmap picture(kSize, kSize);
    // A new pixmap has undefined contents, which would show in the corners around the disc.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // A radius of half the side, 48 of 96, turns the rounded square into a disc.
    DrawPlate(painter, picture.rect(), color, color, kSize / 2.0);
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(kSize * 2 / 3);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, sign);
    // The painter has to let go of the pixmap before the pixmap is turned into the returned icon.
    painter.end();
    return picture;
}

/// Fusion, with flat buttons and check boxes in the accent colour.
class FlatStyle : public QProxyStyle
{
public:
    FlatStyle() : QProxyStyle("Fusion") {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_PanelButtonCommand)
            DrawButton(*option, *painter);
        else if (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton)
            DrawIndicator(*option, *painter, element == PE_IndicatorRadioButton);
        else if (element == PE_Frame && qobject_cast<const QPlainTextEdit*>(widget))
            // A box of several lines shows that it has the focus as a box of one line does.
            QProxyStyle::drawPrimitive(PE_FrameLineEdit, option, painter, widget);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        // Fusion draws the whole control first. For a scroll bar the groove and thumb are then
        // painted over, and what lies outside the groove stays as Fusion drew it.
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar)
            return;
        // Fusion's thumb can hardly be told from its groove.
        painter->fillRect(subControlRect(control, option, SC_ScrollBarGroove, widget), kDisabledGround);
        constexpr int kThumbInset = 3;
        const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
        // The state is that of the whole bar, so the thumb changes colour when the mouse is
        // anywhere over the bar.
        const QColor color =
            option->state.testAnyFlags(State_MouseOver | State_Sunken) ? Look::kDisabledText : kControlEdge;
        // With nothing to scroll, the groove is left empty.
        if (bar->maximum > bar->minimum)
            DrawPlate(*painter, thumb.adjusted(kThumbInset, kThumbInset, -kThumbInset, -kThumbInset), color, color,
                      kCornerRadius);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        // Zero turns these off: no icons on dialog buttons, no etched shadow under disabled text,
        // and a combo box that opens a list instead of a menu over itself.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_EtchDisabledText || hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        constexpr int kMessageIconSize = 32;
        return metric == PM_MessageBoxIconSize ? kMessageIconSize : QProxyStyle::pixelMetric(metric, option, widget);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (icon) {
        case SP_MessageBoxInformation:
            return MessageIcon(Look::kAccent, u'i');
        case SP_MessageBoxQuestion:
            return MessageIcon(Look::kAccent, u'?');
        case SP_MessageBoxWarning:
            return MessageIcon(QColor(0xD9, 0x8A, 0x0B), u'!');
        // Has the same sign as a warning, so the colour alone tells the two apart.
        case SP_MessageBoxCritical:
            return MessageIcon(QColor(0xC5, 0x30, 0x30), u'!');
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

private:
    static void DrawButton(const QStyleOption& option, QPainter& painter)
    {
        // Settled first, so that a disabled button shows no sign of being the default, pressed or
        // under the mouse.
        if (!option.state.testFlag(State_Enabled))
            return DrawPlate(painter, option.rect, Look::kRule, kDisabledGround, kCornerRadius);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
        const bool isDefault = button && button->features.testFlag(QStyleOptionButton::DefaultButton);
        const bool pressed = option.state.testAnyFlags(State_Sunken | State_On);
        const bool lit = isDefault || option.state.testFlag(State_MouseOver);
        // Pressed wins over lit for the fill. A pressed default button still keeps its accent
        // edge, because that depends on lit and not on the fill.
        const QColor fill = pressed ? QColor(0xD3, 0xE1, 0xF3) : lit ? QColor(0xE8, 0xF0, 0xFA) : QColor(Qt::white);
        // The focus colours only the edge; the fill stays white unless the button is also lit or
        // pressed.
        const bool marked = lit || option.state.testFlag(State_HasFocus);
        DrawPlate(painter, option.rect, marked ? Look::kAccent : kControlEdge, fill, kCornerRadius);
    }

    static void DrawIndicator(const QStyleOption& option, QPainter& painter, bool round)
    {
        const bool enabled = option.state.testFlag(State_Enabled);
        const bool on = option.state.testFlag(State_On);
        const QColor ink = enabled ? Look::kAccent : Look::kDisabledText;
        // A box that is off shows focus or the mouse by an edge in the accent colour.
        const bool marked = on || (enabled && option.state.testAnyFlags(State_HasFocus | State_MouseOver));
        const QColor edge = marked ? ink : enabled ? kControlEdge.darker(120) : Look::kRule;
        const QColor fill = on ? ink : enabled ? QColor(Qt::white) : kDisabledGround;
        // Held in floating point so that half the width is exact: 13 pixels give a radius of 6.5,
        // where whole numbers would give 6.
        const QRectF box = option.rect;
        // A box that is on already has an edge in the accent colour, so its focus is shown by an
        // edge in the text colour instead.
        const bool focused = on && option.state.testFlag(State_HasFocus);
        DrawPlate(painter, option.rect, focused ? Look::kText : edge, fill, round ? box.width() / 2 : 2);
        if (!on)
            return;

        constexpr int kDotInset = 4;
        if (round)
            DrawPlate(painter, option.rect.adjusted(kDotInset, kDotInset, -kDotInset, -kDotInset), Qt::white, Qt::white,
                      box.width() / 2 - kDotInset);
        else
            Look::DrawCheckMark(painter, box, Qt::white);
    }
};

} // namespace

void Look::DrawCheckMark(QPainter& painter, const QRectF& box, const QColor& color)
{
    // Turns fractions of the box into points, so the mark grows with the box while its line stays
    // 1.8 wide. In a box of 20 by 20 at the origin the corners fall on (5, 10.4), (8.6, 14) and
    // (15.2, 6.2).
    const auto at = [&box](qreal x, qreal y) { return box.topLeft() + QPointF(x * box.width(), y * box.height()); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({at(0.25, 0.52), at(0.43, 0.70), at(0.76, 0.31)}));
    painter.restore();
}

void Look::Apply()
{
    // Qt takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(new FlatStyle);

    QFont font("Liberation Sans");
    // A size in pixels does not change with the screen's dots per inch, as one in points would.
    font.setPixelSize(kFontPixels);
    QApplication::setFont(font);

    // Qt works out a full palette from the button and window colours; the calls below replace
    // single roles of it.
    QPalette palette(Qt::white, kWindow);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group, setColor sets the role for all groups, so the disabled colour has to
        // come after it or it would be overwritten. The same goes for the Base role below.
        palette.setColor(role, kText);
        palette.setColor(QPalette::Disabled, role, kDisabledText);
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, kDisabledGround);
    palette.setColor(QPalette::AlternateBase, QColor(0xF4, 0xF7, 0xFB));
    palette.setColor(QPalette::Highlight, kAccent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, kAccent);
    QApplication::setPalette(palette);
}
