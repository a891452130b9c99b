/*
 * Carries out the lines of one picture. The first word of a line selects a painter method from a
 * table, and that method reads the rest of the line and works on the canvas. Colours and pieces
 * are looked up by name in the painter's own copy of the definitions, and shapes pass through the
 * placements of the pieces being drawn before they reach the canvas. Words are taken from left to
 * right, so the order of the read calls is the grammar of a line.
 */
#include "drawing.h"

#include <charconv>
#include <string_view>
#include <utility>

namespace orvin::artwork {
namespace {

template <typename Value>
const Value& look_up(const std::map<std::string, Value>& table, statement& line, const std::string& kind) {
  const std::string name = line.word();
  const auto found = table.find(name);
  if (found == table.end()) throw line.problem("unknown " + kind + ": " + name);
  return found->second;
}

color read_color(statement& line) {
  constexpr std::size_t written_length = std::string_view("#RRGGBB").size();
  const std::string text = line.word();
  const char* end = text.data() + text.size();
  unsigned value = 0;
  // Parsing stops at the first character that is not a hexadecimal digit, so #12345G ends short of
  // `end` and is refused.
  if (text.size() != written_length || text[0] != '#' || std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
    throw line.problem("not a colour: " + text);
  }
  // For #FF8000 a shift by 8 leaves 0xFF80, and the cast keeps its low byte, 0x80, as green.
  const auto channel = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
  return {channel(16), channel(8), channel(0)};
}

// A path has at least two points, because the loop asks for another one before it looks for the
// end of the line.
path read_path(statement& line) {
  path course = {line.pair()};
  do {
    if (line.accept("~")) {
      // Read in a statement of its own, since C++ does not fix the order in which arguments are
      // evaluated.
      const place pull = line.pair();
      append_curve(course, pull, line.pair());
    } else {
      course.push_back(line.pair());
    }
  } while (!line.at_end());
  return course;
}

shape read_box(statement& line) {
  const place corner = line.pair();
  const place size = line.pair();
  return box(corner, size, line.at_end() ? 0 : line.number());
}

shape read_disc(statement& line) {
  const place centre = line.pair();
  return disc(centre, line.number());
}

shape read_polygon(statement& line) {
  return polygon(read_path(line));
}

shape read_line(statement& line) {
  // The width comes first because the path takes all the words that are left.
  const double width = line.number();
  return stroke(read_path(line), width);
}

shape read_arc(statement& line) {
  const double width = line.number();
  const place centre = line.pair();
  const double radius = line.number();
  const place angles = line.at_end() ? place{0, 360} : line.pair();
  return stroke(arc(centre, radius, angles.x, angles.y), width);
}

/// Carries out lines on one canvas.
class painter {
public:
  painter(definitions known, int width, int height) : known_(std::move(known)), canvas_(width, height) {}

  void run(const std::vector<statement>& lines) {
    static const std::map<std::string, void (painter::*)(statement&)> verbs = {
        {"fill", &painter::fill<reach::everywhere>},
        {"body", &painter::body},
        {"tint", &painter::fill<reach::painted_places>},
        {"back", &painter::fill<reach::clear_places>},
        {"cut", &painter::cut},
        {"grid", &painter::grid},
        {"use", &painter::use},
        {"color", &painter::recolor}};
    // Each line is copied, as reading moves its position; the stored piece can then be used again
    // from its first word.
    for (statement line : lines) {
      (this->*look_up(verbs, line, "verb"))(line);
      line.expect_end();
    }
  }

  [[nodiscard]] picture finish() const { return canvas_.finish(); }

private:
  template <reach covers>
  void fill(statement& line) {
    // Reads the brush before the shape, and passes on no rim; that is what sets this apart from
    // `body`.
    const brush given = read_brush(line);
    canvas_.paint(read_shape(line), {.top = given.top, .bottom = given.bottom, .covers = covers});
  }

  void body(statement& line) {
    const brush rimmed = read_brush(line);
    canvas_.paint(read_shape(line), rimmed);
  }

  void cut(statement& line) { canvas_.cut(read_shape(line)); }

  void grid(statement& line) {
    const place corner = line.pair();
    // Each round takes a mark and its colour. With the corner at 3,4 and a first row of two dots
    // and a #, the mark # paints the pixel at 5,4.
    do {
      const char mark = line.word().front();
      const color paint = look_up(known_.swatches, line, "colour").fill;
      for (std::size_t y = 0; y < line.rows.size(); ++y) {
        for (std::size_t x = 0; x < line.rows[y].size(); ++x) {
          if (line.rows[y][x] != mark) continue;
          const place cell{static_cast<double>(x), static_cast<double>(y)};
          canvas_.paint(in_place(box(corner + cell, {1, 1}, 0)), {.top = paint, .bottom = paint});
        }
      }
    } while (!line.at_end());
  }

  void use(statement& line) {
    const auto& piece = look_up(known_.pieces, line, "piece");
    // The words mirror, turn, scale and at may each be left out, but must come in this order.
    placement where{.mirrored = line.accept("mirror"), .pivot = canvas_.centre()};
    if (line.accept("turn")) where.degrees = line.number();
    if (line.accept("scale")) where.scale = line.number();
    if (line.accept("at")) where.offset = line.pair();
    placements_.insert(placements_.begin(), where);
    run(piece);
    placements_.erase(placements_.begin());
  }

  // The change outlasts a piece that makes it, but ends with the picture, since `known_` is a
  // copy.
  void recolor(statement& line) { known_.define_color(line); }

  brush read_brush(statement& line) const {
    const swatch& top = look_up(known_.swatches, line, "colour");
    const swatch& bottom = line.accept(">") ? look_up(known_.swatches, line, "colour") : top;
    // The rim belongs to the bottom colour, which is the top one when no second colour is given.
    return {.top = top.fill, .bottom = bottom.fill, .rim = bottom.rim};
  }

  shape read_shape(statement& line) const {
    static const std::map<std::string, shape (*)(statement&)> readers = {
        {"box", read_box}, {"disc", read_disc}, {"poly", read_polygon}, {"line", read_line}, {"arc", read_arc}};
    return in_place(look_up(readers, line, "shape")(line));
  }

  [[nodiscard]] shape in_place(shape area) const {
    // For a piece inside another, the inner placement is applied first and the outer one then
    // moves the result.
    for (const placement& where : placements_) area = placed(std::move(area), where);
    return area;
  }

  definitions known_;
  canvas canvas_;
  std::vector<placement> placements_;  ///< Of the pieces being drawn, the innermost first.
};

}  // namespace

void definitions::define_color(statement& line) {
  const std::string name = line.word();
  if (line.accept("=")) {
    const swatch same = look_up(swatches, line, "colour");
    swatches[name] = same;
    return;
  }
  const color fill = read_color(line);
  // Without a second colour the rim equals the fill. A name that exists already is overwritten.
  swatches[name] = {.fill = fill, .rim = line.at_end() ? fill : read_color(line)};
}

picture draw(const definitions& known, int width, int height, const std::vector<statement>& lines) {
  painter artist(known, width, height);
  artist.run(lines);
  return artist.finish();
}

}  // namespace orvin::artwork
