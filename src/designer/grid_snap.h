#pragma once

#include "host/base/geometry.h"

#include <cstdint>

/// What the user can choose about the grid.
struct GridSettings
{
    bool show = false;
    bool snap = false;
    /// In sixteenths of an inch, 1 to 6.
    std::int16_t spacing = 1;

    bool operator==(const GridSettings&) const = default;
};

/// The designer's grid, which starts at the paper's corner. Its settings are the user's preferences: read when it is
/// made and stored when it goes.
class GridSnap
{
public:
    GridSnap();
    GridSnap(const GridSnap&) = delete;
    GridSnap& operator=(const GridSnap&) = delete;
    ~GridSnap();

    /// The grid as it is set.
    const GridSettings& GetSettings() const { return m_Settings; }
    /// Takes new settings, and the step that follows from them.
    void SetSettings(const GridSettings& settings);
    /// Works the step out for the current zoom.
    void UpdateStep();
    /// The spacing in page pixels.
    int GetStep() const { return m_Step; }

    /// Moves the point to the nearest grid point within the bound, if snapping is on or forced.
    void Snap(POINT& point, const RECT& bound, bool force) const;
    /// Moves the rectangle so that its top-left corner is on the grid, if snapping is on or forced.
    void Snap(RECT& rect, const RECT& bound, bool force) const;

private:
    int Nearest(int coordinate) const;

    GridSettings m_Settings;
    int m_Step = 0;
};
