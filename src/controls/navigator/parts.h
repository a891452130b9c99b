#pragma once

#include "controls/navigator/modes.h"
#include "platform/geometry.h"

namespace orvin {

class tbasiccontrol;
class tbasicedit;
class tbasicmenu;
class tbasictitle;
class tbasictoolbar;

/// A navigator's children. Each is null until a mode has needed it, and then lives as long as the navigator.
struct nav_parts {
  tbasicmenu* favlist = nullptr;
  tbasicmenu* filelist = nullptr;
  tbasictoolbar* toptoolbar = nullptr;
  tbasictoolbar* bottomtoolbar = nullptr;

  // These are made together, for opening and saving.
  tbasicedit* nameedit = nullptr;
  tbasicedit* formatedit = nullptr;
  tbasiccontrol* previewbox = nullptr;
  tbasictitle* previewtitle = nullptr;
  tbasictitle* favtitle = nullptr;
  tbasictitle* filetitle = nullptr;
  tbasictitle* nametitle = nullptr;
  tbasictitle* formattitle = nullptr;
};

/// Adds the parts that the mode needs and that are still missing. They are not yet wired to anything.
void make_nav_parts(nav_parts& parts, tbasiccontrol& navigator, const mode_traits& mode);

/// Shows the parts of the mode and hides the others.
void show_nav_parts(const nav_parts& parts, const mode_traits& mode, bool with_preview);

/// Shares `area` of the surface out among the parts that show.
void place_nav_parts(const nav_parts& parts, const mode_traits& mode, rect area);

}  // namespace orvin
