#include "designer/scroll_state.h"

#include "host/base/log.h"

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
        // A position past the range is taken back to it: the scroll bar keeps its thumb within the range, and a view
        // beyond it would show neither the page nor what the bar says.
        return std::min(target, range);
    case ScrollMessage::None:
        break;
    }
    return position;
}

bool ScrollState::CanGo(ScrollMessage message, int target, std::string_view check)
{
    return message != ScrollMessage::ToPosition || Util::Ops::Verify(target > -1, check);
}
