#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/tracking.h"

namespace orvin {

enum class sort_order { ascending, descending };

/// What a list tells its owner, by index. Items are created and freed as the list's size changes, not its count.
struct list_events {
  std::function<void(int)> onitemcreate;
  std::function<void(int)> onitemfree;
  std::function<void(int, int)> onitemswap;  ///< when set, it does the swapping in place of the list
};

/// An array that grows when it is written to, reads as zero or empty outside its count, and sorts an index in place of
/// its items. All items up to its *size* exist; its *count* says how many are in use.
template <typename Item, object_kind Kind>
class tdynamiclist : public tobjectex {
public:
  static constexpr int grow_step = 200;

  tdynamiclist() = default;
  explicit tdynamiclist(list_events events) : events_(std::move(events)) {}
  tdynamiclist(const tdynamiclist&) = delete;
  tdynamiclist& operator=(const tdynamiclist&) = delete;
  ~tdynamiclist() { clear(); }

  [[nodiscard]] int count() const { return count_; }
  [[nodiscard]] int size() const { return static_cast<int>(items_.size()); }

  /// The items in use.
  [[nodiscard]] std::span<Item> items() { return std::span(items_).first(count_); }
  [[nodiscard]] std::span<const Item> items() const { return std::span(items_).first(count_); }

  [[nodiscard]] Item getitem(int index) const { return index >= 0 && index < count_ ? items_[index] : Item{}; }

  /// Grows size and count to take in `index`. Does nothing when that is negative or the list cannot grow so far.
  void setitem(int index, Item value);
  void add(Item value) { setitem(count_, std::move(value)); }

  /// Sets the size, and the count within it. False, with nothing changed, when there is no memory for it.
  bool resize(int count, int size);
  bool setsize(int size) { return resize(count_, size); }
  void setcount(int count);
  void clear();

  /// Grows the size, in whole steps, until it takes in `index`.
  bool ensureindex(int index);

  /// False when either index lies outside the size.
  bool swap(int first, int second);

  /// Moves the items from `index` up (or down, for a negative step) by a run of swaps over the whole size. Those that
  /// are pushed out come to rest in the gap.
  void shiftitems(int index, int step);

  /// Orders the sort index: a snapshot, which later changes to the list do not follow. Texts sort ignoring case.
  void sort(sort_order order = sort_order::ascending);

  /// The index of the item at a sorted position; the position itself when the last sort did not cover it.
  [[nodiscard]] int sortedindex(int position) const;
  [[nodiscard]] Item getsorteditem(int position) const { return getitem(sortedindex(position)); }

private:
  void makesortindex();

  std::vector<Item> items_;
  int count_ = 0;
  std::vector<int> sort_index_;
  list_events events_;
  [[no_unique_address]] instance_counter<object_kind::dynlist> list_counter_;
  [[no_unique_address]] instance_counter<Kind> kind_counter_;
};

extern template class tdynamiclist<std::int32_t, object_kind::dynint>;
extern template class tdynamiclist<std::uint8_t, object_kind::dynbyte>;
extern template class tdynamiclist<std::string, object_kind::dynstr>;

using tdynamicinteger = tdynamiclist<std::int32_t, object_kind::dynint>;
using tdynamicbyte = tdynamiclist<std::uint8_t, object_kind::dynbyte>;

/// A list of texts, which can be read and written as lines.
class tdynamicstring : public tdynamiclist<std::string, object_kind::dynstr> {
public:
  using tdynamiclist::tdynamiclist;

  /// All items, each followed by CR LF.
  [[nodiscard]] std::string gettext() const;
  [[nodiscard]] std::string getsortedtext() const;

  /// Replaces the items by the lines of `text`.
  void settext(std::string_view text);
};

}  // namespace orvin
