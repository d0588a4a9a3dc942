#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Util {

/// The host's allocator.
class MemoryManager
{
public:
    /// A block of zeros, or null.
    void* Allocate(std::size_t size) noexcept;
    void Free(void* block) noexcept;
};

/// The host's one allocator.
MemoryManager& GetMemoryManager();

} // namespace Util

/// Ends the process for want of memory.
[[noreturn]] void MemFailAbort();

/// A block of bytes that can grow.
using Bytes = std::vector<std::byte>;
using ByteView = std::span<const std::byte>;
