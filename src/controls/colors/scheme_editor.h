#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "look/schemes.h"
#include "windowing/control.h"

namespace orvin {

/// A swatch of the editor or, without a slot, a heading.
struct scheme_entry {
  std::string_view caption;
  schemeslot slot = schemeslot::none;
  std::string_view hint;

  [[nodiscard]] constexpr bool is_heading() const { return slot == schemeslot::none; }
};

struct scheme_editor_options {
  int columns = 4;            ///< swatches in a row; 0 for all
  bool followscheme = false;  ///< shows the applied scheme, and writes the user's changes back to it

  std::function<void()> onlistchange = {};  ///< a command has added a scheme or put another in use
};

/// The colours of a scheme as a grid of swatches. A click on one opens the colour dialog, and a drag out of it takes a
/// colour from the screen.
class tbasiccolors : public tbasiccontrol {
public:
  explicit tbasiccolors(control_owner owner);

  [[nodiscard]] scheme_editor_options& options() { return options_; }

  /// Makes this the editor of all colours of the applied scheme.
  void buildlist();

  /// What is shown, as a "col2" text.
  [[nodiscard]] const std::string& scheme() const { return scheme_; }
  [[nodiscard]] colorvalue entrycolor(schemeslot slot) const { return schemeslotcolour(scheme_, slot); }
  /// In the control's coordinates; empty for a slot that has no swatch.
  [[nodiscard]] rect entryrect(schemeslot slot) const;

  /// Changes a colour as the user would. A seed generates its colours when it changes, and with `force` in any case.
  void setentrycolor(schemeslot slot, colorvalue color, bool force = false);

  /// "?copy", "?paste", "?pastenew", "?pasteuse", "?pasteuse2", "?brighten" or "?darken", with or without ".hex".
  /// Anything else names a scheme to store the colours in, and with `apply` a change to it is then put in force.
  void runcommand(std::string_view command, bool apply);

  [[nodiscard]] int prefheight(int width) override;
  [[nodiscard]] std::vector<shown_caption> captions() const override;
  bool action(const input_state& input) override;

protected:
  void timer() override;
  void paint(control_canvas& target) override;

private:
  struct placed_entry {
    const scheme_entry* entry = nullptr;
    rect area;
  };

  void show_scheme(std::string scheme);
  void load_applied_scheme();
  void write_back(std::string_view name, bool apply);
  void apply_and_announce();
  [[nodiscard]] std::optional<std::string> clipboard_scheme(int shift);
  void paste_over();
  void paste_to_file();
  void paste_and_use(int shift);
  void shift_pasted(int shift);

  void take_click(schemeslot slot);

  [[nodiscard]] int gap() const;
  [[nodiscard]] int row_length() const;
  [[nodiscard]] int swatch_height() const;
  [[nodiscard]] std::vector<placed_entry> arrange() const;
  [[nodiscard]] const scheme_entry* entry_at(point where) const;
  void paint_swatch(control_canvas& target, const placed_entry& swatch) const;
  static void paint_heading(control_canvas& target, const placed_entry& heading);

  scheme_editor_options options_;
  std::span<const scheme_entry> entries_;
  std::string scheme_;
  std::string schemename_;  ///< where the colours were loaded from
  int loaded_apply_ = -1;   ///< the `applycount` at that time
  bool edited_ = false;     ///< the user has changed a colour since the last timer step
  schemeslot pressedentry_ = schemeslot::none;
};

inline tbasiccolors& addcolors(tbasiccontrol& parent) {
  return parent.add<tbasiccolors>();
}

}  // namespace orvin
