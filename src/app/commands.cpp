// What the converter's commands do. A dialog that the user cancels ends its command without an error.
#include <array>

#include "app/command_names.h"
#include "app/preview_page.h"
#include "app/repeater.h"
#include "app/window/display.h"
#include "controls/dialogs/color_dialogs.h"
#include "controls/dialogs/file_dialogs.h"
#include "core/containers/tables.h"
#include "core/system/folders.h"
#include "core/text/number_text.h"
#include "windowing/panels/scroll.h"

namespace orvin {
namespace {

// Tells `dispatch` whether a command has to wait for the conversion before it runs.
enum class needs {
  nothing,
  /// The PNG of the options that are shown, be they ever so new. Without one the command does nothing.
  output,
};

struct command_row {
  std::string_view name;
  status (trepeater::*run)();
  needs requirement = needs::nothing;
};

// Goes through the table's member pointers, so a link added to `optional_links` is covered here
// without a change.
link_settings every_link(bool shown) {
  link_settings links;
  for (const optional_link& link : optional_links) links.*link.shown = shown;
  return links;
}

}  // namespace

// Looks for the command in three places: the rows below by full name, the links' keys, then the
// screen style prefix. A name found in none of them does nothing and counts as success.
status trepeater::dispatch(std::string_view command) {
  static constexpr auto rows = std::to_array<command_row>({
      {command_names::menu, &trepeater::show_file_menu},
      {command_names::settings, &trepeater::show_settings_menu},
      {command_names::lowopen, &trepeater::lowopen},
      {command_names::open, &trepeater::open},
      {command_names::paste, &trepeater::paste},
      {command_names::preview, &trepeater::preview, needs::output},
      {command_names::save, &trepeater::save, needs::output},
      {command_names::saveas, &trepeater::saveas, needs::output},
      {command_names::savecopy, &trepeater::savecopy, needs::output},
      {command_names::copy, &trepeater::copy, needs::output},
      {command_names::showall, &trepeater::show_all_links},
      {command_names::hideall, &trepeater::hide_all_links},
      {command_names::fit, &trepeater::toggle_fit},
  });

  if (const command_row* row = find_row(rows, &command_row::name, command)) {
    if (row->requirement == needs::output) {
      // `catch_up` comes first so that the PNG matches the options on show. A failed conversion
      // returns its error, while an empty output returns the successful status, so the command
      // ends quietly.
      if (const status converted = catch_up(); !converted || document_.outputempty()) return converted;
    }
    return (this->*row->run)();
  }
  // The key of a link is also its command: "show.open" flips the Open link, whereas plain "open"
  // has already been caught by the rows above.
  if (const optional_link* link = find_row(optional_links, &optional_link::key, command)) {
    toggle_link(*link);
  } else if (command.starts_with(command_names::screenstyle)) {
    // "screenstyle.3" leaves "3" after the prefix, which is black. A number outside the range goes
    // to the nearest style, so 9 gives 6, the custom colour.
    choose_screen_style(screen_style_of(parseint(command.substr(command_names::screenstyle.size()))));
  }
  return {};
}

status trepeater::show_file_menu() {
  mainwindow().popupmenu(command_names::menu);
  return {};
}

status trepeater::show_settings_menu() {
  mainwindow().popupmenu(command_names::settings);
  return {};
}

// Opens the file named in `pendingname_`, which has to be set beforehand. The conversion runs even
// after a failed open, because a file that was read but is no picture has already replaced the
// source. The error of the open then wins over that of the conversion.
status trepeater::lowopen() {
  const status_line::working work(status_);
  const status opened = document_.open(pendingname_);
  updatestatus();  // The new name and size show while the picture is being converted.
  const status converted = catch_up();
  return opened ? converted : opened;
}

status trepeater::open() {
  const file_choice choice = openimage(*system(), document_.filename(), opentype_);
  // Kept before the check for a cancelled dialog, so the chosen file type is remembered either
  // way.
  opentype_ = choice.formatindex;
  if (!choice.path) return {};
  pendingname_ = *choice.path;
  return lowopen();
}

// A failed paste returns before the reprocessing, so the picture and its PNG stay as they were.
status trepeater::paste() {
  if (const status pasted = document_.paste(); !pasted) return pasted;
  return reprocess();
}

status trepeater::preview() {
  return writepreview(document_.pngbytes());
}

status trepeater::save() {
  return document_.save();
}

// A cancelled dialog gives no name, and the default status stands for success.
status trepeater::saveas() {
  const std::optional<std::string> name = savedialog(document_.filename());
  return name ? document_.saveas(*name) : status();
}

status trepeater::savecopy() {
  const std::optional<std::string> name = savedialog(document_.copyname(), " (Copy)");
  return name ? document_.savecopy(*name) : status();
}

// Shared by both ways of saving under a new name; only the suggested name and the caption differ,
// as in "Save Image (Copy)". It writes nothing itself and gives no value when the user cancels.
std::optional<std::string> trepeater::savedialog(std::string_view name, std::string_view title_suffix) {
  const std::string folder = imagesfolder();
  const std::string caption = std::string("Save Image").append(title_suffix);
  const navdialog_options options = {.mode = navdialog_mode::save,
                                     .path = name,
                                     .formats = "png;",
                                     .commonfolder = folder,
                                     .caption = caption,
                                     .preview = true};
  return navdialog(*system(), options).path;
}

status trepeater::copy() {
  return document_.copy();
}

status trepeater::show_all_links() {
  toolbar_.setsettings(every_link(true));
  return {};
}

status trepeater::hide_all_links() {
  toolbar_.setsettings(every_link(false));
  return {};
}

// Changes one field in a copy and hands the whole set back, so the other links keep their state.
void trepeater::toggle_link(const optional_link& link) {
  link_settings links = toolbar_.settings();
  links.*link.shown = !(links.*link.shown);
  toolbar_.setsettings(links);
}

status trepeater::toggle_fit() {
  screen_settings screen = displaycontrol_.settings();
  screen.fit = !screen.fit;
  displaycontrol_.setsettings(screen);
  return {};
}

void trepeater::choose_screen_style(screen_style style) {
  screen_settings screen = displaycontrol_.settings();
  screen.screenstyle = style;
  // The style is applied before the colour dialog opens, so cancelling that dialog leaves the
  // custom style on with the colour it had before.
  displaycontrol_.setsettings(screen);
  if (style != screen_style::custom) return;

  screen.customcolor = pickcolor(*system(), screen.customcolor).value_or(screen.customcolor);
  displaycontrol_.setsettings(screen);
}

}  // namespace orvin
