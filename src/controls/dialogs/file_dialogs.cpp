/*
 * Runs the modal dialogs for files and folders. navdialog() does the work for the open, save and
 * folder choices: it looks up the kind of dialog, sets up a navigator in a new window and reads
 * the selection once the window has closed, and the functions after it mainly supply formats,
 * folders and captions. newfolder() and changefolderimage() stand apart, as they use other dialogs
 * and change the disk themselves.
 */
#include "controls/dialogs/file_dialogs.h"

#include <array>

#include "controls/dialogs/standard_dialogs.h"
#include "controls/edit.h"
#include "controls/navigator/nav.h"
#include "controls/navigator/nav_commands.h"
#include "controls/picture_box.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/system/folders.h"
#include "core/text/codepage.h"
#include "core/text/text.h"
#include "look/applied.h"
#include "look/places/custom_icons.h"
#include "look/places/places.h"
#include "look/zoom.h"
#include "windowing/bars/menu.h"
#include "windowing/bars/toolbar.h"
#include "windowing/modal.h"
#include "windowing/panels/window_factories.h"
#include "windowing/system.h"

namespace orvin {
namespace {

// What sets one kind of navigator dialog apart from another. Empty texts switch the matching
// feature off, and the size is zoomed when the window is made.
struct dialog_kind {
  nav_mode mode;
  std::string_view caption;
  std::string_view history = {};
  std::string_view settings = {};       ///< the name that the sort order and the preview switch are kept under
  std::string_view enter_command = {};  ///< without one, Enter simply ends the dialog
  extent size = {800, 550};
};

/// In the order of `navdialog_mode`.
constexpr std::array<dialog_kind, 5> dialog_kinds = {{
    {nav_mode::open, "Open", "opensave", "opensave", nav_commands::open_prompt},
    {nav_mode::save, "Save As", "opensave", "opensave", nav_commands::save_prompt},
    {nav_mode::file_or_folder, "Select Folder", "folder"},
    {.mode = nav_mode::browse, .caption = "Favourites", .size = {500, 450}},
    {.mode = nav_mode::folder, .caption = "Navigate", .history = "nav", .settings = "nav", .size = {600, 550}},
}};

constexpr extent folder_image_dialog_size = {350, 320};
// Five minutes, passed to the answer buttons as their `cancel_seconds`.
constexpr int folder_image_seconds = 300;
constexpr int new_folder_width_percent = 70;

const dialog_kind& kind_of(navdialog_mode mode) {
  const auto index = static_cast<std::size_t>(mode);
  // A mode outside the table falls back to the first row, the Open dialog. A negative one becomes
  // a huge index in the cast and ends there too.
  return dialog_kinds[index < dialog_kinds.size() ? index : 0];
}

void set_up_navigator(tbasicnav& navigator, const dialog_kind& kind, const navdialog_options& options) {
  // Kinds in which no file is named offer no preview, whatever the caller asks for.
  const bool names_file = traits_of(kind.mode).names_file;
  navigator.options().previewoffered = names_file;
  navigator.options().previewavailable = names_file && options.preview;
  navigator.options().commonfolder = options.commonfolder;
  navigator.options().startpath = options.path;
  navigator.setmode(kind.mode);
  navigator.setpickcloses(true);
  // Open and Save As share one settings name, so a sort order chosen in one is found again in the
  // other.
  if (!kind.settings.empty()) navigator.readsettings(kind.settings);

  // The list of formats has to be in place before one of them is selected below.
  navigator.setformats(options.formats);
  if (kind.mode == nav_mode::save) {
    // A Save dialog takes the format from the offered path, so the caller's `formatindex` has no
    // effect on it.
    navigator.selectformatfor(options.path);
  } else {
    navigator.setformatindex(options.formatindex);
  }
  navigator.setpath(options.path);
  // A history named by the caller goes before that of the kind.
  navigator.sethistory(textordefault(options.historyname, kind.history));
}

/// Where the keys go at first.
tbasiccontrol& first_focus(const nav_parts& parts) {
  if (parts.nameedit != nullptr) return *parts.nameedit;
  // Without a name box or a file list there has to be a list of favourites, as it is used
  // unchecked.
  return parts.filelist != nullptr ? *parts.filelist : *parts.favlist;
}

// An empty folder stands for the program's own folder of that area, such as "images".
std::string folder_or_area(std::string_view folder, std::string_view area) {
  return folder.empty() ? folderpath(area) : std::string(folder);
}

void add_picture_links(tbasictoolbar& toolbar, picture_box_bar bar) {
  for (const picture_box_link& link : picture_box_links()) {
    // The links of both bars come from one table, so this runs once for each bar and skips the
    // rows of the other.
    if (link.bar != bar) continue;
    toolbar.addlink({.caption = std::string(link.row.caption),
                     .icon = link.row.icon,
                     .command = std::string(link.row.command),
                     .hint = std::string(link.row.help)});
  }
}

// Puts the picture commands on the dialog's two bars, with the answer buttons added in between,
// and connects both bars to the box.
void add_picture_links(tbasicscroll& dialog, tbasictea& box) {
  tbasictoolbar& top = dialog.toolbar();
  add_picture_links(top, picture_box_bar::top);
  add_answer_buttons(dialog, {}, {.cancel_seconds = folder_image_seconds});
  tbasictoolbar& bottom = dialog.bottombar();
  add_picture_links(bottom, picture_box_bar::bottom);

  for (tbasictoolbar* toolbar : {&top, &bottom}) {
    // One handler serves both bars, because the command alone tells the box what to do. It holds
    // the box by reference, so the box must last as long as the bars; here they belong to the same
    // dialog.
    toolbar->options().onlinkcommand = [&box](std::string_view /*menu_name*/, const command_report& link) {
      return box.runcommand(link.reportcommand);
    };
  }
  box.settoolbars(&top, &bottom);
}

}  // namespace

file_choice navdialog(tbasicsystem& system, const navdialog_options& options) {
  const dialog_kind& kind = kind_of(options.mode);
  const std::string caption = textordefault(options.caption, kind.caption);
  // The window is released at the end of this function, and with it the navigator, so whatever the
  // caller needs is copied into `choice` first.
  const scoped_control dialog(newwindow(system, {.bounds = rect::at({}, zoomsize(kind.size)), .caption = caption}));
  system.centrewindow(*dialog);

  tbasicnav& navigator = addnav(*dialog);
  set_up_navigator(navigator, kind, options);
  // The handler refers to the navigator and to a row of the constant table, which both remain
  // while the dialog can call it.
  if (!kind.enter_command.empty()) dialog->events().onokkey = [&] { navigator.runcommand(kind.enter_command); };
  first_focus(navigator.parts()).setfocus();

  file_choice choice;
  // After a cancel the path stays without a value, which differs from the empty path that means
  // Home.
  if (showmodal(*dialog)) choice.path = navigator.selection();
  // An empty path is Home, except where it comes from an empty list of favourites.
  if (kind.mode == nav_mode::browse && choice.path == "") choice.path.reset();
  choice.formatindex = navigator.formatindex();
  // Runs after a cancel too, so a changed sort order is kept even when no file was chosen. The
  // settings are saved only when writesettings() answers true.
  if (!kind.settings.empty() && navigator.writesettings(kind.settings)) applyandsavesettings();
  return choice;
}

file_choice openimage(tbasicsystem& system, std::string_view path, int formatindex, std::string_view folder) {
  return navdialog(system, {.mode = navdialog_mode::open,
                            .path = path,
                            .formats = "png+gif+jpg+jif+jpeg+bmp+tea;png;gif;jpg;jif;jpeg;bmp;tea;*;",
                            .formatindex = formatindex,
                            .commonfolder = folder_or_area(folder, "images"),
                            .caption = "Open Image",
                            .preview = true});
}

std::optional<std::string> saveimage(tbasicsystem& system, std::string_view path, std::string_view folder,
                                     std::string_view caption_suffix) {
  const file_choice choice = navdialog(system, {.mode = navdialog_mode::save,
                                                .path = path,
                                                .formats = "png;gif;jpg;jif;jpeg;bmp;tea;",
                                                .commonfolder = folder_or_area(folder, "images"),
                                                .caption = std::string("Save Image").append(caption_suffix),
                                                .preview = true});
  // The format index is dropped, as the chosen path is what the caller gets.
  return choice.path;
}

file_choice opencursor(tbasicsystem& system, std::string_view path, int formatindex, std::string_view folder,
                       cursor_formats formats) {
  // The wider choice adds icons and two picture formats, and is also what turns the preview on.
  const bool extended = formats == cursor_formats::extended;
  return navdialog(system, {.mode = navdialog_mode::open,
                            .path = path,
                            .formats = extended ? "cur+ani+ico+png+gif;cur;ani;ico;png;gif;" : "cur+ani;cur;ani;",
                            .formatindex = formatindex,
                            .commonfolder = folder_or_area(folder, "cursors"),
                            .caption = "Open Cursor",
                            .preview = extended});
}

std::optional<std::string> savefile(tbasicsystem& system, std::string_view path, std::string_view formats,
                                    std::string_view commonfolder, std::string_view kind) {
  const file_choice choice = navdialog(system, {.mode = navdialog_mode::save,
                                                .path = path,
                                                .formats = formats,
                                                .commonfolder = commonfolder,
                                                .caption = kind.empty() ? "Save" : "Save " + std::string(kind)});
  return choice.path;
}

std::optional<std::string> navigate(tbasicsystem& system, std::string_view path, std::string_view commonfolder,
                                    navdialog_mode mode) {
  // With no formats and no caption given, the title comes from the row for `mode`.
  return navdialog(system, {.mode = mode, .path = path, .commonfolder = commonfolder}).path;
}

std::optional<std::string> favourites(tbasicsystem& system, std::string_view folder) {
  return navigate(system, folder, {}, navdialog_mode::fav);
}

std::optional<std::string> newfolder(tbasicsystem& system, std::string_view parent) {
  // Without a parent there is no place to create the folder in, so the question is not even asked.
  if (parent.empty()) return std::nullopt;
  const query_options question = {.icon = icon_id::dialog_new_folder,
                                  .caption = "New Folder",
                                  .prompt = "Folder Name",
                                  .hint = "Type a name for the folder",
                                  .buttons = {.ok_caption = "Create Folder"},
                                  .width_percent = new_folder_width_percent};
  std::string name;
  // Repeats until a folder has been made or the user gives up. The refused name is offered again,
  // so that it can be corrected instead of retyped.
  while (true) {
    name = safefilename(query(system, name, question).value_or(""));
    // Reached by a cancel, and also by a name of which safefilename() leaves nothing.
    if (name.empty()) return std::nullopt;
    const std::string folder = addtrailingslash(addtrailingslash(parent) + to_utf8(name));
    // A "." would mean the parent itself, so it is refused and reported like a folder that could
    // not be made.
    if (name != "." && makefolder(folder)) return folder;
    showerror(system, "Failed to create folder \"" + name + '"');
  }
}

bool changefolderimage(tbasicsystem& system, std::string_view folder) {
  const scoped_control dialog(new_standard_dialog(system, zoomsize(folder_image_dialog_size),
                                                  icon_id::dialog_folder_image, "Change Folder Image"));
  tbasictea& box =
      addtea(*dialog, {largest_custom_icon_side, largest_custom_icon_side}, "Image", "Change folder image");
  box.options().emptytext = "( Default Image In Use )";
  box.options().allowsyscolors = true;
  // When no image can be read, the box starts out empty and the dialog opens all the same.
  box.setdata(readfolderimage(folder).value_or({}));
  // Taken from the box and not from the file, and before the user can act, so that a later
  // difference means an edit.
  const tstr8 before = box.getdata();
  add_picture_links(*dialog, box);
  // Comes after the box and the bars have been added, as they are what the dialog has to fit.
  dialog->fitdialog();
  box.setfocus();

  // False stands for a cancel as well as for a failed write, but a failed write has shown its
  // message. Confirming without a change gives true and leaves the file untouched.
  if (!showmodal(*dialog)) return false;
  // The file may be one that the box could not read, or had to shrink.
  if (box.getdata() == before) return true;
  const status written = writefolderimage(folder, box.getdata());
  if (!written) showerror(system, written.text());
  return written.ok();
}

}  // namespace orvin
