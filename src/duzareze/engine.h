// Duzareze, the word-processing engine. It knows no window: a host owns a `tduzareze`, sends it "init", pushes keys and
// pointer events, runs "timer" from its own timer, and paints it when "canpaint" and "mustpaint" say so.
//
//     tduzareze core;
//     duzarezerun(core, "init");
//     duzarezerun(core, "ioset", "Hello");
//     duzarezekey(core, key_code::end);
//     duzarezerun(core, "timer");
//     duzarezepaint(core, buffer, {.view = page, .clip = visible});
//
// The directives are named in "duzareze/directive_name.h". Positions count from 1, lines from 0.
#pragma once

#include <string>
#include <string_view>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "duzareze/directive_name.h"
#include "duzareze/record.h"
#include "imaging/image.h"
#include "imaging/owner_mask.h"
#include "look/painting/corners.h"
#include "platform/geometry.h"
#include "windowing/keys.h"

namespace orvin {

struct directive_reply {
  std::string text;        ///< a number, a flag ("1", and "0" or "") or a word; often empty
  tstr8 output;            ///< the document that "ioget" wrote
  std::string_view error;  ///< what went wrong, in words that last as long as the program

  /// Whether the directive is known and was carried out. One with nothing to do, such as a refused edit, succeeds.
  [[nodiscard]] bool ok() const { return error.empty(); }
};

/// Runs a directive, named in any case. One that sets a value only answers it when the argument is empty.
directive_reply duzarezeexecute(tduzareze& core, directive_name directive, byte_view argument = {});

/// The same for a name that comes as text: one that no directive has fails with "Task failed".
directive_reply duzarezeexecutenamed(tduzareze& core, std::string_view directive, byte_view argument = {});

/// Whether the directive succeeded.
bool duzarezerun(tduzareze& core, directive_name directive, std::string_view argument = {});
bool duzarezerun(tduzareze& core, directive_name directive, int argument);

/// Whether the directive answered something other than "" and "0".
bool duzarezeflag(tduzareze& core, directive_name directive, byte_view argument = {});
bool duzarezeflagtext(tduzareze& core, directive_name directive, std::string_view argument);

/// The directive's answer as a number; 0 when it failed.
int duzarezeint(tduzareze& core, directive_name directive, byte_view argument = {});
int duzarezeinttext(tduzareze& core, directive_name directive, std::string_view argument);

// What a host chooses that no directive carries. None of these marks the document changed.

/// On, edits are refused.
void set_readonly(tduzareze& core, bool on);
/// On, a document that is read does not bring its own wrap style.
void set_keep_wrap_style(tduzareze& core, bool on);
/// On, as while the host's window is being resized, wrapping waits.
void set_hold(tduzareze& core, bool on);
/// On, web addresses are underlined and open on a click.
void set_links(tduzareze& core, bool on);
/// How much formatting edits and documents that are read may bring.
void set_format_level(tduzareze& core, format_level level);

/// A font name that stands for every other when not empty, and where sizes come from (`size_mode_own` and the like).
/// The next "timer" brings the fonts in line with them.
void set_font_rules(tduzareze& core, std::string_view fontoverride, int sizemode);

/// The style that an empty document is typed in.
struct typing_defaults {
  std::string_view name;
  int size = default_font_size;
  colorvalue color = black_color;
};
void set_typing_defaults(tduzareze& core, const typing_defaults& defaults);

/// The page's own colour, which kwd and kwp documents keep, and the colour of the view.
void set_page_colors(tduzareze& core, colorvalue page, colorvalue view);
/// Turns the theme colours on, all of them `color`: black text of the named styles, "$brisa.text1" to "$brisa.header5",
/// is drawn in it.
void use_theme_color(tduzareze& core, colorvalue color);

/// Queues a key for the next "timer".
void duzarezekey(tduzareze& core, key_code key);

struct pointer_report {
  point at;  ///< from the top left of the view
  bool pressed = false;
  bool right_button = false;
};

/// Queues a pointer event for the next "timer".
void duzarezemouse(tduzareze& core, const pointer_report& pointer);

/// Whether "init" has run.
[[nodiscard]] inline bool duzarezeready(const tduzareze& core) {
  return core.state == engine_state::inited;
}

/// Where a document is painted, in the pixels of the buffer.
struct document_canvas {
  rect view;  ///< the page area
  rect clip;  ///< what can be seen of the host
  owner_mask mask;
  colorvalue stripes = nocolor;  ///< fills every other line
  corner_options corners;        ///< the host's, which glyphs stay inside
};

/// Paints the lines in view over what the buffer holds. False when the engine is not ready, the buffer has neither 24
/// nor 32 bits a pixel, or a rectangle is empty.
bool duzarezepaint(tduzareze& core, raster& buffer, const document_canvas& where);

}  // namespace orvin
