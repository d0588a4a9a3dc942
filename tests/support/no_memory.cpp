#include "support/no_memory.h"

#include <new>

namespace {
bool s_refused = false;
}

NoMemory::NoMemory()
{
    s_refused = true;
}

NoMemory::~NoMemory()
{
    s_refused = false;
}

// Replaces the allocation that may fail for the whole program that uses NoMemory, the library included.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (s_refused)
        return nullptr;
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
