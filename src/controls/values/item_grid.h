#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/values/value_control.h"

namespace orvin {

/// Up to 32 labelled buttons in rows under a caption: the body of the option set and of the choice.
/// An item exists while it has a caption. An index outside 0..31 is ignored, and reads as an empty item.
class item_grid : public value_control {
public:
  static constexpr int max_items = 32;
  static constexpr int max_columns = 100;

  explicit item_grid(control_owner owner) : value_control(owner) {}

  [[nodiscard]] int itemcount() const;
  [[nodiscard]] const std::string& itemcaption(int index) const { return item_at(index).caption; }
  /// What the item is called in the settings.
  [[nodiscard]] const std::string& itemname(int index) const { return item_at(index).name; }

  /// 0 puts all items in one row.
  [[nodiscard]] int columns() const { return columns_; }
  void setcolumns(int columns);
  [[nodiscard]] int rows() const;

  /// A number kept for the owner.
  [[nodiscard]] int ownertag() const { return ownertag_; }

  /// The caption, and then the items.
  [[nodiscard]] std::vector<shown_caption> captions() const override;
  bool action(const input_state& input) override;

protected:
  struct item {
    std::string caption = {};
    std::string name = {};
    std::string hint = {};

    friend bool operator==(const item&, const item&) = default;
  };

  [[nodiscard]] static constexpr bool is_place(int index) { return index >= 0 && index < max_items; }
  [[nodiscard]] const item& item_at(int index) const;
  void put_item(int index, item replacement);
  void setownertag(int tag) { ownertag_ = tag; }

  void timer() override;
  void paint(control_canvas& target) override;

  virtual void paint_caption(control_canvas& target) const = 0;
  /// The space between two items of a row.
  [[nodiscard]] virtual int item_gap() const = 0;
  [[nodiscard]] virtual bool is_lit(int index) const = 0;
  /// A press on this control has ended. `pressed` is the item that it began on.
  virtual void released(std::optional<int> pressed) = 0;

private:
  struct placed_item {
    int index = 0;
    rect area;
  };

  [[nodiscard]] std::vector<placed_item> itemrects() const;
  [[nodiscard]] std::optional<int> item_under(point where) const;

  std::array<item, max_items> items_;
  int columns_ = 0;
  int ownertag_ = 0;
  int rowsseen_ = 1;
  std::optional<int> pressed_;
};

}  // namespace orvin
