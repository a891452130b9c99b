// The picture box's picture, commands and menu.
#include "controls/picture_box.h"

#include <algorithm>
#include <array>

#include "controls/dialogs/file_dialogs.h"
#include "controls/dialogs/standard_dialogs.h"
#include "controls/picture_box_commands.h"
#include "core/containers/tables.h"
#include "core/files/files.h"
#include "core/system/folders.h"
#include "core/system/main_loop.h"
#include "imaging/access.h"
#include "imaging/codecs/image_io.h"
#include "imaging/host/clipboard.h"
#include "windowing/bars/toolbar.h"
#include "windowing/panels/tick_icons.h"

namespace orvin {
namespace {

namespace named = picture_box_commands;

// Milliseconds between two checks of the toolbar links by the timer.
constexpr int links_interval = 500;

constexpr tea_options keyed = {.transparent = true, .syscolors = false};
constexpr tea_options solid = {.transparent = false, .syscolors = false};

/// What the Open and Save dialogs of all picture boxes start with.
struct last_file {
  // Empty until a file has been chosen in either dialog.
  std::string path;
  int formatindex = 0;
};

// One record for all boxes, so a file opened in one box is where the next box's dialog starts.
last_file& shared_file() {
  static last_file file;
  return file;
}

std::string start_path() {
  return shared_file().path.empty() ? imagesfolder() + "Untitled" : shared_file().path;
}

tea_options flags_of(const raster& image) {
  return {.transparent = image.info().transparent, .syscolors = image.info().teaflag};
}

// Gives a plain yes-or-no result the form that runcommand can report; a failure becomes the
// general task_failed.
status done_if(bool succeeded) {
  return succeeded ? status() : error::task_failed;
}

/// Which boxes offer an item of the menu.
enum class box_kind { any, with_default, with_syscolors };

/// What an item of the menu needs, to be picked.
enum class needed { nothing, picture, clipboard_picture };

/// An item of the menu.
struct menu_entry {
  menu_row row;
  needed needs = needed::nothing;
  box_kind offered = box_kind::any;
  // A pointer to member lets one table serve both flags; null means that the item has no tick.
  bool tea_options::*tick = nullptr;  ///< the flag that the item switches, and that ticks it
};

/// Both in the menu and on the toolbars.
constexpr menu_row copy_row = {"Copy", icon_id::copy, named::copy, "Copy image to clipboard"};
constexpr menu_row default_row = {"Default Image...", icon_id::refresh, named::restore_default,
                                  "Restore default image"};
constexpr menu_row open_row = {"Open", icon_id::open, named::open, "Open image from file"};
constexpr menu_row save_row = {"Save As", icon_id::save, named::save, "Save image to file"};

// The menu shows these in this order. An entry whose kind is not offered is left out altogether,
// while one whose need is not met stays in the menu but cannot be picked. The tick of a toggle
// must name the same flag that its command switches in runcommand.
constexpr auto menu_entries = std::to_array<menu_entry>({
    {{"Edit Options", icon_id::none, {}, "Edit options"}},
    {copy_row, needed::picture},
    {{"Paste", icon_id::paste, named::paste_basic, "Paste image from clipboard with transparency"},
     needed::clipboard_picture},
    {{"Paste Solid", icon_id::paste, named::paste_solid, "Paste image from clipboard without transparency"},
     needed::clipboard_picture},
    {default_row, needed::picture, box_kind::with_default},
    {{.caption = "Transparent",
      .command = named::toggle_transparent,
      .help = "Ticked: Draw image with transparent pixels - top-left pixel color used as transparent color | "
              "Not Ticked: Draw image without transparent pixels",
      .starts_group = true},
     needed::picture,
     box_kind::any,
     &tea_options::transparent},
    {{"System Colors", icon_id::none, named::toggle_syscolors,
      "Ticked: Draw black image pixels (0,0,0) as current font color | Not Ticked: Draw image pixels normally"},
     needed::picture,
     box_kind::with_syscolors,
     &tea_options::syscolors},
    {{"File Options", icon_id::none, {}, "File options"}},
    {open_row},
    {save_row, needed::picture},
});

constexpr auto toolbar_links = std::to_array<picture_box_link>({
    {open_row},
    {save_row},
    {copy_row},
    {{"Paste", icon_id::paste, named::paste_basic, "Paste image from clipboard"}},
    {{"Menu", icon_id::menu, named::menu, "Show menu"}},
    {default_row, picture_box_bar::bottom},
});

bool is_offered(box_kind kind, const picture_box_options& options) {
  switch (kind) {
    case box_kind::with_default: return options.offerdefault;
    case box_kind::with_syscolors: return options.allowsyscolors;
    case box_kind::any: break;
  }
  return true;
}

}  // namespace

std::span<const picture_box_link> picture_box_links() {
  return toolbar_links;
}

tbasictea::tbasictea(control_owner owner) : tbasiccontrol(owner) {
  sethasmenu(true);
}

// The size goes through setmaxsize, so a zero or negative limit becomes 1. The parent's container
// creates the box, and the caller gets only a reference.
tbasictea& addtea(tbasiccontrol& parent, extent maxsize, std::string_view caption, std::string_view hint) {
  auto& box = parent.container().add<tbasictea>();
  box.setmaxsize(maxsize);
  box.setcaption(caption);
  box.sethint(hint);
  return box;
}

void forget_picture_box_file() {
  shared_file() = {};
}

// The picture

tea_header tbasictea::header() const {
  // An empty box has no header to read, so the flags kept in emptyflags_ stand in for it.
  return teaheader(data_).value_or(tea_header{emptyflags_});
}

// Takes an encoded picture and returns false, with the old one kept, if its header cannot be read,
// a side is below 1 or the conversion fails. A picture that fits is stored byte for byte. One that
// is too large, such as 64 by 64 in a box limited to 32 by 32, or that has a system colors flag
// the box does not allow, is decoded and goes through storeimage, which calls back here with the
// rewritten picture.
bool tbasictea::setdata(byte_view picture) {
  const std::optional<tea_header> given = teaheader(picture);
  if (!given || given->width < 1 || given->height < 1) return false;

  const bool fits = given->width <= maxsize_.width && given->height <= maxsize_.height;
  if (!fits || (given->syscolors && !options_.allowsyscolors)) {
    tbasicimage image = imagenew32(1, 1);
    return teatoimage(picture, image) && storeimage(image, *given);
  }
  data_ = tstr8(picture);
  requestpaint();
  return true;
}

void tbasictea::clear() {
  // The flags are set along with the data, because header() reports them while the box is empty.
  data_ = {};
  emptyflags_.transparent = true;
  emptyflags_.syscolors = true;
  requestpaint();
}

// The common way in for opened, pasted and reflagged images: fits the image to the size limit,
// encodes it with the flags and stores it through setdata. The present picture is replaced only if
// all of these steps succeed.
status tbasictea::storeimage(const raster& image, tea_options flags) {
  // Only the second version has room for the flags.
  flags.version = 2;
  // Dropping the flag here is also what ends the round trip with setdata, which would otherwise
  // send the written picture back for the same flag again.
  flags.syscolors = flags.syscolors && options_.allowsyscolors;
  tbasicimage fitted = imagenew32(1, 1);
  if (!clippasteimageex(fitted, image, maxsize_)) return error::task_failed;

  const result<tstr8> picture = teawrite(fitted, flags);
  return picture ? done_if(setdata(*picture)) : picture.outcome();
}

// Keeps both sides at 1 or more, so 0 by 20 becomes 1 by 20. The stored picture is left as it is;
// the limit is applied when the next one is set.
void tbasictea::setmaxsize(extent size) {
  maxsize_ = {std::max(size.width, 1), std::max(size.height, 1)};
  requestpaint();
}

// Commands

bool tbasictea::runcommand(std::string_view command) {
  struct box_command {
    std::string_view name;
    status (*run)(tbasictea& box);
  };
  static constexpr auto commands = std::to_array<box_command>({
      {named::restore_default, [](tbasictea& box) { return box.restore_default(); }},
      {named::open, [](tbasictea& box) { return box.open_file(); }},
      {named::save, [](tbasictea& box) { return box.save_file(); }},
      {named::copy, [](tbasictea& box) { return box.copy(); }},
      {named::paste, [](tbasictea& box) { return box.paste(std::nullopt); }},
      {named::paste_basic, [](tbasictea& box) { return box.paste(keyed); }},
      {named::paste_solid, [](tbasictea& box) { return box.paste(solid); }},
      {named::make_transparent, [](tbasictea& box) { return box.set_flag(&tea_options::transparent, true); }},
      {named::make_solid, [](tbasictea& box) { return box.set_flag(&tea_options::transparent, false); }},
      {named::toggle_transparent, [](tbasictea& box) { return box.toggle(&tea_options::transparent); }},
      {named::toggle_syscolors, [](tbasictea& box) { return box.toggle(&tea_options::syscolors); }},
  });

  // Handled ahead of the table, since showing the menu has no outcome to report.
  if (command == named::menu) {
    showmenu();
    return true;
  }
  // The result tells whether the box knows the command, not whether it worked: a failed command
  // shows its error and still returns true.
  const box_command* found = find_row(commands, &box_command::name, command);
  if (found == nullptr) return false;

  const call_scope scope(*this);
  const status outcome = guard_memory([&] { return found->run(*this); });
  // Comes before the error message, so the links already match the picture while the message is
  // up.
  update_links();
  if (!outcome) showerror(system(), outcome.text());
  return true;
}

// Declining the question, or having no picture, counts as success, so no error is shown.
status tbasictea::restore_default() {
  if (!data_.isempty() && ask(system(), "Restore default image?")) clear();
  return {};
}

status tbasictea::open_file() {
  const file_choice choice = openimage(system(), start_path(), shared_file().formatindex);
  // The chosen format is kept even if the dialog was cancelled; the path is kept only when there
  // is one. It is stored before the file is read, so a file that fails to load is still where the
  // next dialog starts.
  shared_file().formatindex = choice.formatindex;
  if (!choice.path) return {};
  shared_file().path = *choice.path;

  tbasicimage image = imagenew32(1, 1);
  if (const status read = imagereadfile(image, *choice.path); !read) return read;
  return reducetofirstcell(image) ? storeimage(image, flags_of(image)) : error::task_failed;
}

status tbasictea::save_file() {
  const std::optional<std::string> path = saveimage(system(), start_path());
  if (!path) return {};
  shared_file().path = *path;

  tbasicimage image = imagenew32(1, 1);
  if (const status decoded = toimage(image); !decoded) return decoded;
  // The image is encoded in full before the file is touched, so a failure to encode leaves an
  // existing file as it was.
  const result<tstr8> encoded = imagewrite(image, *path);
  return encoded ? writefile(*path, *encoded) : encoded.outcome();
}

status tbasictea::copy() const {
  tbasicimage image = imagenew32(1, 1);
  const status decoded = toimage(image);
  return decoded ? done_if(clipcopyimage(image)) : decoded;
}

// Without given flags the image's own are used, and they are read only after the clipboard has
// filled it. Paste Solid, for one, overrides them with transparency off.
status tbasictea::paste(std::optional<tea_options> flags) {
  tbasicimage image = imagenew32(1, 1);
  return clippasteimage(image) ? storeimage(image, flags.value_or(flags_of(image))) : error::task_failed;
}

// The flags are part of the encoded picture, so changing one means decoding and writing it anew.
// As this goes through storeimage, switching system colors on has no effect in a box that does not
// allow them.
status tbasictea::set_flag(bool tea_options::*flag, bool on) {
  tbasicimage image = imagenew32(1, 1);
  if (const status decoded = toimage(image); !decoded) return decoded;
  // Starting from the present header keeps the other flag as it was.
  tea_header flags = header();
  flags.*flag = on;
  return storeimage(image, flags);
}

// Menu and links

void tbasictea::fillmenu(menu_request& menu) {
  // Both conditions are read once, so all items of one menu agree.
  const bool present = !data_.isempty();
  const bool can_paste = cliphasimage();
  const auto has = [&](needed needs) {
    switch (needs) {
      case needed::picture: return present;
      case needed::clipboard_picture: return can_paste;
      case needed::nothing: break;
    }
    return true;
  };
  menu.key = "tea.1";
  for (const menu_entry& entry : menu_entries) {
    if (!is_offered(entry.offered, options_)) continue;
    // The test for a picture matters because clear() sets both empty flags to true, and an empty
    // box would otherwise show ticks.
    const std::optional<icon_id> tick =
        entry.tick != nullptr ? std::optional(menutickicon(present && header().*entry.tick)) : std::nullopt;
    menulistaddrow(menu.list, entry.row, {.enabled = has(entry.needs), .icon = tick});
  }
}

bool tbasictea::menucommand(std::string_view /*menu_name*/, const command_report& pick) {
  return runcommand(pick.reportcommand);
}

bool tbasictea::action(const input_state& input) {
  // Worked out before the menu and the event handler run, since those could change whether the box
  // is enabled. Only wheel input is reported as taken.
  const bool takes_wheel = enabled() && input.wheeldelta != 0;
  rightclickmenu();
  fireevent(events().onaction, input);
  return takes_wheel;
}

void tbasictea::settoolbars(tbasictoolbar* first, tbasictoolbar* second) {
  toolbars_ = {first, second};
  // Done at once, so newly attached toolbars do not wait for the timer.
  update_links();
}

void tbasictea::timer() {
  if (msclock() >= linksdue_) update_links();
}

// Besides the timer, each command from the table ends up here, and any call puts off the next
// timed check: one at clock 2000 makes it due at 2500.
void tbasictea::update_links() {
  linksdue_ = msclock() + links_interval;
  for (const control_ref<tbasictoolbar>& toolbar : toolbars_) {
    // Either place may be without a toolbar.
    if (!toolbar) continue;
    for (const std::string_view command : {named::restore_default, named::copy, named::save}) {
      toolbar->setenabled(command, !data_.isempty());
    }
    const bool can_paste = cliphasimage();
    // A toolbar may carry either paste command, so both names are set.
    for (const std::string_view command : {named::paste, named::paste_basic}) toolbar->setenabled(command, can_paste);
  }
}

}  // namespace orvin
