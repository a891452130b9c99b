/*
 * Creates a navigator's child controls, shows those its mode uses and lays them out. The mode's
 * traits drive all three steps, and the pointers in nav_parts are the state they share. Creation
 * has to come first, because layout follows the pointers of the mode's parts without a null check,
 * while showing skips null ones. Showing comes before layout, which asks the preview box whether
 * it is visible. Layout works by docking: each control takes a strip off a rectangle, and the rest
 * goes on to the next.
 */
#include "controls/navigator/parts.h"

#include <cmath>
#include <initializer_list>

#include "controls/edit.h"
#include "look/applied.h"
#include "windowing/bars/menu.h"
#include "windowing/bars/toolbar.h"
#include "windowing/panels/strips/title.h"

namespace orvin {
namespace {

constexpr std::string_view favourites_hint = "Jump to favourite folder";
constexpr std::string_view files_hint = "Select a file or folder";
constexpr std::string_view name_hint = "Type a filename";
constexpr std::string_view format_hint = "Select file format";

// The left column holds the favourites and, when a file is named, the preview and format too.
constexpr double left_column_share = 0.35;

// The list starts with no virtual rows; its count is set once there is something to list. It stays
// open after a pick.
tbasicmenu* make_list(tbasiccontrol& navigator, std::string_view hint) {
  auto& list = navigator.add<tbasicmenu>();
  list.sethint(hint);
  list.options().closeonpick = false;
  list.setvirtual(0);
  return &list;
}

tbasictitle* make_title(tbasiccontrol& navigator, std::string_view caption, std::string_view hint) {
  tbasictitle& title = addtitle(navigator, false, caption, hint);
  title.style().boldtext = true;
  return &title;
}

void make_toolbars(nav_parts& parts, tbasiccontrol& navigator) {
  parts.toptoolbar = &navigator.add<tbasictoolbar>();
  parts.bottomtoolbar = &navigator.add<tbasictoolbar>(toolbar_options{.buttonstyle = true, .rightaligned = true});
  parts.bottomtoolbar->setborder(0);
  parts.bottomtoolbar->style().standardlook = true;
}

// make_nav_parts tests `nameedit` alone to learn whether this group exists, so the whole group has
// to be made here together.
void make_file_parts(nav_parts& parts, tbasiccontrol& navigator) {
  parts.nameedit = &addedit(navigator, "", name_hint);
  parts.formatedit = &addedit(navigator, "", format_hint);
  parts.formatedit->seticon(icon_id::plain_document);
  parts.formatedit->makepicker();
  parts.previewbox = &navigator.addcontrol();
  parts.previewbox->sethint("Preview");

  parts.previewtitle = make_title(navigator, "Preview", "File Preview");
  parts.favtitle = make_title(navigator, "Favourites", favourites_hint);
  parts.filetitle = make_title(navigator, "Navigation", files_hint);
  parts.nametitle = make_title(navigator, "Name", name_hint);
  parts.formattitle = make_title(navigator, "Format", format_hint);
}

// Parts that no mode has needed yet are null and are passed over.
void show(std::initializer_list<tbasiccontrol*> controls, bool visible) {
  for (tbasiccontrol* control : controls) {
    if (control != nullptr) control->setvisible(visible);
  }
}

int gap() {
  return 2 * zoomunit();
}

/// Each places a control along one edge of `area`, and gives what is left of that.
rect dock_top(tbasiccontrol& control, rect area) {
  // Edges are inclusive, hence the 1: a height of 20 at top 10 gives bottom 29, and the rest
  // starts at 30.
  const int bottom = area.top + control.prefheight(area.width()) - 1;
  // Clipping keeps the control inside the area when that is lower than the preferred height.
  control.setbounds(intersection(area, {area.left, area.top, area.right, bottom}));
  area.top = bottom + 1;
  return area;
}

rect dock_bottom(tbasiccontrol& control, rect area) {
  // The mirror of dock_top: with bottom 99 and height 20 the control starts at 80, and the rest
  // ends at 79.
  const int top = area.bottom - control.prefheight(area.width()) + 1;
  control.setbounds(intersection(area, {area.left, top, area.right, area.bottom}));
  area.bottom = top - 1;
  return area;
}

// The field is docked first and so lies at the bottom, with its title directly above. The gap then
// separates the pair from what comes over it.
rect dock_field(tbasiccontrol& title, tbasiccontrol& field, const rect& column) {
  rect rest = dock_bottom(title, dock_bottom(field, column));
  rest.bottom -= gap();
  return rest;
}

// The fields at the bottom are taken off first, so the preview shares just the height that remains
// above the format field.
void place_file_parts(const nav_parts& parts, rect left, rect right) {
  left = dock_field(*parts.formattitle, *parts.formatedit, left);
  right = dock_field(*parts.nametitle, *parts.nameedit, right);

  if (parts.previewbox->visible()) {
    // From top 0 to bottom 199 the middle is 99, so the preview with its title gets 0 to 99 and
    // the favourites 100 to 199.
    const int middle = left.top + (left.bottom - left.top) / 2;
    parts.previewbox->setbounds(dock_top(*parts.previewtitle, {left.left, left.top, left.right, middle}));
    left.top = middle + 1;
  }
  parts.favlist->setbounds(dock_top(*parts.favtitle, left));
  parts.filelist->setbounds(dock_top(*parts.filetitle, right));
}

void place_columns(const nav_parts& parts, const mode_traits& mode, const rect& area) {
  // An area from 0 to 1000 is split at 350, and the right column begins one gap further on.
  const int split = area.left + static_cast<int>(std::lround((area.right - area.left) * left_column_share));
  const rect left = {area.left, area.top, split, area.bottom};
  const rect right = {split + gap(), area.top, area.right, area.bottom};
  if (mode.names_file) {
    place_file_parts(parts, left, right);
  } else {
    parts.favlist->setbounds(left);
    parts.filelist->setbounds(right);
  }
}

}  // namespace

// May be called again for another mode: existing parts are kept and missing ones added.
// `toptoolbar` stands for both toolbars in the test.
void make_nav_parts(nav_parts& parts, tbasiccontrol& navigator, const mode_traits& mode) {
  if (mode.has_toolbars() && parts.toptoolbar == nullptr) make_toolbars(parts, navigator);
  if (mode.favourites && parts.favlist == nullptr) parts.favlist = make_list(navigator, favourites_hint);
  if (mode.has_file_list() && parts.filelist == nullptr) parts.filelist = make_list(navigator, files_hint);
  if (mode.names_file && parts.nameedit == nullptr) make_file_parts(parts, navigator);
}

void show_nav_parts(const nav_parts& parts, const mode_traits& mode, bool with_preview) {
  show({parts.toptoolbar, parts.bottomtoolbar}, mode.has_toolbars());
  show({parts.favlist}, mode.favourites);
  show({parts.filelist}, mode.has_file_list());
  show({parts.nameedit, parts.formatedit, parts.favtitle, parts.filetitle, parts.nametitle, parts.formattitle},
       mode.names_file);
  show({parts.previewbox, parts.previewtitle}, mode.names_file && with_preview);
}

void place_nav_parts(const nav_parts& parts, const mode_traits& mode, rect area) {
  if (mode.has_toolbars()) {
    // The inner call runs first, so the bottom toolbar is docked before the top one. The gap below
    // then lies above the bottom toolbar.
    area = dock_top(*parts.toptoolbar, dock_bottom(*parts.bottomtoolbar, area));
    area.bottom -= gap();
  }
  if (mode.favourites && mode.has_file_list()) {
    place_columns(parts, mode, area);
  } else if (mode.favourites) {
    parts.favlist->setbounds(area);
  } else if (mode.has_file_list()) {
    parts.filelist->setbounds(area);
  }
}

}  // namespace orvin
