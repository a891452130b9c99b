/*
 * Keeps the recent colours in a small text file that is rewritten whole at each change. A new
 * colour is put in front of the old text, and parse_color_history() does the rest in one pass: it
 * drops repeats and unreadable lines and stops at the limit.
 */
#include "controls/colors/color_history.h"

#include <algorithm>
#include <cstddef>

#include "controls/colors/color_triple.h"
#include "core/files/files.h"
#include "core/system/folders.h"
#include "core/text/text.h"

namespace orvin {
namespace {

constexpr std::size_t max_colors = 100;
constexpr int channel_digits = 3;

std::string history_line(colorvalue color) {
  return color_triple(color, channel_digits).append(line_end);
}

}  // namespace

std::string color_history_path() {
  return area_path("settings") + "colhis.txt";
}

result<std::string> read_color_history() {
  result<std::string> text = readtextfile(color_history_path());
  // No file yet counts as an empty history, not as a failure, so the first colour can be added.
  if (!text && text.failure() == error::file_not_found) return std::string();
  return text;
}

std::vector<colorvalue> parse_color_history(std::string_view text) {
  std::vector<colorvalue> colors;
  line_reader lines(text);
  for (auto line = lines.nextline(); line && colors.size() < max_colors; line = lines.nextline()) {
    const std::optional<colorvalue> color = parse_color_triple(*line);
    // The first occurrence wins, which keeps the newest place of a repeated colour.
    if (color && std::ranges::find(colors, *color) == colors.end()) colors.push_back(*color);
  }
  return colors;
}

status write_color_history(std::string_view text) {
  std::string lines;
  for (const colorvalue color : parse_color_history(text)) lines += history_line(color);
  return writetextfile(color_history_path(), lines);
}

status addcolorhistory(colorvalue color) {
  const result<std::string> older = read_color_history();
  if (!older) return older.failure();
  // Adding B to A, B, C makes B, A, B, C, which is written as B, A, C. In a full history of 100, a
  // colour not yet in it pushes out the last.
  return write_color_history(history_line(color) + *older);
}

}  // namespace orvin
