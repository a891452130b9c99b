/*
 * Keeps one item of a grid selected and turns input and settings into an index. Clicks, the wheel,
 * the keys and `reload` all end in `setstatekey`, which stores a new index through `storeindex`
 * and leaves `onchange` to a later timer step. Where there is an index provider, it is asked on
 * each read and each store, and its answers are clamped to the items that exist. The timer also
 * runs the regular device checks of a picker.
 */
#include "controls/values/sel.h"

#include "controls/values/device_picker.h"
#include "core/numbers.h"
#include "core/system/main_loop.h"
#include "core/text/text.h"
#include "look/applied.h"
#include "look/icons.h"
#include "windowing/control_canvas.h"

namespace orvin {
namespace {

constexpr int caption_margin = 5;
constexpr int icon_gap = 4;
constexpr int device_check_interval = 500;

}  // namespace

// The items

void tbasicsel::additem(std::string_view caption, std::string_view name, std::string_view hint, std::string_view tag) {
  // The search needs no bound of its own: place 32 reads as empty, and when all 32 places are
  // taken both calls below ignore it.
  int place = 0;
  while (!itemcaption(place).empty()) ++place;
  put_item(place, {std::string(caption), std::string(name), std::string(hint)});
  setitemtag(place, tag);
}

void tbasicsel::setitemcaption(int index, std::string_view caption) {
  // Starting from a copy keeps the name and the hint. An empty caption frees the place, and
  // `index_named` then stops there.
  item renamed = item_at(index);
  renamed.caption = caption;
  put_item(index, renamed);
}

std::string tbasicsel::itemtag(int index) const {
  return is_place(index) ? itemtags_[static_cast<std::size_t>(index)] : std::string();
}

void tbasicsel::setitemtag(int index, std::string_view tag) {
  if (is_place(index)) itemtags_[static_cast<std::size_t>(index)] = tag;
}

int tbasicsel::lastindex() const {
  // Searching from the top finds items that lie beyond a freed place.
  int last = max_items - 1;
  while (last > 0 && itemcaption(last).empty()) --last;
  return last;
}

std::optional<int> tbasicsel::index_named(std::string_view name) const {
  for (int index = 0; !itemcaption(index).empty(); ++index) {
    if (sametextnocase(itemname(index), name)) return index;
  }
  return std::nullopt;
}

// The selection

int tbasicsel::index() const {
  // The stored index is the offer, so a provider may simply hand it back. Reading never alters
  // `storedindex_`.
  const int held =
      options_.onindexget ? fireevent(options_.onindexget, storedindex_, provider_access::read) : storedindex_;
  return clampint(held, 0, lastindex());
}

void tbasicsel::storeindex(int index) {
  const call_scope scope(*this);
  // Clamped before the provider sees it and again afterwards, since the provider may keep another
  // number. With three items, 7 becomes 2.
  int kept = clampint(index, 0, lastindex());
  if (options_.onindexget) kept = fireevent(options_.onindexget, kept, provider_access::write);
  storedindex_ = clampint(kept, 0, lastindex());
  requestpaint();
}

void tbasicsel::setstatekey(int tag, int index, int columns, std::string_view key) {
  int wanted = clampint(index, 0, lastindex());
  if (!key.empty()) {
    bindkey_ = key;
    // A setting that names no item leaves the clamped `index` in force.
    wanted = index_named(getsetting(bindkey_)).value_or(wanted);
  }
  setownertag(tag);
  setcolumns(columns);
  // Selecting the current index again is no change: nothing is stored and no `onchange` is due.
  if (wanted == this->index()) return;
  note_value_change();
  storeindex(wanted);
}

void tbasicsel::reload() {
  // `select` passes an empty key, which leaves the binding in place.
  if (!bindkey_.empty()) select(index_named(getsetting(bindkey_)).value_or(index()));
}

void tbasicsel::pickmididevice(bool force) {
  pick_device(*this, midi_devices(), force);
}

void tbasicsel::pickwavedevice(bool force) {
  pick_device(*this, wave_devices(), force);
}

// Input

std::optional<int> tbasicsel::index_after_key(key_code key) const {
  // Steps past either end are left to the clamp in `setstatekey`: left at item 0 gives -1, which
  // becomes 0 again.
  switch (key) {
    case key_code::left:
    case key_code::up:
    case key_code::page_up: return index() - 1;
    case key_code::right:
    case key_code::down:
    case key_code::page_down: return index() + 1;
    case key_code::home: return 0;
    case key_code::end: return lastindex();
    default: return std::nullopt;
  }
}

bool tbasicsel::action(const input_state& input) {
  std::optional<int> wanted = index_after_key(input.currentkey);
  // The wheel overrules a key, and a positive delta moves towards item 0. The subtraction is done
  // in 64 bits so that a huge delta cannot overflow.
  if (input.wheeldelta != 0 && enabled()) wanted = saturate_int(std::int64_t{storedindex_} - input.wheeldelta);
  if (wanted && enabled()) select(*wanted);
  item_grid::action(input);
  return wanted.has_value();
}

void tbasicsel::released(std::optional<int> pressed) {
  // Must come before `select`, after which the pressed item would be the selected one.
  pickedagain_ = !pressed || *pressed == index();
  if (!pressed) return;
  select(*pressed);
  if (options_.notifyeverypick) changed();
  fireevent(options_.onpick);
}

void tbasicsel::timer() {
  item_grid::timer();
  if (msclock() < checkdue_) return;
  // `checkdue_` starts at 0, so the first timer step already checks; later checks are at least 500
  // ms apart.
  checkdue_ = msclock() + device_check_interval;
  if (options_.midipicker) {
    pickmididevice(false);
  } else if (options_.wavepicker) {
    pickwavedevice(false);
  }
}

// The look

void tbasicsel::seticon(icon_id icon) {
  if (changeint(captionicon_, icon)) requestpaint();
}

int tbasicsel::prefheight(int /*width*/) {
  return height_of_rows(rows() + 1, 2);
}

int tbasicsel::item_gap() const {
  return 2;
}

void tbasicsel::paint_caption(control_canvas& target) const {
  const paint_info& look = target.info();
  point corner = {look.inner.left + caption_margin, look.inner.top};
  if (captionicon_ != icon_id::none) {
    const extent icon = iconpicturesize(captionicon_);
    target.drawicon(corner + point{0, (lookrowheight() - icon.height) / 2}, captionicon_, look.face_text,
                    {.clip = look.inner, .greyed = !look.enabled});
    // An icon 16 wide at a zoom unit of 1 moves the text 20 to the right.
    corner.x += icon.width + icon_gap * zoomunit();
  }
  const font_slot font = options_.boldcaption ? look.entry->bold_font : look.font;
  target.drawtext(corner, caption(), look.face_text, {.clip = look.inner, .font = font});
}

// Factories

tbasicsel& addsel(tbasiccontrol& parent, std::string_view caption, std::string_view hint, int tag) {
  return addselitems(parent, caption, hint, tag, {});
}

tbasicsel& addselitems(tbasiccontrol& parent, std::string_view caption, std::string_view hint, int tag,
                       std::string_view key) {
  auto& control = parent.add<tbasicsel>();
  control.setcaption(caption);
  control.sethint(hint);
  // No item exists yet, so the key is only remembered and the index stays 0; the later `reload`
  // finds the named item.
  control.setstatekey(tag, 0, control.columns(), key);
  return control;
}

}  // namespace orvin
