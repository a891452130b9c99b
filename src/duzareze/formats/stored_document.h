// What a reader makes of a document's bytes, before any engine takes it in.
#pragma once

#include <map>
#include <optional>

#include "core/containers/tstr8.h"
#include "duzareze/record.h"

namespace orvin {

struct stored_style {
  character_style style;
  int fontslot = 0;
};

struct kwd_colors {
  colorvalue font = black_color;
  colorvalue second = rgbcolor(255, 0, 0);
  colorvalue page = white_color;
};

struct stored_document {
  styled_text content;  ///< its indexes are keys of `styles` and `pictures`; it need not end with a line end
  bool plain = false;   ///< there are no styles: the text takes the typing style
  std::map<int, stored_style> styles;
  std::map<int, tstr8> pictures;
  std::map<int, tstr8> fonts;  ///< unchecked font blobs

  // What the document says about its page.
  std::optional<colorvalue> pagecolor;
  std::optional<bool> landscape;
  std::optional<wrap_mode> wrapstyle;
  std::optional<kwd_colors> colors;
};

}  // namespace orvin
