#include "host/base/memory.h"

#include <cstdio>
#include <cstdlib>

namespace Util {

void* MemoryManager::Allocate(std::size_t size) noexcept
{
    return std::calloc(1, size);
}

void MemoryManager::Free(void* block) noexcept
{
    std::free(block);
}

MemoryManager& GetMemoryManager()
{
    static MemoryManager manager;
    return manager;
}

} // namespace Util

void MemFailAbort()
{
    std::fputs("There is not enough memory to go on.\n", stderr);
    std::_Exit(EXIT_FAILURE);
}
