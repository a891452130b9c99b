#include "core/containers/lists.h"

#include <algorithm>
#include <new>
#include <numeric>

#include "core/numbers.h"
#include "core/text/text.h"

namespace orvin {
namespace {

/// A list of bytes may be four times as long as one of integers or texts.
template <typename Item>
constexpr int largest_size = max_int / (sizeof(Item) == 1 ? 1 : 4) - 1;

bool sorts_before(int first, int second) {
  return first < second;
}

bool sorts_before(const std::string& first, const std::string& second) {
  return comparetextnocase(first, second) < 0;
}

/// Tells the handler of the indexes from `begin` up to `end`. A handler that fails must not leave a resize half done.
void notifyrange(int begin, int end, const std::function<void(int)>& handler) noexcept {
  if (!handler) return;
  for (int index = begin; index < end; ++index) {
    try {
      handler(index);
    } catch (const std::exception&) {
      countkind(object_kind::errors, 1);
    }
  }
}

}  // namespace

template <typename Item, object_kind Kind>
void tdynamiclist<Item, Kind>::setitem(int index, Item value) {
  if (index < 0 || !ensureindex(index)) return;
  count_ = largest(count_, index + 1);
  items_[index] = std::move(value);
}

template <typename Item, object_kind Kind>
bool tdynamiclist<Item, Kind>::resize(int count, int size) {
  const int old_size = this->size();
  const int new_size = clampint(size, 0, largest_size<Item>);
  notifyrange(new_size, old_size, events_.onitemfree);
  try {
    items_.resize(new_size);
  } catch (const std::bad_alloc&) {
    return false;
  }
  setcount(count);
  notifyrange(old_size, new_size, events_.onitemcreate);
  return true;
}

template <typename Item, object_kind Kind>
void tdynamiclist<Item, Kind>::setcount(int count) {
  count_ = clampint(count, 0, size());
}

template <typename Item, object_kind Kind>
void tdynamiclist<Item, Kind>::clear() {
  setsize(0);
}

template <typename Item, object_kind Kind>
bool tdynamiclist<Item, Kind>::ensureindex(int index) {
  if (index < size()) return true;
  return index < largest_size<Item> && setsize(sumints({index - index % grow_step, grow_step}));
}

template <typename Item, object_kind Kind>
bool tdynamiclist<Item, Kind>::swap(int first, int second) {
  if (smallest(first, second) < 0 || largest(first, second) >= size()) return false;
  if (!events_.onitemswap) {
    std::swap(items_[first], items_[second]);
    return true;
  }
  try {
    events_.onitemswap(first, second);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

template <typename Item, object_kind Kind>
void tdynamiclist<Item, Kind>::shiftitems(int index, int step) {
  const int first = largest(index, 0);
  if (step > 0) {
    for (int target = size() - 1; target - step >= first; --target) swap(target, target - step);
  } else if (step < 0) {
    for (int source = first; source < size(); ++source) swap(source, source + step);
  }
}

template <typename Item, object_kind Kind>
void tdynamiclist<Item, Kind>::makesortindex() {
  sort_index_.resize(count_);
  std::iota(sort_index_.begin(), sort_index_.end(), 0);
}

template <typename Item, object_kind Kind>
void tdynamiclist<Item, Kind>::sort(sort_order order) {
  makesortindex();
  std::sort(sort_index_.begin(), sort_index_.end(), [this, order](int first, int second) {
    if (order == sort_order::descending) std::swap(first, second);
    return sorts_before(items_[first], items_[second]);
  });
}

template <typename Item, object_kind Kind>
int tdynamiclist<Item, Kind>::sortedindex(int position) const {
  return position >= 0 && position < std::ssize(sort_index_) ? sort_index_[position] : position;
}

template class tdynamiclist<std::int32_t, object_kind::dynint>;
template class tdynamiclist<std::uint8_t, object_kind::dynbyte>;
template class tdynamiclist<std::string, object_kind::dynstr>;

std::string tdynamicstring::gettext() const {
  return join_lines(std::vector<std::string_view>(items().begin(), items().end()));
}

std::string tdynamicstring::getsortedtext() const {
  std::string text;
  for (int position = 0; position < count(); ++position) text.append(getsorteditem(position)).append(line_end);
  return text;
}

void tdynamicstring::settext(std::string_view text) {
  // Copied first, as the text may be one of the items.
  const std::string lines(text);
  clear();
  for (const std::string_view line : split_lines(lines)) add(std::string(line));
}

}  // namespace orvin
