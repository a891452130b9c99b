// Frame styles: how the border of a window is painted, as bands from the outside in.
//
// A style is a text such as "m16|80,ss,dd|100,dd,ss", in segments that "|" or a line end separates. "m16" names the
// border size at which it looks best. Any other segment is a band: its width as a percentage of the border, its outer
// and its inner colour. A colour is a letter, or two letters and the percentage of the second: "sb60" is 60 % black.
//
//     s, 1  light colour      i, 3  its inverse      r, 5  red       b, 0  black (as any other letter)
//     d, 2  dark colour       j, 4  its inverse      g, 8  grey      w, 9  white
//
// A field "x" exchanges light and dark for its band.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"

namespace orvin {

/// Fills the table of named styles, unless it holds any.
void addbuiltinframestyles();

/// Ignored when either text is empty, or the table holds its 100 styles.
void addframestyle(std::string_view name, std::string_view style);

void clear_frame_styles();

/// In the order in which they were added.
std::vector<std::string> frame_style_names();

/// The style of that name, ignoring case; "Double 4" for any other name.
std::string findframestyle(std::string_view name);

/// What "s" and "d" stand for. None means white and grey.
struct frame_colors {
  colorvalue light = nocolor;
  colorvalue dark = nocolor;
};

struct frame_band {
  int width = 0;  ///< in pixels, at least 1
  colorvalue outer = 0;
  colorvalue inner = 0;

  friend bool operator==(const frame_band&, const frame_band&) = default;
};

/// Reads a style for a border of a given thickness. It borrows the text.
class frame_style_reader {
public:
  frame_style_reader(std::string_view style, int border, frame_colors colors);

  /// The next band that has any width; nothing at the end of the style.
  std::optional<frame_band> framestyleband();

  /// The last best size that was passed; 0 for none.
  int best_size() const { return best_size_; }

private:
  std::string_view rest_;
  int border_;
  int remaining_;
  frame_colors colors_;
  int best_size_ = 0;
};

struct frame_summary {
  int best_size = 0;
  colorvalue outer = 0;
  colorvalue inner = 0;
};

/// The colours on the two sides of a whole frame; `fallback` for both when no band has any width.
frame_summary framestylecolors(std::string_view style, int border, frame_colors colors, colorvalue fallback);

}  // namespace orvin
