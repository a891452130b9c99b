#include "duzareze/editing/moves.h"

#include <cstdlib>
#include <utility>

#include "core/text/text.h"
#include "duzareze/editing/caret.h"
#include "duzareze/layout/view.h"

namespace orvin {
namespace {

constexpr std::pair<std::string_view, caret_move> move_names[] = {
    {"left", caret_move::left},
    {"right", caret_move::right},
    {"line.start", caret_move::start_of_line},
    {"line.end", caret_move::end_of_line},
    {"scoot.left", caret_move::word_left},
    {"scoot.right", caret_move::word_right},
    {"up", caret_move::up},
    {"down", caret_move::down},
    {"pageup", caret_move::page_up},
    {"pagedown", caret_move::page_down},
    {"home", caret_move::home},
    {"end", caret_move::end},
};

constexpr int upwards = -1;
constexpr int downwards = 1;

bool ends_word(char character) {
  return character == picture_character || duzarezeseparator(character);
}

std::optional<int> word_left(const styled_text& content, int caret) {
  if (caret > 1 && content.character(caret - 1) == paragraph_mark) return caret - 1;
  if (caret <= 2) return std::nullopt;
  int position = caret - 2;
  while (position > 0 && !ends_word(content.character(position))) --position;
  return position + 1;
}

std::optional<int> word_right(const styled_text& content, int caret) {
  if (content.character(caret) == paragraph_mark) return caret + 1;
  if (caret > content.length() - 2) return std::nullopt;
  int position = caret + 1;
  while (!ends_word(content.character(position))) ++position;
  return position;
}

/// A caret that is at the edge of its line already steps over it.
std::optional<int> line_edge(const tduzareze& core, int direction) {
  if (core.layout.linecount() == 0) return std::nullopt;
  const text_range items = items_of_line(core, core.layout.line_of(core.cursor.caret));
  const int edge = direction == upwards ? items.start : items.end() - 1;
  return edge == core.cursor.caret ? edge + direction : edge;
}

/// One line away at least, and as many more as lie within `reach` pixels.
std::optional<int> lines_away(tduzareze& core, int direction, int reach) {
  const line_layout& layout = core.layout;
  const int from = layout.line_of(core.cursor.caret);
  int line = from + direction;
  if (!layout.has_line(line)) return direction == upwards ? std::optional(1) : std::nullopt;
  while (layout.has_line(line + direction) && std::abs(layout[line + direction].y - layout[from].y) <= reach) {
    line += direction;
  }
  return position_in_line(core, line, core.cursor.caretx);
}

std::optional<int> target_of(tduzareze& core, caret_move move) {
  constexpr int no_reach = -1;
  const styled_text& content = core.document.content;
  const int caret = core.cursor.caret;
  switch (move) {
    case caret_move::left: return caret - 1;
    case caret_move::right: return caret + 1;
    case caret_move::start_of_line: return line_edge(core, upwards);
    case caret_move::end_of_line: return line_edge(core, downwards);
    case caret_move::word_left: return word_left(content, caret);
    case caret_move::word_right: return word_right(content, caret);
    case caret_move::up: return lines_away(core, upwards, no_reach);
    case caret_move::down: return lines_away(core, downwards, no_reach);
    case caret_move::page_up: return lines_away(core, upwards, core.view.viewheight);
    case caret_move::page_down: return lines_away(core, downwards, core.view.viewheight);
    case caret_move::home: return 1;
    case caret_move::end: return content.length();
  }
  return std::nullopt;
}

}  // namespace

std::optional<caret_move> caret_move_named(std::string_view name) {
  for (const auto& [word, move] : move_names) {
    if (sametextnocase(word, name)) return move;
  }
  return std::nullopt;
}

void request_move(tduzareze& core, caret_move move) {
  if (const std::optional<int> target = target_of(core, move)) core.cursor.movetarget = target;
}

void apply_pending_move(tduzareze& core) {
  if (!core.cursor.movetarget) return;
  duzarezesetcaret(core, *core.cursor.movetarget, core.input.shiftdown ? anchor_mode::stays : anchor_mode::follows);
  core.cursor.showcaret = true;
  core.cursor.caretmoved = true;
}

}  // namespace orvin
