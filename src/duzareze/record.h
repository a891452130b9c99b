// The state of one word-processing engine. Directives work on it; see "duzareze/engine.h".
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>

#include "duzareze/layout/line_layout.h"
#include "duzareze/model/document.h"
#include "duzareze/undo/undo_store.h"

namespace orvin {

enum class engine_state { fresh, initing, inited };

/// What a host chooses. It may write these, and `text_document::rules`, at any time after "init".
struct engine_options {
  format_level formatlevel = format_level::full;
  bool readonly = false;
  bool showcursor = true;
  bool havefocus = true;
  bool linkson = true;         ///< web addresses are underlined and open on a click
  bool followzoom = true;      ///< text and pictures grow with the interface zoom
  bool featherfollows = true;  ///< the edges of glyphs are softened as the look says
  bool keepwrapstyle = false;  ///< a document that is read does not bring its own wrap style
  bool clipshortcuts = true;
  bool styleshortcuts = true;
  bool hold = false;              ///< the window is being resized, so wrapping waits
  std::string defformat = "txt";  ///< what "copy" writes when it is not told

  // The style that an empty document is typed in.
  std::string defname{first_font_alias};
  int defsize = default_font_size;
  colorvalue defcolor = black_color;
};

/// The selection runs from the smaller of `caret` and `anchor` up to, but without, the larger.
struct engine_caret {
  int caret = 1;
  int anchor = 1;
  std::optional<int> movetarget;  ///< where the next timer takes the caret
  bool showcaret = false;         ///< the next timer scrolls sideways to the caret
  bool caretmoved = false;        ///< the next timer scrolls up or down to the caret
  int caretx = 0;                 ///< the left edge of the caret's item, which moves up and down aim for

  bool blinkphase = false;
  bool caretvisible = true;
  bool caretdrawn = false;  ///< the last paint came by the caret's position
  std::int64_t caretawakeuntil = 0;
};

enum class wrap_mode { none, view, paper };

/// 0, 1 and 2 as documents and directives number them; other numbers are clamped.
constexpr wrap_mode wrap_mode_from_number(int number) {
  return static_cast<wrap_mode>(std::clamp(number, 0, static_cast<int>(wrap_mode::paper)));
}

struct page_setup {
  wrap_mode wrapstyle = wrap_mode::view;
  int papersize = 0;
  int dpi = 95;
  bool landscape = false;
  int pagewidth = 800;
  int pageheight = std::numeric_limits<int>::max();
};

struct engine_view {
  int viewwidth = 800;
  int viewheight = 600;
  int vpos = 0;        ///< the line that the view is fixed to
  int vposoffset = 0;  ///< how far the top of the view lies below the top of that line
  int hpos = 0;
  bool vhostsync = false;  ///< the host must read the vertical range and position again
  bool hhostsync = false;
  int feather = 0;
  bool mustpaint = true;
  bool paintlock = false;
};

struct engine_colors {
  colorvalue pagecolor = white_color;
  colorvalue selcolor = rgbcolor(136, 195, 255);
  colorvalue selfontcolor = rgbcolor(0, 0, 160);
  colorvalue viewcolor = rgbcolor(152, 152, 152);

  bool override2 = false;  ///< paint in the next two colours, whatever the document says
  colorvalue pagecolor2 = rgbcolor(240, 240, 240);
  colorvalue pagefontcolor2 = black_color;
  bool colorise2 = false;  ///< and pictures in shades between them

  bool themecolors = false;  ///< black text of "$brisa.text1".."5" and "$brisa.header1".."5" takes these colours
  std::array<colorvalue, 10> themecolor{};

  // What the last kwd document said of itself.
  colorvalue docfontcolor = nocolor;
  colorvalue docfontcolor2 = nocolor;
  colorvalue docbgcolor = nocolor;
};

struct engine_changes {
  bool modified = false;
  int dataid = 0;
  int paintid = 0;
};

/// Keys and pointer events wait here for the next timer.
struct engine_input {
  std::deque<std::string> keyqueue;
  std::deque<std::string> mousequeue;
  bool shiftdown = false;
  bool mousedown = false;
  bool rightdown = false;
  std::string briefstatus;  ///< the name of the last shortcut that ran
};

/// The timer's deadlines, and what it saw last.
struct engine_timer {
  bool timerbusy = false;
  std::int64_t layoutdue = 0;
  std::int64_t blinkdue = 0;
  std::int64_t fontcheckdue = 0;
  int settingsgen = 0;
  int zoomapplied = 1;
  std::string fontsignature;
  std::array<int, 6> viewsignature{};
};

enum class pending_kind { none, backspaces, deletes, typing, picture, applied };

/// The undo step that is still growing.
struct pending_edit {
  pending_kind pendkind = pending_kind::none;
  int pendpos = 1;
  int pendcount = 0;     ///< of the items inserted from `pendpos` on
  styled_text pendtext;  ///< the items deleted, or those of the step just applied
};

struct tduzareze {
  engine_state state = engine_state::fresh;
  engine_options options;

  text_document document;
  character_style typing;  ///< what the next character looks like
  engine_caret cursor;
  engine_changes changes;

  page_setup page;
  line_layout layout;
  std::optional<wrap_request> wrapqueue;  ///< all requests since the last timer, merged
  engine_view view;
  engine_colors colors;

  engine_input input;
  engine_timer timer;
  undo_store undo;
  pending_edit pending;
};

}  // namespace orvin
