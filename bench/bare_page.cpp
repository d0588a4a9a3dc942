/*
 * Paints one invoice per call at fixed coordinates, in tenths of a point. The tables of spans say
 * where boxes and columns lie, and a small writer turns them into text, rules and shading on the
 * caller's painter. Shading goes first, then the captions, then the invoice's values, so that
 * later strokes lie on top. Fonts and logo are prepared when the page is constructed and are not
 * changed by drawing, so one page object can serve many invoices.
 */
#include "bare_page.h"

#include <QPainter>

#include <array>

namespace {

constexpr QRgb kShade = 0xF1F4F8;
constexpr qreal kPadding = 36;
constexpr qreal kRowsTop = 3060;
// The space between kRowsTop and kRowsBottom is 3690 units, which holds 25 rows (3587.1) but not
// 26 (3730.6). Drawing does not break pages, so an invoice should have no more lines than that.
constexpr qreal kRowsBottom = 6750;
constexpr qreal kRowHeight = 143.484;
constexpr qreal kHairline = 3;
constexpr qreal kRule = 10;

/// A box as far as its text and its rule need it.
struct Span
{
    // Both edges are outer ones: text keeps kPadding away from them, while rules and shading run
    // from edge to edge.
    qreal left;
    qreal right;
    bool rightAligned = false;
    const char* caption = "";
};

constexpr Span kLetterhead{900, 3400};
constexpr Span kDate{3960, 4770, true, "Date"};
constexpr Span kNumber{4770, 5760, true, "Invoice #"};
constexpr Span kFooterLabels{3600, 4680, true};
constexpr Span kFooterValues{4680, 5760, true};
constexpr Span kAddresses[] = {{360, 2925, false, "Bill To"}, {3195, 5760, false, "Ship To"}};
constexpr Span kDetails[] = {{630, 1485, false, "P.O. No."},  {1485, 2340, false, "Terms"},
                             {2340, 3195, false, "Due Date"}, {3195, 4050, false, "Ship Date"},
                             {4050, 4905, false, "Ship Via"}, {4905, 5760, false, "Project"}};
// The order must match the cells built in DrawValues, which are paired with these columns by
// index. Neighbours share an edge, so their shading and rules join into unbroken bands.
constexpr Span kColumns[] = {{360, 954, true, "Quantity"},
                             {954, 1818, false, "Item Code"},
                             {1818, 4248, false, "Description"},
                             {4248, 5004, true, "Price Each"},
                             {5004, 5760, true, "Amount"}};

// The size is set in pixels, which are the painter's own units here, so it does not depend on the
// resolution of the device: 24 points become 240 units, a third of an inch at 720 to the inch.
// Hinting is off so that glyphs are not fitted to one device's pixel grid.
QFont FontOf(int points, QFont::Weight weight)
{
    QFont font("Liberation Sans", -1, weight);
    font.setPixelSize(points * 10);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::PreferNoShaping));
    return font;
}

} // namespace

/// Writes text and rules, and changes the painter's state only when it must.
class BarePage::Writer
{
public:
    explicit Writer(QPainter& painter) : m_Painter(painter) {}

    // Must be called before Text, which measures with the current face. The face is kept by
    // pointer and has to outlive its use here; those passed in are members of the page. Rule and
    // Shade work without a face.
    void Use(const Face& face)
    {
        m_Face = &face;
        m_Painter.setFont(face.font);
        m_Painter.setPen(face.color);
    }

    // Nothing is wrapped or clipped. In a right-aligned box that ends at 4770, words 500 wide
    // start at 4770 - 36 - 500 = 4234; in a left-aligned box that begins at 360 they start at 396.
    void Text(const Span& span, qreal baseLine, const std::string& words)
    {
        const QString text = QString::fromStdString(words);
        const qreal x =
            span.rightAligned ? span.right - kPadding - m_Face->metrics.horizontalAdvance(text) : span.left + kPadding;
        m_Painter.drawText(QPointF(x, baseLine), text);
    }

    // The line is centred on y, so a rule of 10 at 3060 covers 3055 to 3065.
    void Rule(const Span& span, qreal y, qreal thickness)
    {
        m_Painter.fillRect(QRectF(span.left, y - thickness / 2, span.right - span.left, thickness), Qt::black);
    }

    void Shade(const Span& span, qreal top)
    {
        m_Painter.fillRect(QRectF(span.left, top, span.right - span.left, kRowHeight), QColor(kShade));
    }

private:
    QPainter& m_Painter;
    const Face* m_Face = nullptr;
};

// The metrics are built from the member font, which is declared before them and therefore
// initialised first. QColor ignores the alpha of a plain QRgb, so colours given without one are
// still opaque.
BarePage::Face::Face(int points, QFont::Weight weight, QRgb color)
    : font(FontOf(points, weight)), metrics(font), color(color)
{}

BarePage::BarePage(const std::filesystem::path& logo) : m_Logo(QString::fromStdString(logo.string()))
{
    // QImage reports a failed load just by being null, so without this test the page would be
    // drawn without its logo.
    if (m_Logo.isNull())
        throw std::runtime_error("The logo " + logo.string() + " cannot be read.");
}

void BarePage::Draw(QPainter& painter, const WorkInvoice& invoice) const
{
    // The picture is scaled to fill this square whatever its own proportions.
    painter.drawImage(QRectF(360, 390, 480, 480), m_Logo);
    Writer out(painter);
    // Shades the second, fourth and further even rows; the first band starts at 3060 + 143.484 =
    // 3203.484. An invoice with fewer than two lines gets none.
    for (std::size_t row = 1; row < invoice.lines.size(); row += 2)
        for (const Span& column : kColumns)
            out.Shade(column, kRowsTop + static_cast<qreal>(row) * kRowHeight);
    DrawCaptions(out);
    DrawValues(out, invoice);
}

// The texts are grouped by face rather than by place on the page, which keeps changes of font and
// pen few.
void BarePage::DrawCaptions(Writer& out) const
{
    out.Use(m_Company);
    out.Text(kLetterhead, 573, "Alder Joinery");
    out.Use(m_Address);
    out.Text(kLetterhead, 742, "12 Mill Lane");
    out.Text(kLetterhead, 857, "Ashby, OR 97321");
    out.Use(m_Title);
    out.Text(kNumber, 601, "Invoice");

    out.Use(m_Label);
    for (const Span& box : {kDate, kNumber})
        out.Text(box, 862, box.caption);
    // The parameter is generic because the arrays of boxes differ in length. A caption's baseline
    // lies 38 above its rule, so the rule at 1530 has its captions at 1492.
    const auto underlined = [&out](const auto& boxes, qreal y, qreal thickness) {
        for (const Span& box : boxes) {
            out.Text(box, y - 38, box.caption);
            out.Rule(box, y, thickness);
        }
    };
    underlined(kAddresses, 1530, kHairline);
    underlined(kDetails, 2475, kHairline);
    underlined(kColumns, kRowsTop, kRule);
    for (const Span& column : kColumns)
        out.Rule(column, kRowsBottom, kHairline);
    out.Rule(kFooterValues, 7290, kRule);

    out.Use(m_FooterLabel);
    out.Text(kFooterLabels, 7186, "Payments/Credits");
    out.Use(m_TotalLabel);
    out.Text(kFooterLabels, 6923, "Total");
    out.Text(kFooterLabels, 7463, "Balance Due");
}

// Sums are kept in whole cents, so no rounding enters: 3 pieces at 1250 cents add 3750. The first
// line's baseline is 3060 + 103 = 3163 and the next is one row height lower.
void BarePage::DrawValues(Writer& out, const WorkInvoice& invoice) const
{
    out.Use(m_Value);
    out.Text(kDate, 1003, "03/" + TwoDigits(invoice.day) + "/2026");
    out.Text(kNumber, 1003, invoice.number);
    out.Text(kAddresses[0], 1633, invoice.customer);
    out.Text(kAddresses[0], 1736, invoice.street);
    out.Text(kAddresses[0], 1840, "Ashby, OR 97321");
    out.Text(kDetails[2], 2578, "04/01/2099");

    long long total = 0;
    qreal baseLine = kRowsTop + 103;
    for (const WorkLine& line : invoice.lines) {
        const long long amount = line.quantity * line.rateCents;
        const std::array cells{std::to_string(line.quantity), line.item, line.description, AmountText(line.rateCents),
                               AmountText(amount)};
        for (std::size_t column = 0; column < cells.size(); ++column)
            out.Text(kColumns[column], baseLine, cells[column]);
        total += amount;
        baseLine += kRowHeight;
    }
    out.Text(kFooterValues, 7186, "$0.00");
    out.Text({2881, 3240}, 7681, "Page 1");

    out.Use(m_Total);
    // The same sum serves as total and as balance due, because the payments printed above are
    // zero.
    for (const qreal y : {6916, 7456})
        out.Text(kFooterValues, y, '$' + AmountText(total));
}
