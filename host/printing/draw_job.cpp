#include "printing/draw_job.h"

#include "graphics/surface.h"
#include "printing/entry_painter.h"

#include <cmath>

namespace {

constexpr int kPixelsPerInchAndLevel = 16;
constexpr std::int32_t kPaperInset = 3 * kUnitsPerInch / 16;
constexpr int kShadowOffset = 2;
constexpr COLORREF kDesk = MakeColor(0xC9, 0xCD, 0xD3);
constexpr COLORREF kShadow = MakeColor(0x8E, 0x93, 0x9B);

} // namespace

void DrawJob::SetZoomLevel(int level)
{
    m_PixelsPerInch = level * kPixelsPerInchAndLevel;
}

void DrawJob::BeginPaint(const DeviceContext& context, const RECT& view)
{
    m_View = view;
    m_Context.emplace(context).IntersectClipRect(view);
}

void DrawJob::PaintPaper()
{
    if (!m_Context)
        return;
    const RECT paper = RECT{0, 0, ToPixels(m_Paper.cx), ToPixels(m_Paper.cy)}.Moved(Corner().x, Corner().y);
    m_Context->FillRect(m_View, kDesk);
    m_Context->FillRect(paper.Moved(kShadowOffset, kShadowOffset), kShadow);
    m_Context->FillRect(paper, kWhite);
}

void DrawJob::EndPaint()
{
    if (m_Context)
        ++m_PaintsEnded;
    m_Context.reset();
}

void DrawJob::DrawField(const CF_FIELD& field, std::string_view text)
{
    if (!m_Context)
        return;
    SurfacePainter painter(*m_Context);
    // Straight lines stay crisp, on the pixels that the designer's own outlines take.
    painter.setRenderHint(QPainter::Antialiasing,
                          (field.border & (FieldBorder::kCornersMask | FieldBorder::kDouble)) != 0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(Corner().x + 0.5, Corner().y + 0.5);
    const qreal scale = qreal(m_PixelsPerInch) / kDotsPerInch;
    painter.scale(scale, scale);
    EntryPainter(painter, m_Shaper, {.thinnestLine = 1 / scale}).Draw(field, Util::TString(text));
}

int DrawJob::ToPixels(std::int32_t units) const
{
    return static_cast<int>(std::lround(double(units) * m_PixelsPerInch / kUnitsPerInch));
}

POINT DrawJob::Corner() const
{
    const int inset = ToPixels(kPaperInset);
    return {m_View.left + inset + ToPixels(m_Scroll.x), m_View.top + inset + ToPixels(m_Scroll.y)};
}
