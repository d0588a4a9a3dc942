#pragma once

#include <algorithm>
#include <cstdint>

/// A point in pixels or page units.
struct POINT
{
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const POINT&) const = default;
};

/// A width and a height.
struct SIZE
{
    std::int32_t cx = 0;
    std::int32_t cy = 0;

    bool operator==(const SIZE&) const = default;
};

/// A rectangle that holds its left and top edges but not its right and bottom ones.
struct RECT
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    /// Its width, height and top-left corner; the width and height are negative when it is the wrong way out.
    constexpr std::int32_t Width() const { return right - left; }
    constexpr std::int32_t Height() const { return bottom - top; }
    constexpr POINT TopLeft() const { return {left, top}; }
    /// Whether it covers nothing.
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

    /// Whether the point lies inside; the right and bottom edges are outside.
    constexpr bool Contains(POINT point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    /// The same rectangle moved by dx and dy.
    constexpr RECT Moved(std::int32_t dx, std::int32_t dy) const
    {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }

    /// The rectangle grown by dx on the left and right and by dy at the top and bottom; negative values shrink it.
    constexpr RECT Inflated(std::int32_t dx, std::int32_t dy) const
    {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }

    /// The same area with left <= right and top <= bottom.
    constexpr RECT Normalized() const
    {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }

    bool operator==(const RECT&) const = default;
};

/// A rectangle in page units.
using D_RECT = RECT;

/// Page units in an inch.
constexpr std::int32_t kUnitsPerInch = 36000;

/// The rectangle of a size with its top left corner at a point.
constexpr RECT RectAt(POINT corner, SIZE size)
{
    return {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
}

/// The area that both cover; all zero when there is none.
constexpr RECT IntersectRect(const RECT& a, const RECT& b)
{
    const RECT shared{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
    return shared.IsEmpty() ? RECT{} : shared;
}

/// The smallest rectangle around both; an empty one takes no part.
constexpr RECT UnionRect(const RECT& a, const RECT& b)
{
    if (a.IsEmpty())
        return b.IsEmpty() ? RECT{} : b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}
