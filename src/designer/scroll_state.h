#pragma once

#include "host/windows/form_events.h"

#include <string_view>

/// How far the page is scrolled along one axis, in pixels.
struct ScrollState
{
    int lineStep = 0;
    int pageStep = 0;
    /// The largest position.
    int range = 0;
    int position = 0;

    /// Adapts to content and a view of these lengths, keeping the relative position.
    void Fit(int extent, int view);
    /// The position that a scroll bar's message leads to; `target` counts for ScrollMessage::ToPosition alone.
    int PositionAfter(ScrollMessage message, int target) const;
    /// Whether the message may be carried out: a position to go to must not be negative.
    static bool CanGo(ScrollMessage message, int target, std::string_view check);
};
