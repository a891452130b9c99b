#include "core/system/history.h"

#include <algorithm>
#include <vector>

#include "core/text/text.h"

namespace orvin {
namespace {

/// Never without an entry.
struct history {
  std::string name;
  std::vector<history_entry> entries;
  std::size_t current = 0;
};

using thistorylists = std::vector<history>;

thistorylists& histories() {
  static thistorylists all;
  return all;
}

history* findhistory(std::string_view name) {
  const auto found =
      std::ranges::find_if(histories(), [name](const history& each) { return sametextnocase(each.name, name); });
  return found == histories().end() ? nullptr : &*found;
}

void append_entry(history& trail, std::string_view text) {
  trail.entries.resize(trail.current + 1);
  if (trail.entries.size() == max_history_entries) trail.entries.erase(trail.entries.begin());
  trail.entries.push_back({std::string(text)});
  trail.current = trail.entries.size() - 1;
}

}  // namespace

bool historyadd(std::string_view name, std::string_view text, std::optional<history_values> values) {
  if (history* trail = findhistory(name)) {
    if (trail->entries[trail->current].text != text) append_entry(*trail, text);
  } else {
    if (name.empty() || histories().size() == max_histories) return false;
    histories().push_back({.name = std::string(name), .entries = {{std::string(text)}}});
  }
  return !values || historysetvalues(name, *values);
}

std::optional<history_entry> historycurrent(std::string_view name) {
  const history* trail = findhistory(name);
  if (trail == nullptr) return std::nullopt;
  return trail->entries[trail->current];
}

bool historysetvalues(std::string_view name, history_values values) {
  history* trail = findhistory(name);
  if (trail != nullptr) trail->entries[trail->current].values = values;
  return trail != nullptr;
}

bool historycanback(std::string_view name) {
  const history* trail = findhistory(name);
  return trail != nullptr && trail->current > 0;
}

bool historycanforward(std::string_view name) {
  const history* trail = findhistory(name);
  return trail != nullptr && trail->current + 1 < trail->entries.size();
}

std::optional<history_entry> historyback(std::string_view name) {
  if (!historycanback(name)) return std::nullopt;
  --findhistory(name)->current;
  return historycurrent(name);
}

std::optional<history_entry> historyforward(std::string_view name) {
  if (!historycanforward(name)) return std::nullopt;
  ++findhistory(name)->current;
  return historycurrent(name);
}

void clear_histories() {
  histories().clear();
}

}  // namespace orvin
