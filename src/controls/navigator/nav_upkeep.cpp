// The navigator's timer work: it carries out what was requested, and keeps fields, links and preview up to date.
#include "controls/edit.h"
#include "controls/navigator/nav.h"
#include "core/system/main_loop.h"
#include "core/text/text.h"
#include "windowing/bars/menu.h"
#include "windowing/bars/toolbar.h"
#include "windowing/panels/strips/title.h"

namespace orvin {
namespace {

// In milliseconds, as both are added to msclock().
constexpr int state_interval = 250;
constexpr int preview_interval = 100;

}  // namespace

// The order matters. A requested folder is entered first, update_state then settles the masks that
// read_folder passes on, and a requested name comes last because select_name searches the listing
// just read.
void tbasicnav::timer() {
  if (const auto request = std::exchange(requestedfolder_, std::nullopt)) enter_folder(*request);
  if (relist_ || msclock() >= statedue_) update_state();
  // The flag is cleared before the reading starts, so a request raised during it stays for the
  // next call.
  if (std::exchange(relist_, false)) read_folder();
  if (!requestedname_.empty()) select_name(std::exchange(requestedname_, {}));

  // The exchange stores the new wish and yields the old one, so parts are shown or hidden again
  // just when the two differ.
  if (std::exchange(previewshown_, preview_wanted()) != preview_wanted()) {
    show_nav_parts(parts_, shows(), previewshown_);
    refresh();
  }
  if (msclock() >= previewdue_) update_preview();
}

// A request that comes from the history is not recorded, or stepping through the history would add
// to it.
void tbasicnav::enter_folder(const folder_request& request) {
  folder_ = request.folder;
  if (!request.from_history) recordhistory(history_values{});
  relist();
}

void tbasicnav::update_state() {
  for (tbasicmenu* list : {parts_.favlist, parts_.filelist}) {
    if (list != nullptr) list->options().keeptop = options_.keeptop;
  }
  show_format();
  // `listedmasks_` remembers the masks last seen here, so a change made elsewhere to the options
  // also leads to a new listing.
  if (changetext(listedmasks_, options_.masks)) relist();
  if (shows().has_toolbars()) {
    refreshtoolbar(*parts_.toptoolbar);
    refreshtoolbar(*parts_.bottomtoolbar);
  }
  // Counted from now, not from the last due time: a pass that ends at 1000 makes the next one due
  // at 1250, and late calls are not made up for.
  statedue_ = msclock() + state_interval;
}

// With no format selected the field gets a generic icon, while its text and the masks stay as they
// were.
void tbasicnav::show_format() {
  if (!shows().names_file) return;
  const file_type* format = formats_.selected();
  parts_.formatedit->seticon(format != nullptr ? format_icon(*format) : icon_id::file_generic);
  if (format == nullptr) return;
  parts_.formatedit->settext(format->description);
  if (changetext(options_.masks, format->masks)) relist();
}

void tbasicnav::read_folder() {
  if (parts_.favlist != nullptr) {
    // A file that cannot be read is only worth a message when the user wants to change it.
    static_cast<void>(favourites_.loadfavourites());
    update_favlist();
  }
  if (!shows().has_file_list()) return;

  // This and the selection must be taken before listing_.read replaces the listing they describe.
  const bool same_folder = listing_.listedfolder() == folder_;
  const std::optional<file_item> selected = selected_item();
  listing_.read(folder_, {.order = sortorder_,
                          .masks = options_.masks,
                          .crumbs = shows().lists_folders,
                          .folders = shows().lists_folders,
                          .files = shows().lists_files});

  tbasicmenu& list = *parts_.filelist;
  const file_list_counts& counts = listing_.counts();
  const bool isdialog = shows().has_toolbars() && shows().lists_files;
  // In a dialog that lists files this is the number of headings and folders together: 1 heading
  // and 4 folders give 5.
  list.options().numberfrom[0] = isdialog ? counts.headings + counts.folders : -1;
  list.setvirtualcount(counts.total());
  list.requestpaint();

  if (!same_folder) {
    // A folder without a history entry falls back on default values.
    const history_values values = historycurrent(historyname_).value_or(history_entry{}).values;
    list.settop(values.top);
    list.select(values.selected);
  } else if (selected && !selected->name.empty()) {
    // Another order or format must not pass the selection on to whatever has moved into its row.
    list.select(listing_.find(selected->name).value_or(0));
  }
}

void tbasicnav::update_favlist() {
  parts_.favlist->setvirtualcount(favourites_.count());
  parts_.favlist->requestpaint();
}

// The name field takes the name even if the listing lacks it; the list moves only when it is
// found.
void tbasicnav::select_name(std::string_view name) {
  if (!shows().names_file) return;
  parts_.nameedit->settext(name_.offer(name, formats_));
  if (const std::optional<int> index = listing_.find(name)) {
    parts_.filelist->select(*index);
    parts_.filelist->settop(*index);
  }
}

void tbasicnav::update_preview() {
  // Set before the null check, so a navigator without a preview also waits out the interval.
  previewdue_ = msclock() + preview_interval;
  if (parts_.previewbox == nullptr) return;

  // A hidden box counts as having no file. That empties `previewfile_`, so the picture is loaded
  // again once the box is back.
  const bool wanted = parts_.previewbox->visible() && file_selected();
  if (changetext(previewfile_, wanted ? selection() : std::string()))
    parts_.previewbox->loadpicture(previewfile_, true);

  // The title is renewed on each pass, even when the file is the same, from what the box reports
  // at that moment.
  const std::string details = parts_.previewbox->pictureinfo();
  parts_.previewtitle->settext(details.empty() ? "Preview" : "Preview - " + details);
}

}  // namespace orvin
