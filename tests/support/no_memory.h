#pragma once

/// While one lives, every allocation that may answer null does, as when the process has no memory left; the others
/// go on as before.
class NoMemory
{
public:
    NoMemory();
    NoMemory(const NoMemory&) = delete;
    NoMemory& operator=(const NoMemory&) = delete;
    ~NoMemory();
};
