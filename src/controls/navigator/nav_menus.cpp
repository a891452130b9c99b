// The navigator's popup menus: that of the file list, and the formats.
#include <array>

#include "controls/edit.h"
#include "controls/navigator/nav.h"
#include "controls/navigator/nav_commands.h"
#include "core/files/paths.h"
#include "windowing/bars/menu.h"
#include "windowing/bars/popups.h"
#include "windowing/panels/tick_icons.h"

namespace orvin {
namespace {

// The caption is both the row's text and the end of its help, and the number behind `order` ends
// the row's command.
struct sort_choice {
  std::string_view caption;
  file_order order;
};

// Rows appear in the order of this table. The size is written out, so a new order needs it raised;
// a size too large would leave rows with empty captions.
constexpr std::array<sort_choice, 10> sort_choices = {{
    {"Name (A-Z)", file_order::name},
    {"Name (Z-A)", file_order::name_descending},
    {"Date (Old-New)", file_order::date},
    {"Date (New-Old)", file_order::date_descending},
    {"Size (Small-Large)", file_order::size},
    {"Size (Large-Small)", file_order::size_descending},
    {"Type (.AAA-.ZZZ)", file_order::type},
    {"Type (.ZZZ-.AAA)", file_order::type_descending},
    {"As Is (A-Z)", file_order::as_added},
    {"As Is (Z-A)", file_order::as_added_reversed},
}};

/// What an item of the folder options needs, to be picked.
enum class folder_need {
  current_folder,
  selection_folder,       ///< the folder of the selection
  real_selection_folder,  ///< one that the file browser can show
  file,                   ///< a name to copy
};

// The row is listed whatever `needs` says; an unmet need only disables it.
struct folder_option {
  menu_row row;
  folder_need needs;
};

constexpr auto folder_options = std::to_array<folder_option>({
    {{"New Folder...", icon_id::new_folder, nav_commands::new_folder, "Create a new folder"},
     folder_need::current_folder},
    {{"Change Folder Image...", icon_id::folder_image, nav_commands::folder_image, "Set a custom image for the folder"},
     folder_need::selection_folder},
    {{"Show Folder", icon_id::folder, nav_commands::show_folder, "Show selected folder or folder of selected file"},
     folder_need::real_selection_folder},
    {{"Copy Filename", icon_id::copy, nav_commands::copy, "Copy selected filename to Clipboard"}, folder_need::file},
    {{"Copy All Filenames", icon_id::copy, nav_commands::copy_all, "Copy all filenames to Clipboard"},
     folder_need::file},
});

}  // namespace

// The file list is asked first, so it wins when both lists have a menu. Null means that neither
// has one.
tbasicmenu* tbasicnav::list_with_menu() const {
  for (tbasicmenu* list : {parts_.filelist, parts_.favlist}) {
    if (list != nullptr && list->hasmenu()) return list;
  }
  return nullptr;
}

// The base class decides while neither list exists. Once one does, the answer rests on the lists
// alone.
bool tbasicnav::canmenu() const {
  if (parts_.filelist == nullptr && parts_.favlist == nullptr) return tbasiccontrol::canmenu();
  return list_with_menu() != nullptr;
}

void tbasicnav::showmenu() {
  if (!show_list_menu()) tbasiccontrol::showmenu();
}

// The result tells showmenu whether a list took the request, so that it knows when to fall back on
// the base class.
bool tbasicnav::show_list_menu() {
  tbasicmenu* list = list_with_menu();
  if (list != nullptr) list->showmenu();
  return list != nullptr;
}

// The key is set before the early return, so a mode that lists no files still gets it, with no
// rows added here.
void tbasicnav::sortmenu(menu_request& menu) const {
  menu.key = "nav.1";
  if (!shows().lists_files) return;

  menulistaddtitle(menu.list, "Sort By", "Change sort order");
  for (const sort_choice& choice : sort_choices) {
    const std::string help = "Sort by " + std::string(choice.caption);
    // The command is the prefix followed by the number of the enumerator, so renumbering
    // file_order changes the commands too.
    const std::string command = std::string(nav_commands::sort_prefix) + std::to_string(static_cast<int>(choice.order));
    menulistaddrow(menu.list, {choice.caption, menuradioicon(choice.order == sortorder_), command, help},
                   {.enabled = options_.sortenabled});
  }
  if (shows().lists_folders) add_folder_options(menu.list);
}

void tbasicnav::add_folder_options(tstr8& list) const {
  const std::string target = selection_folder();
  // The target folder is worked out once, above, and shared by the rows that depend on it.
  const auto has = [&](folder_need needs) {
    switch (needs) {
      case folder_need::current_folder: return !current_folder().empty();
      case folder_need::selection_folder: return !target.empty();
      case folder_need::real_selection_folder: return isrealpath(target);
      case folder_need::file: return shows().names_file || file_selected();
    }
    // The cases above return for each enumerator, so this is reached just by a value outside the
    // enumeration.
    return true;
  };
  menulistaddtitle(list, "Folder Options", "Folder options", icon_id::folder);
  for (const folder_option& option : folder_options) menulistaddrow(list, option.row, {.enabled = has(option.needs)});
}

// Rows count from 1 and format indexes from 0. The third format, index 2, is given value 3;
// picking it reports 3, and setformatindex gets 2 again.
void tbasicnav::formatmenu() {
  if (!shows().names_file || formats_.types().empty()) return;
  tstr8 list;
  menulistbegin(list);
  menulistaddtitle(list, "Available Formats");
  // A format's value is its row, which the heading makes its index plus 1.
  int row = 0;
  for (const file_type& type : formats_.types()) {
    menulistadd(list, {.icon = format_icon(type), .caption = type.description, .command = "mask", .value = ++row});
  }
  menulistend(list);

  const popup_result choice = popupmenufor(*parts_.formatedit, list, formatindex() + 1);
  // The navigator's state is checked after the popup has returned, as it may have changed while
  // the user was choosing.
  if (!choice.picked() || !isusable()) return;
  setformatindex(choice.report.reportvalue - 1);
  // This follows setformatindex because the name is adapted to `formats_`, which should already
  // reflect the pick.
  parts_.nameedit->settext(name_.follow_format(parts_.nameedit->text(), formats_));
}

}  // namespace orvin
