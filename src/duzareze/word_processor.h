#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/status.h"
#include "duzareze/directive_name.h"
#include "duzareze/record.h"
#include "windowing/control.h"

namespace orvin {

class tbasicscrollbar;
struct scroll_range;

/// A place in a document. Whatever is not given is left alone.
struct document_place {
  std::optional<int> vpos = {};  ///< the top line in view, from 0
  std::optional<int> hpos = {};
  std::optional<int> caret = {};
  std::optional<int> anchor = {};

  friend bool operator==(const document_place&, const document_place&) = default;
};

/// Whether the tags in a document that is loaded are expanded: see "duzareze/markup.h".
enum class markup_mode { literal, expanded };

/// The fonts that a control shows its text in.
enum class font_kind {
  own = 0,          ///< those of the document
  look = 1,         ///< the look's font and size, for all of it
  second_look = 2,  ///< the look's second font and its size
};

struct kwp_options {
  bool stripes = false;      ///< every other line is a little darker
  bool enhancedcopy = true;  ///< a formatted control's menu can copy as kwd and kwp
  bool colorise = true;      ///< pictures follow the setting "coloriseimages"
  bool pixelscroll = true;   ///< the wheel and the vertical bar work in pixels; else in lines

  /// Pixels between the client area and the page.
  int marginleft = 2;
  int marginright = 2;
  int margintop = 0;
  int marginbottom = 0;

  /// After "paste" or "pastereplace", as `editcommand` ran it, has worked.
  std::function<void(std::string_view command)> onpaste = {};
};

/// The word-processor control: a Duzareze engine with scroll bars and an edit menu. It starts out editable, with undo,
/// in the colours of the look.
///
///     addkwp(dialog, "The message", bytes_of(message)).makeviewer().makeplain();
class tbasickwp : public tbasiccontrol {
public:
  /// What all the commands of the edit menu begin with.
  static constexpr std::string_view command_prefix = "kwp.";

  explicit tbasickwp(control_owner owner);

  /// For running directives: see "duzareze/engine.h".
  [[nodiscard]] tduzareze& core() { return core_; }
  [[nodiscard]] const tduzareze& core() const { return core_; }

  [[nodiscard]] kwp_options& options() { return options_; }
  [[nodiscard]] const kwp_options& options() const { return options_; }

  [[nodiscard]] tbasicscrollbar& vbar() const { return vbar_; }
  [[nodiscard]] tbasicscrollbar& hbar() const { return hbar_; }

  // The document

  /// Shows plain text, kwd, kwp or RTF. One that cannot be read changes nothing, and answers false.
  bool loaddoc(byte_view document, const document_place& place = {}, markup_mode markup = markup_mode::literal);
  bool load(byte_view document, std::optional<int> vpos = {}) { return loaddoc(document, {.vpos = vpos}); }
  bool revertto(byte_view document) { return load(document, 0); }

  /// All of the document as "txt" (also for an empty format), "txtwin", "kwd" or "kwp". Keys that were still waiting
  /// for the timer are in it.
  result<tstr8> savedoc(std::string_view format);
  result<tstr8> savetext() { return savedoc("txt"); }

  /// Keeps what the menu's "Revert..." goes back to; with nothing, the menu has no such item.
  void keeporiginal(std::optional<byte_view> document);

  /// Runs "undo", "redo", "copy", "copyall", "paste", "pastereplace", "deleteall" or "clearall", in any case, with the
  /// simplest format that keeps the document's looks.
  status editcommand(std::string_view command);

  // Behaviour

  /// Above the plain level the menu offers styles. Web addresses become ordinary text.
  void setformatting(format_level level, font_kind fonts);
  void makeplain() { setformatting(format_level::plain, font_kind::look); }
  /// Read-only, without a caret, and filling the rest of its panel.
  tbasickwp& makeviewer();

  [[nodiscard]] bool readonly() const { return core_.options.readonly; }
  void setreadonly(bool on);

  [[nodiscard]] bool undoenabled() const;
  void setundo(bool on);
  void enableundo() { setundo(true); }

  void setwrapstyle(wrap_mode style);
  /// On, a document that is loaded does not bring its own wrap style.
  void setkeepwrapstyle(bool on);

  // Colours

  /// Takes the style of an empty document, and the page's colours, from the look as it is now.
  void lookdefaults();
  /// Black for all the named styles, on a white page.
  tbasickwp& usethemecolors();
  /// On, text and page have the look's colours, whatever the document says.
  void setoverride(bool on);
  /// On, and without the override, the background is the page's colour.
  void setusepagecolor(bool on);

  // Scrolling

  /// The top line in view, from 0.
  [[nodiscard]] int vpos();
  void setvpos(int line);
  /// Goes to a place once the lines that are waiting to be wrapped have been; with `wrapall`, once all have.
  void setpending(const document_place& place, bool wrapall);
  /// Scrolls the line of a position, from 1, to the top.
  void showpos(int position);

  /// The engine's periodic work, after which the bars and the screen follow it. Unless forced, a hidden control does it
  /// only twice a second.
  void pulse(bool force);
  /// Brings the engine up to date with the focus and the look, and the bars with the engine.
  void sync();

  /// The lines in view.
  [[nodiscard]] std::vector<shown_caption> captions() const override;
  bool action(const input_state& input) override;
  bool shortcut(const input_state& input) override;

  /// The edit menu. An owner may put it into a menu of its own.
  void fillmenu(menu_request& menu) override;
  bool menucommand(std::string_view menu_name, const command_report& pick) override;

protected:
  void timer() override;
  void layout() override;
  void paint(control_canvas& target) override;

private:
  /// The room inside the border, the bars and the margins, in the control's coordinates.
  [[nodiscard]] rect page_area() const;
  [[nodiscard]] scroll_range vertical_range();
  void connect_bars();
  void go_to_pending_place();
  void sync_bars();
  void sync_colors();
  void follow_wheel(int notches);
  void follow_key(const input_state& input);
  void follow_pointer(const input_state& input);
  void revert();
  void erase_all(directive_name directive, std::string_view question);

  tduzareze core_;
  kwp_options options_;
  tbasicscrollbar& hbar_;
  tbasicscrollbar& vbar_;

  bool formatted_ = false;
  bool usepagecolor_ = false;
  std::optional<tstr8> revertcopy_;
  document_place pending_;

  std::int64_t pulsedue_ = 0;
  std::int64_t syncdue_ = 0;
  int fastsyncs_ = 0;  ///< how many of the quick syncs that follow a load are still to come
  bool stripesignature_ = false;
  [[no_unique_address]] instance_counter<object_kind::kwp> counter_;
};

struct kwp_setup {
  wrap_mode wrapstyle = wrap_mode::view;
  bool stripes = false;
  bool autoheight = false;
  markup_mode markup = markup_mode::literal;
};

/// Adds a word-processor control that shows `document`, which is only read.
tbasickwp& addkwp(tbasiccontrol& parent, std::string_view hint, byte_view document, const kwp_setup& setup = {});

}  // namespace orvin
