#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "controls/values/item_grid.h"
#include "core/icon_id.h"

namespace orvin {

struct sel_options {
  bool notifyeverypick = false;  ///< a click on the selected item fires `onchange` too
  bool boldcaption = false;
  /// The timer keeps the choice up to date as a picker of that kind of playback device.
  bool midipicker = false;
  bool wavepicker = false;

  value_provider<int> onindexget;
  std::function<void()> onpick;  ///< after every click on an item
};

/// A choice of exactly one item, made by a click, the wheel or the keys.
class tbasicsel : public item_grid {
public:
  explicit tbasicsel(control_owner owner) : item_grid(owner) {}

  [[nodiscard]] sel_options& options() { return options_; }

  /// Fills the first free place, if there is one. The tag is a text kept for the owner.
  void additem(std::string_view caption, std::string_view name, std::string_view hint, std::string_view tag = {});
  void setitemcaption(int index, std::string_view caption);
  [[nodiscard]] std::string itemtag(int index) const;
  void setitemtag(int index, std::string_view tag);
  /// The highest index that has an item; 0 when none has.
  [[nodiscard]] int lastindex() const;

  /// Always within 0..`lastindex`.
  [[nodiscard]] int index() const;
  /// The index as it was last stored, without asking a provider.
  [[nodiscard]] int storedindex() const { return storedindex_; }
  /// Whether the last click chose nothing new: it was on the selected item, or on none.
  [[nodiscard]] bool pickedagain() const { return pickedagain_; }
  /// The system setting that names the selected item; empty for none.
  [[nodiscard]] const std::string& bindkey() const { return bindkey_; }

  /// A key binds the choice to that setting. The item whose name is the setting's text, ignoring case, is then
  /// selected in place of `index`; the search ends at the first free place. Without a key, an earlier binding stays.
  void setstatekey(int tag, int index, int columns, std::string_view key);
  void setstate(int tag, int index, int columns) { setstatekey(tag, index, columns, {}); }
  void settagselect(int tag, int index) { setstate(tag, index, columns()); }
  void select(int index) { settagselect(ownertag(), index); }
  /// Takes the index without firing `onchange`.
  void storeindex(int index);
  void reload() override;

  /// The icon before the caption.
  void seticon(icon_id icon);

  /// Each brings the items, the selection and the setting in line with the playback devices. Without `force` the
  /// devices are only listed once the user has paused for a second.
  void pickmididevice(bool force);
  void pickwavedevice(bool force);

  [[nodiscard]] int prefheight(int width) override;
  bool action(const input_state& input) override;

protected:
  void timer() override;
  void paint_caption(control_canvas& target) const override;
  [[nodiscard]] int item_gap() const override;
  [[nodiscard]] bool is_lit(int index) const override { return index == storedindex_; }
  void released(std::optional<int> pressed) override;

private:
  [[nodiscard]] std::optional<int> index_named(std::string_view name) const;
  [[nodiscard]] std::optional<int> index_after_key(key_code key) const;

  sel_options options_;
  std::array<std::string, max_items> itemtags_;
  icon_id captionicon_ = icon_id::none;
  int storedindex_ = 0;
  bool pickedagain_ = false;
  std::string bindkey_;
  std::int64_t checkdue_ = 0;
};

tbasicsel& addsel(tbasiccontrol& parent, std::string_view caption, std::string_view hint = {}, int tag = 0);
/// A choice bound to a system setting. Add its items, then call `reload`.
tbasicsel& addselitems(tbasiccontrol& parent, std::string_view caption, std::string_view hint, int tag,
                       std::string_view key);

}  // namespace orvin
