/*
 * Takes counts of live objects and memory in use, and compares two such snapshots to show what
 * changed between them.
 */
#include "support/checks/live_objects.h"

#include "core/tracking.h"

namespace orvin {
namespace {

constexpr int first_object_kind = 10;
constexpr int last_kind = 199;

}  // namespace

live_objects count_live_objects() {
  live_objects counts;
  for (int number = first_object_kind; number <= last_kind; ++number) {
    const auto kind = static_cast<object_kind>(number);
    // Numbers without a name are left out.
    if (!kindname(kind).empty()) counts[std::string(kindname(kind))] = live_count(kind);
  }
  counts["bytes"] = bytes_in_use();
  return counts;
}

std::string changed_counts(const live_objects& before, const live_objects& after) {
  std::string text;
  for (const auto& [name, count] : after) {
    // A name that the earlier snapshot lacks counts as 0 there.
    const long long earlier = before.contains(name) ? before.at(name) : 0;
    if (earlier != count) text += name + ": " + std::to_string(earlier) + " -> " + std::to_string(count) + '\n';
  }
  return text;
}

}  // namespace orvin
