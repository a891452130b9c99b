// Filling the style and picture tables of an engine's document.
#pragma once

#include <functional>

#include "duzareze/record.h"

namespace orvin {

/// Counts a change and asks for a repaint.
void duzarezemarkchanged(tduzareze& core);

/// The index of a style, added when missing, once the engine's font rules have had their say. A font that is new to the
/// document is taken from `stored_font` if that is sound.
int duzarezestyle(tduzareze& core, character_style style, byte_view stored_font = {});

/// The index of the typing style.
int duzarezedefaultstyle(tduzareze& core);

/// Returns the typing style to the host's defaults.
void duzarezeresetstyle(tduzareze& core);

/// The colour that the text of a style is drawn in, which may be a theme colour.
[[nodiscard]] colorvalue duzarezestylecolor(const tduzareze& core, int index);

/// The index of an encoded picture, added when missing.
int duzarezepictureadd(tduzareze& core, byte_view picture);

/// Finds, once for each style, the style that a change makes of it.
class style_mapper {
public:
  using change = std::function<void(character_style&)>;

  style_mapper(tduzareze& core, change how);

  int operator()(int index);

  /// Changes the text characters of a range of `items`. True when any of them looks different now.
  bool apply(styled_text& items, text_range range);

private:
  tduzareze& core_;
  change how_;
  std::vector<std::optional<int>> mapped_;
};

}  // namespace orvin
