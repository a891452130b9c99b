#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/values/value_control.h"

namespace orvin {

struct int_range {
  int min = 0;
  int max = 0;
  int def = 0;
  int value = 0;

  friend bool operator==(const int_range&, const int_range&) = default;
};

/// What a value counts, and so how it is written.
enum class value_format {
  plain,
  fps10,          ///< tenths of frames a second: "12.5 fps"
  speed10k,       ///< hundredths of a percent: "100.00 %"
  zoom10k,        ///< likewise
  msfps,          ///< the milliseconds of a frame, shown as "25.00 fps"
  hours_minutes,  ///< minutes: "2:05"
};

struct int_options {
  int stepmore = 1;
  int stepless = -1;
  int stepmore2 = 10;
  int stepless2 = -10;

  /// A button without a caption shows its step, or the default value.
  std::string captionmore;
  std::string captionless;
  std::string captionmore2;
  std::string captionless2;
  std::string captiondef;

  bool showmore2 = true;  ///< the two large steps
  bool showdef = true;
  bool showvalue = true;

  double scale = 1;  ///< the value is multiplied by this for display
  value_format format = value_format::plain;
  std::string unittext;  ///< follows a plain value; a change shows within a quarter of a second

  value_provider<int> onvalueget;
  /// Called at once by whatever moved the value.
  std::function<void(int value)> onvaluechange;
  /// Makes the whole text of the plain format from the caption.
  std::function<std::string(std::string_view caption)> onvaluetext;
};

/// A whole number within a range: a caption with the value, step buttons, and a bar that can be dragged.
class tbasicint : public value_control {
public:
  explicit tbasicint(control_owner owner) : value_control(owner) {}

  [[nodiscard]] int_options& options() { return options_; }
  [[nodiscard]] const int_options& options() const { return options_; }

  [[nodiscard]] int min() const { return min_; }
  [[nodiscard]] int max() const { return max_; }
  [[nodiscard]] int def() const { return def_; }
  /// Always within the range.
  [[nodiscard]] int value() const;
  /// The system setting that the value is read from; empty for none.
  [[nodiscard]] const std::string& bindkey() const { return bindkey_; }

  /// A reversed range is turned round; the default and the value are clamped. A key binds the control to that setting,
  /// which then gives the value. Without one, an earlier binding stays.
  void setrangekey(int_range range, std::string_view key);
  void setrange(const int_range& range) { setrangekey(range, {}); }
  void setvalue(int value) { setrange({min_, max_, def_, value}); }
  /// Takes the value without telling the handlers.
  void storevalue(int value);
  void reload() override;

  /// The caption with the value, as it is drawn.
  [[nodiscard]] std::string valuetext() const;

  [[nodiscard]] int prefheight(int width) override;
  /// The caption, and the buttons that there is room for.
  [[nodiscard]] std::vector<shown_caption> captions() const override;
  bool action(const input_state& input) override;

protected:
  void timer() override;
  void paint(control_canvas& target) override;

private:
  enum class part { none, def, more, more2, less, less2, bar };

  struct button {
    part kind = part::none;
    shown_caption face;
  };

  [[nodiscard]] int step_of(part kind) const;
  [[nodiscard]] bool offers(part kind) const;
  [[nodiscard]] std::string button_caption(part kind) const;
  [[nodiscard]] std::vector<button> buttons() const;
  [[nodiscard]] part part_at(point where) const;
  [[nodiscard]] rect rectbar() const;
  [[nodiscard]] bool looks_pressed() const;

  void move_by(std::int64_t distance);
  bool take_key(key_code key);
  void take_pointer(const input_state& input);
  void check_outside_changes();
  void repeat_held_step();
  void paint_bar(control_canvas& target) const;

  int_options options_;
  int min_ = 0;
  int max_ = 0;
  int def_ = 0;
  int storedvalue_ = 0;
  std::string bindkey_;

  part pressedpart_ = part::none;
  int pressvalue_ = 0;
  std::int64_t repeatdue_ = 0;
  std::int64_t checkdue_ = 0;
  std::optional<int> lastprovided_;
  std::string lastunit_;
};

tbasicint& addint(tbasiccontrol& parent, std::string_view caption, std::string_view hint, const int_range& range);
/// With the pastel tint of a named colour as its background.
tbasicint& addintcolor(tbasiccontrol& parent, std::string_view caption, std::string_view hint, const int_range& range,
                       std::string_view colorname);
/// The same, bound to a system setting.
tbasicint& addintkey(tbasiccontrol& parent, std::string_view caption, std::string_view hint, const int_range& range,
                     std::string_view colorname, std::string_view key);

}  // namespace orvin
