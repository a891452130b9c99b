// What a directive is, the tables that list them all, and the forms of their answers.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/numbers.h"
#include "core/status.h"
#include "core/text/number_text.h"
#include "duzareze/engine.h"

namespace orvin {

using directive_handler = directive_reply (*)(tduzareze& core, std::string_view argument);

struct engine_directive {
  directive_name name;  ///< in lower case
  directive_handler run;
};

using directive_table = std::span<const engine_directive>;

[[nodiscard]] directive_table state_directives();
[[nodiscard]] directive_table input_directives();
[[nodiscard]] directive_table editing_directives();
[[nodiscard]] directive_table formatting_directives();
[[nodiscard]] directive_table position_directives();
[[nodiscard]] directive_table view_directives();
[[nodiscard]] directive_table document_directives();

[[nodiscard]] inline directive_reply number_reply(int value) {
  return {.text = std::to_string(value)};
}

/// "1" or "0".
[[nodiscard]] inline directive_reply flag_reply(bool value) {
  return {.text = value ? "1" : "0"};
}

/// "1" or nothing.
[[nodiscard]] inline directive_reply mark_reply(bool value) {
  return {.text = value ? "1" : ""};
}

/// "1", or the failure.
[[nodiscard]] inline directive_reply outcome_reply(status outcome) {
  return {.text = outcome ? "1" : "", .error = outcome.text()};
}

/// Stores the argument unless it is empty. True when that changed the value.
template <typename Value>
bool take_argument(Value& value, std::string_view argument) {
  return !argument.empty() && changeint(value, static_cast<Value>(parseint(argument)));
}

// Handlers made of a function of the engine alone.

template <auto Action>
directive_reply does(tduzareze& core, std::string_view /*argument*/) {
  Action(core);
  return {};
}

template <auto Query>
directive_reply tells_number(tduzareze& core, std::string_view /*argument*/) {
  return number_reply(Query(core));
}

template <auto Query>
directive_reply tells_flag(tduzareze& core, std::string_view /*argument*/) {
  return flag_reply(Query(core));
}

/// A handler made of a function of the engine and the argument.
template <auto Action>
directive_reply does_with_text(tduzareze& core, std::string_view argument) {
  Action(core, argument);
  return {};
}

/// A handler that a read-only engine passes over.
template <directive_handler Handler>
directive_reply if_writable(tduzareze& core, std::string_view argument) {
  return core.options.readonly ? directive_reply{} : Handler(core, argument);
}

}  // namespace orvin
