#pragma once

/// Adds the estimate to the form kinds, to be called after StyleInitMod. Its library is opened the first time that a
/// template of the kind is made, so that a command which meets no estimate does not load it.
void RegisterEstimateOnFirstUse();
