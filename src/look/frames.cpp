#include "look/frames.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "core/text/number_text.h"
#include "core/text/text.h"

namespace orvin {
namespace {

struct builtin_style {
  std::string_view name;
  std::string_view style;
};

constexpr builtin_style builtin_styles[] = {
    {"Traditional", "m16|80,ss,dd|100,dd,ss"},
    {"Traditional 2", "m16|70,ss,dd|100,dd,ss"},
    {"Traditional 3", "m16|50,ss,dd|10,dd,ss|35,ss,ss|100,dd,dd"},
    {"Flat", "m32|20,ss,dd|8,dd,ss|65,ss,ss|100,dd,dd"},
    {"Flat 2", "m22|10,ss,dd|4,dd,ss|82,ss,ss|100,dd,dd"},
    {"Flat 3", "m22|95,ss,sd10|100,dd,dd"},
    {"Flat 4", "m22|95,ss,sd30|100,dd,dd"},
    {"Flat 5", "m22|95,sd30,ss|100,dd,dd"},
    {"Modern", "m5|100,sb60,d"},
    {"Modern 2", "m5|100,s,d"},
    {"Classic", "m40|10,sb60,dd|20,dd,sb60|30,sb80,sb80|5,dd,sb60|5,dd,sb60|100,dd,sb60"},
    {"Classic 2", "m40|10,sb60,dd|20,dd,ss60|30,ss80,ss80|5,dd,sb60|5,dd,sb60|100,dd,ss"},
    {"Classic 3", "m40|10,sw60,dd|20,dd,ss60|30,ss80,ss80|8,dd,sd60|8,dd,sd60|100,dd,ss"},
    {"Lines", "m22|10,ss,dd|5,dd,ss|30,ss,ss|5,dd,dd|30,ss,ss|5,dd,dd|30,ss,ss|100,dd,dd"},
    {"Lines 2", "m22|10,ss,dd|5,dd,ss|20,ss,ss|5,dd,dd|20,ss,ss|5,dd,dd|20,ss,ss|5,dd,dd|20,ss,ss|100,dd,dd"},
    {"Double", "m10|50,ss,dd50|12,dd50,db50|100,db50,dd"},
    {"Double 2", "m24|30,ss,dd50|8,dd50,db50|20,db50,db70|100,db70,dd"},
    {"Double 3", "m24|30,ss,dd50|8,dd50,sd50|20,sd50,sd70|100,sd70,dd"},
    {"Double 4", "m24|30,ss,dd|8,dd,sd50|50,sd50,sd70|100,sd70,dd"},
    {"Stacked", "m20|30,s,d|8,d,s|30,s,d|8,d,s|30,s,d|100,d,sd50"},
    {"Stacked 2", "m20|20,s,d|8,d,s|20,s,d|8,d,s|20,s,d|8,d,s|20,s,d|100,d,sd50"},
    {"Stacked 3", "m20|15,s,d|8,d,s|15,s,d|8,d,s|15,s,d|8,d,s|15,s,d|8,d,s|15,s,d|100,d,sd50"},
    {"Stacked 4", "m20|10,s,d|7,d,s|10,s,d|7,d,s|10,s,d|7,d,s|10,s,d|7,d,s|10,s,d|7,d,s|10,s,d|100,d,sd50"},
    {"Stacked 5",
     "m20|10,s,d|6,d,s|10,s,d|7,d,s|10,s,d|7,d,s|10,s,d|7,d,s|10,s,d|7,d,s|10,s,d|7,d,s|10,s,d|100,d,sd50"},
    {"Fuzz", "m10|50,dd,ss50|15,ss50,sb50|100,sb50,sw50"},
    {"Fuzz 2", "m20|50,dd,ss50|15,ss50,sw50|100,sw50,sb50"},
    {"Fuzz 3", "m20|50,dd,ss50|15,ss50,sw50|100,sw50,sw50"},
    {"Old World", "m14|50,ss,dd|100,dd,ss"},
    {"Modern Insert", "m40|20,sb62,dd|56,d,sb62|17,sb55,sb55|8,sb55,dd|100,d,d"},
    {"Gallery", "m22|10,ss60,dd|10,dd,sb60|67,ss80,ss80|8,sb80,dd|100,dd,sb100"},
    {"Gallery 2", "m22|10,ss60,dd|10,dd,sb60|67,ss80,sb80|8,sb80,dd|100,dd,sb100"},
    {"Gallery 3", "m22|10,ss60,dd|10,dd,sb60|67,sb70,ss70|8,ss70,dd|100,dd,sb100"},
};

constexpr std::size_t max_frame_styles = 100;
constexpr std::string_view fallback_style_name = "Double 4";
constexpr std::string_view plain_style = "100,ss,dd";
constexpr colorvalue mid_grey = rgbcolor(128, 128, 128);

struct named_style {
  std::string name;
  std::string style;
};

std::vector<named_style> styles;

const named_style* find_style(std::string_view name) {
  const auto found = std::find_if(styles.begin(), styles.end(),
                                  [name](const named_style& entry) { return sametextnocase(entry.name, name); });
  return found == styles.end() ? nullptr : &*found;
}

colorvalue letter_color(char letter, frame_colors colors) {
  switch (letter) {
    case 's':
    case '1': return colors.light;
    case 'd':
    case '2': return colors.dark;
    case 'i':
    case '3': return invertcolor(colors.light);
    case 'j':
    case '4': return invertcolor(colors.dark);
    case 'r':
    case '5': return rgbcolor(255, 0, 0);
    case 'g':
    case '8': return mid_grey;
    case 'w':
    case '9': return white_color;
    default: return black_color;
  }
}

colorvalue code_color(std::string_view code, frame_colors colors) {
  if (code.empty()) return colors.light;
  const colorvalue first = letter_color(code[0], colors);
  if (code.size() == 1) return first;
  return mixcolor(first, letter_color(code[1], colors), parseint(code.substr(2)));
}

/// Removes from `text` what stands before the first of the separators, and that separator.
std::string_view take_until(std::string_view& text, std::string_view separators) {
  const std::string_view taken = text.substr(0, text.find_first_of(separators));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

struct segment_fields {
  std::array<std::string_view, 3> fields;
  bool exchanges_colors = false;
};

segment_fields split_segment(std::string_view text) {
  segment_fields segment;
  std::size_t count = 0;
  while (!text.empty()) {
    const std::string_view field = take_until(text, ",");
    if (field == "x") {
      segment.exchanges_colors = !segment.exchanges_colors;
    } else if (!field.empty() && count < segment.fields.size()) {
      segment.fields[count++] = field;
    }
  }
  return segment;
}

}  // namespace

void addbuiltinframestyles() {
  if (!styles.empty()) return;
  for (const builtin_style& entry : builtin_styles) addframestyle(entry.name, entry.style);
}

void addframestyle(std::string_view name, std::string_view style) {
  if (name.empty() || style.empty() || styles.size() == max_frame_styles) return;
  styles.push_back({std::string(name), std::string(style)});
}

void clear_frame_styles() {
  styles.clear();
}

std::vector<std::string> frame_style_names() {
  std::vector<std::string> names;
  names.reserve(styles.size());
  for (const named_style& entry : styles) names.push_back(entry.name);
  return names;
}

std::string findframestyle(std::string_view name) {
  if (const named_style* named = find_style(name)) return named->style;
  if (const named_style* fallback = find_style(fallback_style_name)) return fallback->style;
  return std::string(plain_style);
}

frame_style_reader::frame_style_reader(std::string_view style, int border, frame_colors colors)
    : rest_(style),
      border_(std::max(border, 0)),
      remaining_(border_),
      colors_{colors.light == nocolor ? white_color : colors.light, colors.dark == nocolor ? mid_grey : colors.dark} {}

std::optional<frame_band> frame_style_reader::framestyleband() {
  frame_colors colors = colors_;
  while (!rest_.empty()) {
    const segment_fields segment = split_segment(take_until(rest_, "|\r\n"));
    const auto& [size, outer, inner] = segment.fields;
    if (segment.exchanges_colors) std::swap(colors.light, colors.dark);
    if (size.starts_with('m')) {
      if (const int best = parseint(size.substr(1)); best > 0) best_size_ = best;
      continue;
    }
    const std::int64_t percent = std::clamp(parseint(size), 0, 100);
    const int width = std::min(static_cast<int>(percent * border_ / 100), remaining_);
    if (width == 0) continue;
    remaining_ -= width;
    return frame_band{width, code_color(outer, colors), code_color(inner, colors)};
  }
  return std::nullopt;
}

frame_summary framestylecolors(std::string_view style, int border, frame_colors colors, colorvalue fallback) {
  frame_style_reader reader(style, border, colors);
  std::optional<frame_band> band = reader.framestyleband();
  frame_summary summary{.outer = band ? band->outer : fallback, .inner = fallback};
  for (; band; band = reader.framestyleband()) summary.inner = band->inner;
  summary.best_size = reader.best_size();
  return summary;
}

}  // namespace orvin
