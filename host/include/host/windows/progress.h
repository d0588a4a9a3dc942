// Telling the user that something takes a while: in a small window when there are windows, else on the terminal.
#pragma once

#include "host/base/handles.h"

#include <string_view>

/// Shows the wait cursor while it lives.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

/// Keeps the wait cursor away while it lives.
class WaitCursorDisabler
{
public:
    WaitCursorDisabler();
    ~WaitCursorDisabler();
    WaitCursorDisabler(const WaitCursorDisabler&) = delete;
    WaitCursorDisabler& operator=(const WaitCursorDisabler&) = delete;
};

/// Starts showing the progress of `steps` steps. Runs may nest; only the outermost is shown.
void DoWorking(int steps, std::string_view text);
/// The same with an entry of a string list.
void DoWorking(HINSTANCE module, int steps, int stringList, int entry);
/// Some more steps are done.
void Percent(int steps = 1);
/// Whether the user has pressed Stop since the outermost DoWorking.
bool UserAborted();
/// Ends the run that DoWorking started last.
void EndWorking();

/// DoWorking for as long as it lives.
class WorkingScope
{
public:
    WorkingScope(int steps, std::string_view text) { DoWorking(steps, text); }
    WorkingScope(HINSTANCE module, int steps, int stringList, int entry)
    {
        DoWorking(module, steps, stringList, entry);
    }
    ~WorkingScope() { EndWorking(); }
    WorkingScope(const WorkingScope&) = delete;
    WorkingScope& operator=(const WorkingScope&) = delete;
};
