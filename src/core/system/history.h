#pragma once

#include <optional>
#include <string>
#include <string_view>

// The folders that the user went through, kept for as long as the program runs. Each kind of dialog has a history of
// its own under a name, which is compared ignoring case. The folders are compared exactly.
namespace orvin {

inline constexpr int max_histories = 40;
inline constexpr int max_history_entries = 100;

/// Where a folder's list stood.
struct history_values {
  int top = 0;
  int selected = 0;

  friend bool operator==(const history_values&, const history_values&) = default;
};

struct history_entry {
  std::string text;
  history_values values = {};
};

/// Makes `text` the current entry. Unless it is that already, the forward entries are dropped, and the oldest one of a
/// full history too. False for an empty name, and for a new one when `max_histories` are in use.
bool historyadd(std::string_view name, std::string_view text, std::optional<history_values> values = std::nullopt);

[[nodiscard]] std::optional<history_entry> historycurrent(std::string_view name);
bool historysetvalues(std::string_view name, history_values values);

[[nodiscard]] bool historycanback(std::string_view name);
[[nodiscard]] bool historycanforward(std::string_view name);

/// Each makes the neighbouring entry the current one, and gives it.
std::optional<history_entry> historyback(std::string_view name);
std::optional<history_entry> historyforward(std::string_view name);

/// Start-up does this, so that every history begins empty.
void clear_histories();

}  // namespace orvin
