#pragma once

#include <map>
#include <string>

namespace orvin {

/// The live objects of every kind that has a name, by that name, and the bytes of all memory blocks as "bytes".
using live_objects = std::map<std::string, long long>;

[[nodiscard]] live_objects count_live_objects();

/// The counts that differ, one a line with both values; empty when none does.
[[nodiscard]] std::string changed_counts(const live_objects& before, const live_objects& after);

}  // namespace orvin
