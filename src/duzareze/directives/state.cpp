// Directives on the engine's life, its switches and its input.
#include <algorithm>
#include <utility>

#include "duzareze/directives/directive.h"
#include "duzareze/editing/edits.h"
#include "duzareze/input/queues.h"
#include "duzareze/markup.h"

namespace orvin {
namespace {

constexpr int strongest_feather = 4;
constexpr int bytes_per_item = 3;

void release(tduzareze& core) {
  core = {};
}

directive_reply dataid(tduzareze& core, std::string_view argument) {
  if (!argument.empty()) core.changes.dataid = std::max(parseint(argument), 0);
  return number_reply(core.changes.dataid);
}

directive_reply modified(tduzareze& core, std::string_view argument) {
  if (!argument.empty()) core.changes.modified = argument != "0";
  return flag_reply(core.changes.modified);
}

directive_reply feather(tduzareze& core, std::string_view argument) {
  if (!argument.empty()) core.view.feather = std::clamp(parseint(argument), 0, strongest_feather);
  return number_reply(core.view.feather);
}

directive_reply mustpaint(tduzareze& core, std::string_view argument) {
  take_argument(core.view.mustpaint, argument);
  return mark_reply(core.view.mustpaint);
}

directive_reply paintlock(tduzareze& core, std::string_view argument) {
  if (argument.empty()) return {};
  const bool changed = take_argument(core.view.paintlock, argument);
  return flag_reply(changed || !core.view.paintlock);
}

template <bool engine_options::*Option>
directive_reply visible_option(tduzareze& core, std::string_view argument) {
  if (take_argument(core.options.*Option, argument)) core.view.mustpaint = true;
  return mark_reply(core.options.*Option);
}

int size_in_bytes(const tduzareze& core) {
  return bytes_per_item * (core.document.content.length() - 1);
}

directive_reply zero(tduzareze&, std::string_view) {
  return number_reply(0);
}

constexpr engine_directive state_table[] = {
    {"free", does<release>},
    {"clear", does<clear_document>},
    {"clear2", does<clear_document>},
    {"mincheck", does<duzarezeendline>},
    {"transform", does<duzarezetransform>},
    {"transform.webimages", does<duzarezetransform>},
    {"dataid", dataid},
    {"modified", modified},
    {"feather", feather},
    {"linecount", [](tduzareze& core, std::string_view) { return number_reply(core.layout.linecount()); }},
    {"line", zero},
    {"col", zero},
    {"bytes", tells_number<size_in_bytes>},
    {"canpaint", [](tduzareze& core, std::string_view) { return mark_reply(!core.wrapqueue); }},
    {"mustpaint", mustpaint},
    {"paintlock", paintlock},
    {"havefocus", visible_option<&engine_options::havefocus>},
    {"showcursor", visible_option<&engine_options::showcursor>},
};

template <std::deque<std::string> engine_input::*Queue>
directive_reply push_record(tduzareze& core, std::string_view record) {
  if (!record.empty()) (core.input.*Queue).emplace_back(record);
  return {};
}

directive_reply briefstatus(tduzareze& core, std::string_view) {
  return {.text = std::exchange(core.input.briefstatus, {})};
}

directive_reply haveshortcut(tduzareze& core, std::string_view key) {
  return flag_reply(is_engine_shortcut(core, static_cast<key_code>(parseint(key))));
}

constexpr engine_directive input_table[] = {
    {"kstack", push_record<&engine_input::keyqueue>},
    {"mstack", push_record<&engine_input::mousequeue>},
    {"briefstatus", briefstatus},
    {"haveshortcut", haveshortcut},
};

}  // namespace

directive_table state_directives() {
  return state_table;
}

directive_table input_directives() {
  return input_table;
}

}  // namespace orvin
