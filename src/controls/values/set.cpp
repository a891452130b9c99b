/*
 * Keeps a bit mask of ticks for the items of a grid. Clicks, bound settings and callers go through
 * `setmask`, which ignores an equal mask and otherwise stores it and leaves `onchange` to a later
 * timer step. With a mask provider, the ticks live there and `storedmask_` is not used.
 */
#include "controls/values/set.h"

#include "core/numbers.h"
#include "core/system/main_loop.h"
#include "look/applied.h"
#include "windowing/control_canvas.h"

namespace orvin {
namespace {

constexpr int caption_margin = 5;
constexpr int check_interval = 250;

constexpr tick_mask bit_of(int index) {
  // The index must be within 0..31, as a wider shift is undefined; callers check `is_place` first.
  // Item 3 gives 8.
  return tick_mask{1} << index;
}

}  // namespace

void tbasicset::setitem(int index, const set_item& option) {
  if (!is_place(index)) return;
  put_item(
      index,
      {.caption = std::string(option.caption), .name = std::string(option.name), .hint = std::string(option.hint)});
  keys_[static_cast<std::size_t>(index)] = option.key;
  settick(index, option.key.empty() ? option.ticked : getsettingbool(option.key));
}

bool tbasicset::ticked(int index) const {
  return is_place(index) && (mask() & bit_of(index)) != 0;
}

void tbasicset::settick(int index, bool on) {
  // With mask 5, switching item 1 on gives 7 and switching item 0 off gives 4.
  if (is_place(index)) setmask(on ? mask() | bit_of(index) : mask() & ~bit_of(index));
}

tick_mask tbasicset::mask() const {
  return options_.onmaskget ? fireevent(options_.onmaskget, tick_mask{0}, provider_access::read) : storedmask_;
}

void tbasicset::setmask(tick_mask mask) {
  if (mask == this->mask()) return;
  note_value_change();
  storemask(mask);
}

void tbasicset::setstate(int tag, tick_mask mask, int columns) {
  setownertag(tag);
  setcolumns(columns);
  setmask(mask);
}

void tbasicset::storemask(tick_mask mask) {
  requestpaint();
  if (options_.onmaskget) {
    // The provider's answer is not kept, because `mask` asks again at each read.
    fireevent(options_.onmaskget, mask, provider_access::write);
  } else {
    storedmask_ = mask;
  }
}

void tbasicset::reload() {
  for (int index = 0; index < max_items; ++index) {
    const std::string& key = keys_[static_cast<std::size_t>(index)];
    // Items without a key keep their ticks. However many ticks change here, the timer fires one
    // `onchange`.
    if (!key.empty() && !itemcaption(index).empty()) settick(index, getsettingbool(key));
  }
}

int tbasicset::prefheight(int /*width*/) {
  return height_of_rows(rows() + 1, 2 + options_.extragap);
}

void tbasicset::timer() {
  item_grid::timer();
  if (msclock() < checkdue_) return;
  checkdue_ = msclock() + check_interval;
  // Notices a mask that the provider changed by itself, and repaints without `onchange`. While
  // updates are barred `lastprovided_` stays old, so a later check still sees the difference.
  if (options_.onmaskget && open_to_updates() && changeint(lastprovided_, mask())) requestpaint();
}

void tbasicset::paint_caption(control_canvas& target) const {
  const paint_info& look = target.info();
  const point corner = {look.inner.left + caption_margin * zoomunit(), look.inner.top};
  target.drawtext(corner, caption(), look.face_text, {.clip = look.inner});
}

int tbasicset::item_gap() const {
  return 2 * zoomunit();
}

void tbasicset::released(std::optional<int> pressed) {
  if (pressed) settick(*pressed, !ticked(*pressed));
}

tbasicset& addset(tbasiccontrol& parent, std::string_view caption, std::string_view hint, int tag, tick_mask mask) {
  auto& control = parent.add<tbasicset>();
  control.setcaption(caption);
  control.sethint(hint);
  // A mask other than 0 counts as a change, so `onchange` is due at the first timer step.
  control.settagmask(tag, mask);
  return control;
}

}  // namespace orvin
