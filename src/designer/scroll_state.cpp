#include "designer/scroll_state.h"

#include <algorithm>

void ScrollState::Fit(int extent, int view)
{
    constexpr int kLinesInRange = 10;
    const int newRange = std::max(extent - view, 0);
    position = range > 0 ? position * newRange / range : 0;
    range = newRange;
    lineStep = range >= kLinesInRange ? range / kLinesInRange : range;
    pageStep = std::min(view, range);
}

int ScrollState::PositionAfter(ScrollMessage message, int target) const
{
    switch (message) {
    case ScrollMessage::LineBack:
        return std::max(position - lineStep, 0);
    case ScrollMessage::LineForward:
        return std::min(position + lineStep, range);
    case ScrollMessage::PageBack:
        return std::max(position - pageStep, 0);
    case ScrollMessage::PageForward:
        return std::min(position + pageStep, range);
    case ScrollMessage::ToPosition:
        return std::clamp(target, 0, range);
    case ScrollMessage::None:
        break;
    }
    return position;
}
