// The navigator's parts, its state and its result.
#include "controls/navigator/nav.h"

#include <algorithm>

#include "controls/edit.h"
#include "controls/navigator/shown_names.h"
#include "core/containers/tvars8.h"
#include "core/files/paths.h"
#include "core/text/text.h"
#include "windowing/bars/menu.h"
#include "windowing/bars/toolbar.h"
#include "windowing/control_canvas.h"

namespace orvin {
namespace {

constexpr int initial_height = 200;

void add_links(tbasictoolbar& toolbar, std::span<const nav_link> links) {
  for (const nav_link& link : links) {
    toolbar.addtimedlink({.caption = std::string(link.caption),
                          .icon = link.icon,
                          .value = link.value,
                          .command = std::string(link.command),
                          .hint = std::string(link.hint)},
                         link.seconds);
  }
}

// A null favourite still fills the row, with "?" and a plain folder icon.
void describe_favourite(const favourite_list::favourite* favourite, list_item& row) {
  row.caption = favourite != nullptr ? shown_folder_name(favourite->folder) : "?";
  row.icon = favourite != nullptr ? favourite->icon : icon_id::folder;
}

// The sort order and the preview switch share the caller's key and differ by suffix: "open" gives
// "open.sort" and "open.preview".
std::string sort_key(std::string_view key) {
  return std::string(key) + ".sort";
}

std::string preview_key(std::string_view key) {
  return std::string(key) + ".preview";
}

}  // namespace

tbasicnav::tbasicnav(control_owner owner) : tbasiccontrol(owner) {
  setborder(0);
  setheight(initial_height);
}

tbasicnav& addnav(tbasiccontrol& parent) {
  auto& navigator = parent.container().add<tbasicnav>();
  navigator.placement().autoheight = true;
  return navigator;
}

// Modes and parts

void tbasicnav::setmode(nav_mode mode) {
  // The new mode is stored even as it is compared, so `shows()` below already describes it.
  // Setting the present mode again stops here and leaves the parts alone. A number that names no
  // mode becomes `none` on both sides of the comparison.
  if (std::exchange(mode_, known_mode(mode)) == known_mode(mode)) return;
  make_nav_parts(parts_, *this, shows());
  wire_parts();
  show_nav_parts(parts_, shows(), preview_wanted());
  if (parts_.toptoolbar != nullptr) {
    // Emptied first, so that links of a former mode cannot stay beside the new ones.
    parts_.toptoolbar->clear();
    filltoolbar(*parts_.toptoolbar);
    parts_.bottomtoolbar->clear();
    add_links(*parts_.bottomtoolbar, shows().bottom_links);
  }
  relist();
  refresh();
}

// A mode has only some of the parts, so each is tested before it is wired. The handlers hold
// `this` and look up favourites, listing and mode when they run, so a list that is read again
// needs no new wiring.
void tbasicnav::wire_parts() {
  for (tbasictoolbar* toolbar : {parts_.toptoolbar, parts_.bottomtoolbar}) {
    if (toolbar == nullptr) continue;
    toolbar->options().onlinkclick = [this](tbasictoolbar& clicked) {
      toolbarcommand(clicked);
      finish_pick();
    };
  }
  if (parts_.favlist != nullptr) {
    menu_options& list = parts_.favlist->options();
    list.onitem = [this](int index, list_item& row) { describe_favourite(favourites_.at(index), row); };
    list.onpick = [this](tbasicmenu& /*list*/) { pick_favourite(); };
  }
  if (parts_.filelist != nullptr) {
    menu_options& list = parts_.filelist->options();
    list.onitem = [this](int index, list_item& row) { listing_.describe(index, caption(), row); };
    list.onpick = [this](tbasicmenu& /*list*/) { pick_item(); };
    parts_.filelist->events().onaction = [this](const input_state& input) { return enter_selected_folder(input); };
    wire_list_menu();
  }
  if (parts_.nameedit != nullptr) {
    // Typing can change whether a file is named, so the due time is reset, as `finish_pick` does
    // after a pick.
    parts_.nameedit->options().ontextchange = [this] { statedue_ = 0; };
    parts_.formatedit->options().onclick = [this] { formatmenu(); };
  }
}

void tbasicnav::wire_list_menu() {
  // The pointer to member names the same event on both controls: what the list raises is fired
  // again as the navigator's own event. A user of the navigator can so extend the list's menu
  // without reaching the list.
  const auto forward_fill = [this](control_events::menu_filler control_events::*event) {
    parts_.filelist->events().*event = [this, event](menu_request& menu) { fireevent(events().*event, menu); };
  };
  const auto forward_pick = [this](control_events::menu_handler control_events::*event) {
    parts_.filelist->events().*event = [this, event](std::string_view menu_name, const command_report& pick) {
      // The handler's answer goes back to the list, so a command taken by the navigator's user
      // counts as taken.
      return fireevent(events().*event, menu_name, pick);
    };
  };
  forward_fill(&control_events::onmenufill);
  forward_fill(&control_events::onmenufilllast);
  forward_pick(&control_events::onmenucommand);
  forward_pick(&control_events::onmenucommandlast);

  control_events& list = parts_.filelist->events();
  // The navigator keeps the two "after" events for itself: one adds its sort items, the other runs
  // its "nav." commands. `runcommand` gives false for other text, which leaves such a command
  // unhandled.
  list.onmenufillafter = [this](menu_request& menu) { sortmenu(menu); };
  list.onmenucommandafter = [this](std::string_view /*menu_name*/, const command_report& pick) {
    return runcommand(pick.reportcommand);
  };
  parts_.filelist->sethasmenu(true);
}

void tbasicnav::setpickcloses(bool on) {
  // The flag lives in the favourites list, not in the navigator. A call while there is no such
  // list is lost, so the mode has to be set first. Outside browse mode, true is stored as false.
  if (parts_.favlist != nullptr) parts_.favlist->options().closeonpick = on && mode_ == nav_mode::browse;
}

bool tbasicnav::filltoolbar(tbasictoolbar& toolbar) {
  add_links(toolbar, shows().top_links);
  return true;
}

void tbasicnav::layout() {
  place_nav_parts(parts_, shows(), clientarea());
  tbasiccontrol::layout();
}

void tbasicnav::paint(control_canvas& target) {
  target.fillrect(target.info().local, target.info().background, square_corners);
}

bool tbasicnav::action(const input_state& input) {
  // The wheel goes to the control with the focus, which is mostly the name field or a toolbar.
  if (input.wheeldelta != 0 && shows().has_file_list()) {
    // A positive delta moves towards the start: from top row 10, a delta of 3 asks for row 7.
    // Returning true keeps the base class from handling the wheel as well.
    parts_.filelist->settop(parts_.filelist->toprow() - input.wheeldelta);
    return true;
  }
  return tbasiccontrol::action(input);
}

// Work in a child counts as work in the navigator, so the shortest time wins: 9000 of its own and
// 200 in the name field give 200. The toolbars are not asked.
std::int64_t tbasicnav::idletime() const {
  std::int64_t shortest = tbasiccontrol::idletime();
  for (const tbasiccontrol* part : std::initializer_list<const tbasiccontrol*>{parts_.filelist, parts_.favlist,
                                                                               parts_.nameedit, parts_.formatedit}) {
    if (part != nullptr) shortest = std::min(shortest, part->idletime());
  }
  return shortest;
}

// Settings

bool tbasicnav::loadsettings(const tvars8& store, std::string_view key) {
  // Goes through `setsort`, so a stored number out of range is clamped, and the folder is listed
  // again only if the order changes.
  setsort(store.getint(sort_key(key)));
  if (options_.previewoffered) previewon_ = store.getbool(preview_key(key));
  return true;
}

bool tbasicnav::savesettings(tvars8& store, std::string_view key) {
  store.setint(sort_key(key), static_cast<int>(sortorder_));
  if (options_.previewoffered) store.setbool(preview_key(key), previewon_);
  return true;
}

// The folder

void tbasicnav::setpath(std::string_view path) {
  // A store root without its trailing slash would be split like a file in a folder. Compared with
  // the slash added, it is replaced by the full root and is taken as a folder.
  const std::string full_name = addtrailingslash(path) == store_root ? std::string(store_root) : std::string(path);
  request_folder(pathfolder(full_name));
  // The name waits beside the request, since the folder that holds it has not been entered yet.
  requestedname_ = pathfilename(full_name);
}

void tbasicnav::gofolder(std::string_view folder) {
  if (!shows().only_favourites()) request_folder(folder);
}

void tbasicnav::request_folder(std::string_view folder) {
  const bool is_home = folder.empty() || sametextnocase(folder, "home");
  // A newer request replaces one still pending, so the last call wins. The slash added here lets
  // `selection` join folder and name directly: "/a" becomes "/a/", and with "b.png" gives
  // "/a/b.png". Home stays empty and gets no slash.
  requestedfolder_ = folder_request{is_home ? std::string() : addtrailingslash(folder)};
}

void tbasicnav::setsort(int order) {
  // Clamped before the cast, so that the value is one of the known orders: -1 becomes 0, and a
  // number past the end becomes `as_added_reversed`.
  const auto known = static_cast<file_order>(std::clamp(order, 0, static_cast<int>(file_order::as_added_reversed)));
  if (std::exchange(sortorder_, known) != known) relist();
}

// The history

void tbasicnav::sethistory(std::string_view name) {
  // Compared before the name is overwritten. Only a name that differs by more than letter case
  // passes on the list's scroll position and selected row; otherwise the folder is entered without
  // values.
  const bool another = !sametextnocase(name, historyname_);
  historyname_ = name;
  recordhistory(another ? std::optional(list_values()) : std::nullopt);
}

void tbasicnav::recordhistory(std::optional<history_values> values) {
  // Modes without a file list write nothing here, and `canback` and `canforward` are false in them
  // too.
  if (parts_.filelist != nullptr) historyadd(historyname_, folder_, values);
}

history_values tbasicnav::list_values() const {
  if (parts_.filelist == nullptr) return {};
  return {.top = parts_.filelist->toprow(), .selected = parts_.filelist->current()};
}

bool tbasicnav::canback() const {
  return parts_.filelist != nullptr && historycanback(historyname_);
}

bool tbasicnav::canforward() const {
  return parts_.filelist != nullptr && historycanforward(historyname_);
}

bool tbasicnav::back() {
  // The test comes first, so in a mode without a file list the history is not moved.
  return canback() && step_history(historyback);
}

bool tbasicnav::forward() {
  return canforward() && step_history(historyforward);
}

bool tbasicnav::step_history(std::optional<history_entry> (*step)(std::string_view name)) {
  // While a step is pending, the list still shows the entry before it.
  if (!requestedfolder_ || !requestedfolder_->from_history) historysetvalues(historyname_, list_values());
  // The list's values have to be stored before this call, because the history is addressed by name
  // alone and its present entry changes with the step.
  const std::optional<history_entry> entry = step(historyname_);
  if (entry) requestedfolder_ = folder_request{.folder = entry->text, .from_history = true};
  return entry.has_value();
}

// Formats

void tbasicnav::setformats(std::string_view keys) {
  formats_ = format_list(keys);
  show_format();
}

void tbasicnav::setformatindex(int index) {
  formats_.select(index);
  show_format();
}

void tbasicnav::selectformat(std::string_view key) {
  formats_.select_key(key);
  show_format();
}

void tbasicnav::selectformatfor(std::string_view file_name) {
  selectformat(typeext(file_name));
}

std::string tbasicnav::formatext() const {
  return formats_.selected() != nullptr ? formats_.selected()->key : std::string();
}

// The result

std::string tbasicnav::selection() const {
  // Here an empty name gives the bare folder, so `names_a_file` tests the name before a dialog
  // acts on the path.
  if (shows().names_file) return folder_ + file_name();
  if (mode_ == nav_mode::none) return {};
  if (mode_ == nav_mode::file_or_folder) return folder_;
  const std::optional<file_item> item = selected_item();
  // A selected file gives its full path. A selected folder, or no item, falls through to the
  // folder that is meant.
  return item && item->kind == file_item_kind::file ? folder_ + item->name : selection_folder();
}

std::string tbasicnav::selection_folder() const {
  if (shows().only_favourites()) return selected_favourite();
  const std::optional<file_item> item = selected_item();
  // An item that leads to a folder gives that folder; one that leads to none, and an empty
  // selection, give the folder shown.
  return item ? listing_.folder_of(*item).value_or(folder_) : folder_;
}

std::optional<file_item> tbasicnav::selected_item() const {
  // The mode is tested first because the file list exists only in modes that list something.
  if (!shows().has_file_list()) return std::nullopt;
  return listing_.item(parts_.filelist->current());
}

bool tbasicnav::file_selected() const {
  const std::optional<file_item> item = selected_item();
  return item && item->kind == file_item_kind::file;
}

std::string tbasicnav::selected_favourite() const {
  // Needs the favourites list, so call it only from a mode that has one or from that list's own
  // pick.
  const favourite_list::favourite* favourite = favourites_.at(parts_.favlist->current());
  return favourite != nullptr ? favourite->folder : std::string();
}

std::string tbasicnav::file_name() const {
  // Every mode but `save` uses the rule for opening, which keeps an offered name without fitting
  // it to the format.
  const name_purpose purpose = mode_ == nav_mode::save ? name_purpose::save : name_purpose::open;
  return name_.file_name(parts_.nameedit->text(), formats_, purpose);
}

std::string tbasicnav::current_folder() const {
  // Where only the favourites show, the answer is empty, as it is for Home. Callers therefore need
  // one test to know that there is no folder to act in.
  return shows().only_favourites() ? std::string() : folder_;
}

std::string tbasicnav::favourite_candidate() const {
  if (shows().only_favourites()) return options_.startpath;
  // Empty at Home and in modes without any list, which disables the "Add" link.
  return shows().has_file_list() ? folder_ : std::string();
}

}  // namespace orvin
