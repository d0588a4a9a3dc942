#pragma once

#include <string_view>

/// A button that closes a customization window, and the names under which usage tracking knows it.
struct ClosingAction
{
    short id;
    std::string_view name;
    /// In the events of the bill payment stub.
    std::string_view stubName;
};

/// Null for any other id.
const ClosingAction* FindClosingAction(short closingId);

/// Reports the button that closed a window, through the payment receipt's tracking; nothing for any other id.
void TrackClosingAction(short closingId, std::string_view windowName);
