#pragma once

#include "host/graphics/device_context.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <functional>

/// The pixels of a window. They persist, so that what is drawn outside a paint stays until it is painted over.
class Surface
{
public:
    explicit Surface(SIZE size = {});

    /// Starts afresh with another size; everything then awaits painting.
    void Resize(SIZE size);
    RECT Bounds() const { return {0, 0, m_Image.width(), m_Image.height()}; }

    /// The pixels, in the format RGB32.
    QImage& Image() { return m_Image; }
    const QImage& Image() const { return m_Image; }

    /// Marks pixels as awaiting painting.
    void Invalidate(const Region& region);
    /// What awaits painting.
    const Region& Invalid() const { return m_Invalid; }
    /// Gives what awaits painting and forgets it.
    Region TakeInvalid();

    /// Names who must hear of pixels that were drawn on or await painting, to bring them to the screen.
    void SetListener(std::function<void(const RECT&)> listener) { m_Listener = std::move(listener); }
    /// Tells the listener of changed pixels.
    void Touch(const RECT& rect) const;

private:
    QImage m_Image;
    Region m_Invalid;
    std::function<void(const RECT&)> m_Listener;
};

/// A painter on a context's surface, with its origin and clip region.
class SurfacePainter : public QPainter
{
public:
    explicit SurfacePainter(const DeviceContext& context);
    ~SurfacePainter();

private:
    Surface& m_Surface;
    RECT m_Reach;
};

inline QRect ToQRect(const RECT& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

inline RECT ToRect(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

inline QColor ToQColor(COLORREF color)
{
    return {RedOf(color), GreenOf(color), BlueOf(color)};
}

QRegion ToQRegion(const Region& region);
