/*
 * Keeps the layout grid's settings and pulls points and rectangles onto its lines. The constructor
 * reads the preferences and the destructor writes them back, so settings given to SetSettings
 * outlast the object. Both Snap overloads round with Nearest, which divides by m_Step; that is 0
 * until UpdateStep or SetSettings has run.
 */
#include "designer/grid_snap.h"

#include "designer/coord.h"
#include "host/company/preferences.h"
#include "host/printing/print_types.h"

namespace {

constexpr int kWidestSpacing = 6;

GridSettings StoredSettings()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    if (!preferences)
        return {};
    return {preferences->GetLayoutShowGrid(), preferences->GetLayoutSnap2Grid(), preferences->GetLayoutGridSpacing()};
}

} // namespace

GridSnap::GridSnap() : m_Settings(StoredSettings())
{
    // A stored spacing outside 1 to 6, such as 0, becomes 1.
    if (m_Settings.spacing < 1 || m_Settings.spacing > kWidestSpacing)
        m_Settings.spacing = 1;
}

GridSnap::~GridSnap()
{
    PrefsTag::SetLayoutShowGrid(m_Settings.show);
    PrefsTag::SetLayoutSnap2Grid(m_Settings.snap);
    PrefsTag::SetLayoutGridSpacing(m_Settings.spacing);
}

void GridSnap::SetSettings(const GridSettings& settings)
{
    m_Settings = settings;
    UpdateStep();
}

void GridSnap::UpdateStep()
{
    m_Step = Coord::ToPixels(m_Settings.spacing * kUnitsPerSixteenth);
}

int GridSnap::Nearest(int coordinate) const
{
    // With a step of 10, 15 goes down to 10 and 16 up to 20.
    const int remainder = coordinate % m_Step;
    return coordinate - remainder + (remainder > m_Step / 2 ? m_Step : 0);
}

void GridSnap::Snap(POINT& point, const RECT& bound, bool force) const
{
    if (!m_Settings.snap && !force)
        return;
    point = ClampInto(point, bound);
    for (const Axis& axis : {kHorizontal, kVertical}) {
        std::int32_t& coordinate = point.*axis.coordinate;
        coordinate = Nearest(coordinate);
        // Rounding can leave the bound again: with a step of 10 and a start of 3, 3 becomes 0 and
        // is then put at 10.
        if (coordinate < bound.*axis.start)
            coordinate += m_Step;
        else if (coordinate > bound.*axis.end)
            coordinate -= m_Step;
    }
}

void GridSnap::Snap(RECT& rect, const RECT& bound, bool force) const
{
    if (!m_Settings.snap && !force)
        return;
    const int dx = Nearest(rect.left) - rect.left;
    const int dy = Nearest(rect.top) - rect.top;
    rect = rect.Moved(dx, dy);
    // Only an axis that was rounded up goes back a step.
    if (!Encloses(bound, rect))
        rect = rect.Moved(dx > 0 ? -m_Step : 0, dy > 0 ? -m_Step : 0);
}
