#include "graphics/surface.h"

#include <utility>

Surface::Surface(SIZE size)
{
    Resize(size);
}

void Surface::Resize(SIZE size)
{
    m_Image = QImage(size.cx, size.cy, QImage::Format_RGB32);
    m_Image.fill(Qt::white);
    m_Invalid = Bounds();
    Touch(Bounds());
}

void Surface::Invalidate(const Region& region)
{
    const Region visible = region & Bounds();
    m_Invalid |= visible;
    Touch(visible.Bounds());
}

Region Surface::TakeInvalid()
{
    return std::exchange(m_Invalid, {});
}

void Surface::Touch(const RECT& rect) const
{
    if (m_Listener && !rect.IsEmpty())
        m_Listener(rect);
}

SurfacePainter::SurfacePainter(const DeviceContext& context)
    : QPainter(&context.GetSurface().Image()), m_Surface(context.GetSurface()), m_Reach(context.GetClipRgn().Bounds())
{
    setClipRegion(ToQRegion(context.GetClipRgn()));
    translate(context.GetViewportOrg().x, context.GetViewportOrg().y);
}

SurfacePainter::~SurfacePainter()
{
    end();
    m_Surface.Touch(m_Reach);
}

QRegion ToQRegion(const Region& region)
{
    QRegion result;
    for (const RECT& rect : region.Rects())
        result += ToQRect(rect);
    return result;
}
