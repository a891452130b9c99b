// How characters look, and the table in which a document keeps each look once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "look/fonts/font_names.h"

namespace orvin {

inline constexpr int default_font_size = 12;

/// Font names that begin like this name a role, such as "$brisa.header1", and can take a theme colour.
inline constexpr std::string_view named_style_prefix = "$brisa.";

/// The nearest size, in points, that a style may have.
[[nodiscard]] int clamp_font_size(int size);

enum class paragraph_align { left, center, right };

/// 0, 1 and 2 as documents and directives number them; other numbers are clamped.
[[nodiscard]] paragraph_align align_from_number(int number);

struct font_flags {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;

  friend bool operator==(font_flags, font_flags) = default;
};

struct character_style {
  std::string name{first_font_alias};
  int size = default_font_size;
  font_flags flags;
  colorvalue color = black_color;
  colorvalue bkcolor = nocolor;
  colorvalue bordercolor = nocolor;               ///< kept and stored, but never painted
  paragraph_align align = paragraph_align::left;  ///< counts only in the style of a line end

  friend bool operator==(const character_style&, const character_style&) = default;
};

/// Whether characters of a style stand out from their page: they have a background, and not one of the page's colour.
[[nodiscard]] bool is_highlighted(const character_style& style, colorvalue page);

/// A style as it was resolved for one zoom factor.
struct tstyleslot {
  character_style style;
  int zoom = 1;
  int fontslot = 0;
};

class style_table {
public:
  int size() const { return static_cast<int>(slots_.size()); }

  /// An entry that is not in use reads as the default style.
  const tstyleslot& operator[](int index) const { return index < size() ? slots_[index] : unused_; }

  /// Font names are compared ignoring case.
  [[nodiscard]] std::optional<int> find(const character_style& style, int zoom) const;

  /// The index of the new entry. A full table gives up its last one.
  int add(tstyleslot slot);

private:
  std::vector<tstyleslot> slots_;
  tstyleslot unused_;
};

}  // namespace orvin
