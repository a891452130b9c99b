// Directives that translate between positions, lines and pixels, and move the caret.
#include "core/system/shell.h"
#include "core/text/text.h"
#include "duzareze/directives/directive.h"
#include "duzareze/editing/moves.h"
#include "duzareze/layout/view.h"
#include "duzareze/layout/wrapping.h"

namespace orvin {
namespace {

template <int (*Query)(const tduzareze&, int)>
directive_reply translates(tduzareze& core, std::string_view number) {
  return number_reply(Query(core, parseint(number)));
}

int line_of_position(const tduzareze& core, int position) {
  return core.layout.line_of(core.document.content.clamp(position));
}

int start_of_line(const tduzareze& core, int line) {
  if (line < 0) return 0;
  if (core.layout.has_line(line)) return core.layout[line].start;
  if (wrap_done(core)) return core.document.content.length();
  return core.layout.linecount() == 0 ? 1 : core.layout[max_top_line(core)].start;
}

int start_of_line_before(const tduzareze& core, int position) {
  return core.document.content.clamp(start_of_line(core, line_of_position(core, position) - 1));
}

int item_count(const tduzareze& core, int line) {
  return core.layout.has_line(line) ? items_of_line(core, line).count : 0;
}

int line_of_y(const tduzareze& core, int y) {
  return core.layout.first_line_reaching(y).value_or(-1);
}

directive_reply line_end_after(tduzareze& core, std::string_view position) {
  return number_reply(position.empty() ? 1 : paragraph_end(core.document, parseint(position)));
}

directive_reply position_of_point(tduzareze& core, std::string_view coordinates) {
  if (coordinates.find(' ') == std::string_view::npos) return number_reply(0);
  const auto [x, y] = split_first(coordinates, ' ');
  return number_reply(position_at(core, {parseint(x), parseint(y)}));
}

int first_line_in_view(const tduzareze& core) {
  return core.layout.has_line(core.view.vpos) ? core.view.vpos : 0;
}

directive_reply move_caret(tduzareze& core, std::string_view target) {
  if (const std::optional<caret_move> move = caret_move_named(target)) {
    request_move(core, *move);
  } else {
    showerror("Duzareze: Unknown move directive \"" + std::string(target) + '"');
  }
  return {};
}

constexpr engine_directive position_table[] = {
    {"pos>line", translates<line_of_position>},
    {"pos>line-1>pos", translates<start_of_line_before>},
    {"line>pos", translates<start_of_line>},
    {"line>itemcount", translates<item_count>},
    {"y>line", translates<line_of_y>},
    {"xy>pos", position_of_point},
    {"pos>rc", line_end_after},
    {"paintline1", tells_number<first_line_in_view>},
    {"paintline2", tells_number<last_whole_line>},
    {"move", move_caret},
};

}  // namespace

directive_table position_directives() {
  return position_table;
}

}  // namespace orvin
