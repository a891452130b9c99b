#include "platform/system/memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace orvin::platform {

void prefer_large_pages(void* block, std::size_t size) noexcept {
  constexpr std::size_t smallest_worthwhile = 4 << 20;
  if (size < smallest_worthwhile) return;

  // The advice covers the block's first page too: leaving it out would split the mapping, which could then no longer
  // grow without being copied.
  const std::size_t lead = reinterpret_cast<std::uintptr_t>(block) % static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  madvise(static_cast<char*>(block) - lead, lead + size, MADV_HUGEPAGE);
}

}  // namespace orvin::platform
