#pragma once

#include "host/base/geometry.h"

#include <vector>

/// An area made of rectangles. Like a RECT it holds no right or bottom edge, so areas that abut do not overlap.
class Region
{
public:
    Region() = default;
    /// The rectangle's area; none when the rectangle is empty.
    Region(const RECT& rect);

    /// Whether the area covers nothing.
    bool IsEmpty() const { return m_Rects.empty(); }
    /// Rectangles that cover the area and do not overlap one another.
    const std::vector<RECT>& Rects() const { return m_Rects; }
    /// The smallest rectangle around the area.
    RECT Bounds() const;
    /// Whether some of the rectangle lies in the area.
    bool Intersects(const RECT& rect) const;
    /// The same shape in another place.
    Region Moved(std::int32_t dx, std::int32_t dy) const;

    /// Adds the other area.
    Region& operator|=(const Region& other);
    /// Keeps what the other area covers too.
    Region& operator&=(const Region& other);
    /// Takes the other area away.
    Region& operator-=(const Region& other);

    /// The union, the intersection and the difference, as the operators above.
    friend Region operator|(Region a, const Region& b) { return a |= b; }
    friend Region operator&(Region a, const Region& b) { return a &= b; }
    friend Region operator-(Region a, const Region& b) { return a -= b; }

private:
    std::vector<RECT> m_Rects;
};
