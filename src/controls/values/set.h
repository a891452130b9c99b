#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "controls/values/item_grid.h"

namespace orvin {

/// Bit i is the tick of item i.
using tick_mask = std::uint32_t;

struct set_item {
  std::string_view caption = {};
  std::string_view name = {};
  std::string_view hint = {};
  bool ticked = false;
  std::string_view key = {};  ///< a switch of the system settings that gives the tick instead
};

struct set_options {
  int extragap = 0;  ///< more height, in border widths
  value_provider<tick_mask> onmaskget;
};

/// A set of options, each switched on and off by a click.
class tbasicset : public item_grid {
public:
  explicit tbasicset(control_owner owner) : item_grid(owner) {}

  [[nodiscard]] set_options& options() { return options_; }

  void setitem(int index, const set_item& option);
  void additem(int index, std::string_view caption, std::string_view name, std::string_view hint, bool ticked) {
    setitem(index, {caption, name, hint, ticked});
  }

  [[nodiscard]] bool ticked(int index) const;
  void settick(int index, bool on);

  [[nodiscard]] tick_mask mask() const;
  void setmask(tick_mask mask);
  void settagmask(int tag, tick_mask mask) { setstate(tag, mask, columns()); }
  void setstate(int tag, tick_mask mask, int columns);
  /// Takes the mask without firing `onchange`.
  void storemask(tick_mask mask);
  void reload() override;

  [[nodiscard]] int prefheight(int width) override;

protected:
  void timer() override;
  void paint_caption(control_canvas& target) const override;
  [[nodiscard]] int item_gap() const override;
  [[nodiscard]] bool is_lit(int index) const override { return ticked(index); }
  void released(std::optional<int> pressed) override;

private:
  set_options options_;
  std::array<std::string, max_items> keys_;
  tick_mask storedmask_ = 0;
  tick_mask lastprovided_ = 0;
  std::int64_t checkdue_ = 0;
};

tbasicset& addset(tbasiccontrol& parent, std::string_view caption, std::string_view hint = {}, int tag = 0,
                  tick_mask mask = 0);

}  // namespace orvin
