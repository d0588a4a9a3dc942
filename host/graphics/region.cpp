#include "host/graphics/region.h"

#include <algorithm>

namespace {

/// Appends what is left of `rect` around `hole`.
void AppendRemainder(std::vector<RECT>& rects, const RECT& rect, const RECT& hole)
{
    const RECT cut = IntersectRect(rect, hole);
    if (cut.IsEmpty()) {
        rects.push_back(rect);
        return;
    }
    for (const RECT& piece :
         {RECT{rect.left, rect.top, rect.right, cut.top}, RECT{rect.left, cut.top, cut.left, cut.bottom},
          RECT{cut.right, cut.top, rect.right, cut.bottom}, RECT{rect.left, cut.bottom, rect.right, rect.bottom}}) {
        if (!piece.IsEmpty())
            rects.push_back(piece);
    }
}

} // namespace

Region::Region(const RECT& rect)
{
    if (!rect.IsEmpty())
        m_Rects.push_back(rect);
}

RECT Region::Bounds() const
{
    RECT bounds;
    for (const RECT& rect : m_Rects)
        bounds = UnionRect(bounds, rect);
    return bounds;
}

bool Region::Intersects(const RECT& rect) const
{
    return std::any_of(m_Rects.begin(), m_Rects.end(),
                       [&](const RECT& own) { return !IntersectRect(own, rect).IsEmpty(); });
}

Region Region::Moved(std::int32_t dx, std::int32_t dy) const
{
    Region moved = *this;
    for (RECT& rect : moved.m_Rects)
        rect = rect.Moved(dx, dy);
    return moved;
}

Region& Region::operator|=(const Region& other)
{
    // Making room for the newcomer, instead of cutting it up, lets one large rectangle swallow many small ones.
    const std::vector<RECT> added = other.m_Rects;
    *this -= other;
    m_Rects.insert(m_Rects.end(), added.begin(), added.end());
    return *this;
}

Region& Region::operator&=(const Region& other)
{
    std::vector<RECT> shared;
    for (const RECT& own : m_Rects) {
        for (const RECT& theirs : other.m_Rects) {
            if (const RECT both = IntersectRect(own, theirs); !both.IsEmpty())
                shared.push_back(both);
        }
    }
    m_Rects = std::move(shared);
    return *this;
}

Region& Region::operator-=(const Region& other)
{
    std::vector<RECT> left = m_Rects;
    for (const RECT& hole : other.m_Rects) {
        std::vector<RECT> pieces;
        for (const RECT& rect : left)
            AppendRemainder(pieces, rect, hole);
        left = std::move(pieces);
    }
    m_Rects = std::move(left);
    return *this;
}
