#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/icon_id.h"
#include "core/numbers.h"
#include "windowing/control.h"

namespace orvin {

/// A change of those that alter the field's look shows at its next timer step.
struct edit_options {
  int maxlength = max_int;  ///< 0 or less is no limit either
  bool readonly = false;
  bool password = false;
  bool hasbutton = false;      ///< the right icon sits in a padded box
  bool clickanywhere = false;  ///< a click beside the right icon fires `onclick` too, unless `oniconclick` takes it
  bool transforms = true;      ///< the menu offers the case and clean-up commands

  std::string label;   ///< a line above the text
  float progress = 0;  ///< in percent; from 1 up it is a bar behind the text
  std::string iconhint;
  std::string buttonhint;
  icon_id showicon = icon_id::none;  ///< replaces the right icon while a password is shown

  std::function<void()> ontextchange;  ///< at once, whoever changed the text
  std::function<void()> onclick;       ///< on the right icon
  std::function<void()> oniconclick;   ///< on the left icon; once set, the only event that a click there fires
  std::function<void()> onpasswordtoggle;
};

/// A one-line text field. Typing appends and Backspace removes the last character: there is no caret position and no
/// selection. It has one step of undo, in which a run of edits of one kind counts as one.
class tbasicedit : public tbasiccontrol {
public:
  /// The prompt shows while the field is empty.
  explicit tbasicedit(control_owner owner, std::string_view prompt = {});

  [[nodiscard]] edit_options& options() { return options_; }
  [[nodiscard]] const edit_options& options() const { return options_; }

  [[nodiscard]] const std::string& text() const { return text_; }
  /// Keeps the first line that is not empty, cut to `maxlength`.
  void settext(std::string_view text);
  [[nodiscard]] const std::string& prompt() const { return prompt_; }

  void seticon(icon_id icon);
  void setbuttonicon(icon_id icon);
  /// Makes the field a read-only one with a list button, which fires `onclick` wherever it is clicked.
  void makepicker();

  [[nodiscard]] bool canundo() const { return canundo_ && !options_.readonly; }
  /// A second undo brings the edit back.
  void undo();
  void clearundo();

  [[nodiscard]] bool passwordshown() const { return passwordshown_; }
  [[nodiscard]] bool canclearpass() const;
  /// Asks, and then empties the text and the undo step.
  void clearpass();

  /// Runs a command of the field's menu, such as "edit.paste". False when the field has no such command.
  bool runcommand(std::string_view name);

  [[nodiscard]] int prefheight(int width) override;
  /// The text as it is drawn: masked for a password, the prompt when empty.
  [[nodiscard]] std::vector<shown_caption> captions() const override;
  bool action(const input_state& input) override;
  bool shortcut(const input_state& input) override;
  void focuschange() override { checkstate(); }

protected:
  void timer() override { checkstate(); }
  void paint(control_canvas& target) override;
  void fillmenu(menu_request& menu) override;
  bool menucommand(std::string_view menu_name, const command_report& pick) override;

private:
  friend class edit_commands;

  enum class edit_kind { none, typing, deleting, transform };

  /// Where the parts are, in the control's coordinates. One that the field lacks is empty.
  struct geometry {
    rect iconrect;
    rect buttonrect;
    rect textrect;
  };

  /// What the look depends on besides the text.
  struct look_state {
    bool masked = false;
    bool passwordshown = false;
    bool hasbutton = false;
    bool over_button = false;
    bool button_held = false;
    bool caret = false;
    float progress = 0;
    std::string label = {};

    friend bool operator==(const look_state&, const look_state&) = default;
  };

  void snapshot();
  void beginedit(edit_kind kind);
  void flush();
  void showpassword(bool shown);
  void type(key_code key);
  void click(point where);
  void keep_caret_solid();
  void checkstate();

  [[nodiscard]] std::string hint_at(point where) const;
  [[nodiscard]] bool masked() const;
  [[nodiscard]] bool caret_visible() const;
  [[nodiscard]] std::string shown_text() const;
  [[nodiscard]] int label_height() const;
  [[nodiscard]] geometry measure() const;
  [[nodiscard]] look_state present_look() const;
  void paint_progress(control_canvas& target, const geometry& parts) const;
  void paint_button(control_canvas& target, const rect& area) const;
  void paint_text(control_canvas& target, const rect& area) const;

  edit_options options_;
  std::string text_;
  std::string prompt_;
  icon_id icon_ = icon_id::none;
  icon_id buttonicon_ = icon_id::none;
  bool passwordshown_ = false;

  std::string undotext_;
  edit_kind undokind_ = edit_kind::none;
  bool canundo_ = false;

  std::int64_t solidcaretdue_ = 0;
  look_state signature_;
  [[no_unique_address]] instance_counter<object_kind::edit> counter_;
};

/// `own_line` off lets the field sit beside its siblings.
tbasicedit& addedit(tbasiccontrol& parent, std::string_view prompt, std::string_view hint = {}, bool own_line = true);

}  // namespace orvin
