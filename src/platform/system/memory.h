#pragma once

#include <cstddef>

namespace orvin::platform {

/// Asks the system to back a block of several megabytes with large pages. Touching a picture's memory for the first
/// time in pages of 4 KB can take longer than decoding the picture. Only a hint: the contents never change.
void prefer_large_pages(void* block, std::size_t size) noexcept;

}  // namespace orvin::platform
