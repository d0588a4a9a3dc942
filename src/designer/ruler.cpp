/*
 * Paints an inch ruler along one side of a pane and marks on it where a rectangle's two edges
 * fall. Both directions share the same code, because coordinates are reached through the member
 * pointers of m_Axis, which Create sets before Resize first uses it. Draw fills the stretch asked
 * for and then puts ticks and numbers over it; UpdateMarkers calls Draw again on one-pixel lines
 * to wipe old marks.
 */
#include "designer/ruler.h"

#include "host/base/log.h"

#include <optional>
#include <string>

namespace {

constexpr COLORREF kMarkerColor = MakeColor(255, 0, 0);
constexpr int kNumberHeight = 12;
constexpr int kNumberGap = 3;

struct Tick
{
    int perInch;
    /// How far from the outer edge the tick starts.
    int inset;
    /// The least distance between such ticks that is worth drawing.
    int minimumSpacing;
};

// The longest tick comes first, since TickInsetAt takes the first match: at 96 pixels per inch, a
// distance of 48 matches the half inch (inset 4) before the finer ticks that also divide it.
constexpr Tick kTicks[] = {{1, 0, 1}, {2, 4, 1}, {4, 5, 1}, {8, 8, 1}, {16, 10, 3}};

/// The inset of the tick that stands this many pixels from the paper's edge, if one does.
std::optional<int> TickInsetAt(int distance)
{
    for (const Tick& tick : kTicks) {
        // A spacing that rounds down to 0 fails the minimum of at least 1, so the remainder is
        // never taken by zero.
        const int spacing = Coord::PixelsPerInch() / tick.perInch;
        if (spacing >= tick.minimumSpacing && distance % spacing == 0)
            return tick.inset;
    }
    return std::nullopt;
}

} // namespace

bool Ruler::Create(const RECT& scrollRect, Style style)
{
    if (!Util::Ops::Verify(style == rulerHorz || style == rulerVert, "style != (rulerHorz & rulerVert)"))
        return false;
    m_Axis = style == rulerHorz ? kHorizontal : kVertical;
    Resize(scrollRect);
    return true;
}

void Ruler::Resize(const RECT& scrollRect)
{
    RECT& strip = *this;
    strip = scrollRect;
    // Leaves the corner free where the top and the left strips would overlap.
    strip.*m_Axis.start += kThickness;
    strip.*m_Axis.Across().end = strip.*m_Axis.Across().start + kThickness;
}

void Ruler::Draw(const DeviceContext& dc, const RECT& clip) const
{
    // Clipped along the axis alone: the full thickness is kept, so that the border still falls on
    // the strip's real edge.
    RECT visible = *this;
    visible.*m_Axis.start = std::max(visible.*m_Axis.start, clip.*m_Axis.start);
    visible.*m_Axis.end = std::min(visible.*m_Axis.end, clip.*m_Axis.end);
    DeviceContext strip = dc;
    if (!strip.IntersectClipRect(visible))
        return;

    RECT border = visible;
    border.*m_Axis.Across().start = border.*m_Axis.Across().end - 1;
    strip.FillRect(visible, kColor);
    strip.FillRect(border, kBlack);
    DrawTicks(strip, visible);
    DrawNumbers(strip, visible);
}

void Ruler::DrawTicks(DeviceContext& dc, const RECT& visible) const
{
    const int zero = Coord::PaperCorner().*m_Axis.coordinate;
    for (int place = visible.*m_Axis.start; place < visible.*m_Axis.end; ++place) {
        if (const auto inset = TickInsetAt(place - zero)) {
            RECT tick = CrossLine(place);
            tick.*m_Axis.Across().start += *inset;
            dc.FillRect(tick, kBlack);
        }
    }
}

void Ruler::DrawNumbers(DeviceContext& dc, const RECT& visible) const
{
    const int inch = Coord::PixelsPerInch();
    const int zero = Coord::PaperCorner().*m_Axis.coordinate;
    const bool horizontal = m_Axis.IsHorizontal();
    const TextStyle style{.face = "Arial", .height = kNumberHeight, .background = kColor, .upward = !horizontal};

    // A number stands beside its tick, so that of a tick out of sight may reach in.
    const int first = (visible.*m_Axis.start - zero) / inch - 1;
    // The upward numbers of the left ruler reach in from below the stretch, so one inch past its
    // end is included too.
    const int last = (visible.*m_Axis.end - zero) / inch + 1;
    for (int number = first; number <= last; ++number) {
        const int place = zero + number * inch;
        const POINT corner = horizontal ? POINT{place + kNumberGap, top} : POINT{left, place - kNumberGap};
        dc.TextOut(corner, std::to_string(number), style);
    }
}

RECT Ruler::CrossLine(int place) const
{
    RECT line = *this;
    line.*m_Axis.start = place;
    line.*m_Axis.end = place + 1;
    --(line.*m_Axis.Across().end);
    return line;
}

void Ruler::UpdateMarkers(const DeviceContext& dc, const RECT* rect, bool force)
{
    const RECT old = Coord::ToWindow(m_LastMarker);
    if (rect)
        m_LastMarker = *rect;
    const RECT marker = Coord::ToWindow(m_LastMarker);
    const bool moved = marker.*m_Axis.start != old.*m_Axis.start || marker.*m_Axis.end != old.*m_Axis.end;
    if (rect && !force && !moved)
        return;

    // Both old lines go before a new one is drawn, or the wiping could erase a new mark at the
    // same place.
    for (const auto edge : {m_Axis.start, m_Axis.end})
        Draw(dc, CrossLine(old.*edge));
    if (!rect)
        return;
    DeviceContext strip = dc;
    for (const auto edge : {m_Axis.start, m_Axis.end})
        strip.FillRect(IntersectRect(CrossLine(marker.*edge), *this), kMarkerColor);
}
