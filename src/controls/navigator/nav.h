#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "controls/navigator/favourites.h"
#include "controls/navigator/folder_listing.h"
#include "controls/navigator/formats.h"
#include "controls/navigator/modes.h"
#include "controls/navigator/name_entry.h"
#include "controls/navigator/parts.h"
#include "core/system/history.h"
#include "windowing/control.h"

namespace orvin {

/// A change of these shows within a quarter of a second.
struct nav_options {
  bool previewoffered = false;    ///< the preview switch is kept with the settings
  bool previewavailable = false;  ///< there is a preview pane, and a link that switches it
  bool keeptop = true;            ///< the lists stay scrolled as they were when they are read again
  bool sortenabled = true;

  std::string commonfolder;  ///< where the "Common Folder" button leads
  std::string startpath;     ///< what "Add" adds where only the favourites show
  std::string masks;         ///< of the files to list; for opening and saving, the format sets them

  std::function<void()> onpick;  ///< after every pick in a list or on a toolbar
};

/// The file navigator: the control behind every file and folder dialog. Its mode says which lists, fields and toolbars
/// it has. Going to a folder is only a request, which its next timer step carries out.
///
/// Paths are the bytes of the file system. The empty folder is Home, the list of drives and special folders.
class tbasicnav : public tbasiccontrol {
public:
  explicit tbasicnav(control_owner owner);

  [[nodiscard]] nav_options& options() { return options_; }
  [[nodiscard]] const nav_options& options() const { return options_; }
  [[nodiscard]] const nav_parts& parts() const { return parts_; }

  // Modes

  [[nodiscard]] nav_mode mode() const { return mode_; }
  void setmode(nav_mode mode);
  /// Lets a pick in the favourites end the dialog; only in browse mode.
  void setpickcloses(bool on);

  // The folder

  [[nodiscard]] const std::string& folder() const { return folder_; }
  /// Goes to the folder of a file, and selects the file.
  void setpath(std::string_view path);
  /// "home" stands for Home too. Does nothing where only the favourites show.
  void gofolder(std::string_view folder);
  /// Reads the folder and the favourites again.
  void relist() { relist_ = true; }

  [[nodiscard]] file_order sortorder() const { return sortorder_; }
  /// Takes the number of a `file_order`, and clamps it.
  void setsort(int order);

  // The history

  /// Names the history to use, and enters the present folder in it.
  void sethistory(std::string_view name);
  [[nodiscard]] bool canback() const;
  [[nodiscard]] bool canforward() const;
  /// True when a step was made.
  bool back();
  bool forward();

  // Formats: see `format_list`

  void setformats(std::string_view keys);
  [[nodiscard]] int formatindex() const { return formats_.index(); }
  void setformatindex(int index);
  void selectformat(std::string_view key);
  void selectformatfor(std::string_view file_name);
  /// The selected format's key; empty when there are no formats.
  [[nodiscard]] std::string formatext() const;

  // The result

  /// For opening and saving, the folder with the name; else the selected item, or the folder where there is none. In
  /// `file_or_folder` mode always the folder.
  [[nodiscard]] std::string selection() const;

  /// Runs one of the "nav." commands. False for any other text.
  bool runcommand(std::string_view command);

  [[nodiscard]] std::int64_t idletime() const override;
  [[nodiscard]] bool canmenu() const override;
  void showmenu() override;
  bool loadsettings(const tvars8& store, std::string_view key) override;
  bool savesettings(tvars8& store, std::string_view key) override;
  bool filltoolbar(tbasictoolbar& toolbar) override;
  bool refreshtoolbar(tbasictoolbar& toolbar) override;
  bool toolbarcommand(tbasictoolbar& toolbar) override;
  bool action(const input_state& input) override;

protected:
  void timer() override;
  void layout() override;
  /// The children cover all but the gaps between them.
  void paint(control_canvas& target) override;

private:
  struct folder_request {
    std::string folder;
    bool from_history = false;  ///< a step through the history is not entered in it again
  };

  // nav.cpp: parts, state and result
  [[nodiscard]] const mode_traits& shows() const { return traits_of(mode_); }
  void wire_parts();
  void wire_list_menu();
  void request_folder(std::string_view folder);
  void recordhistory(std::optional<history_values> values);
  bool step_history(std::optional<history_entry> (*step)(std::string_view name));
  [[nodiscard]] history_values list_values() const;
  [[nodiscard]] bool preview_wanted() const { return options_.previewavailable && previewon_; }
  [[nodiscard]] std::optional<file_item> selected_item() const;
  [[nodiscard]] bool file_selected() const;
  [[nodiscard]] std::string selected_favourite() const;
  [[nodiscard]] std::string file_name() const;
  [[nodiscard]] std::string current_folder() const;
  [[nodiscard]] std::string selection_folder() const;
  [[nodiscard]] std::string favourite_candidate() const;

  // nav_upkeep.cpp: the timer's work
  void enter_folder(const folder_request& request);
  void update_state();
  void show_format();
  void read_folder();
  void update_favlist();
  void select_name(std::string_view name);
  void update_preview();

  // nav_commands.cpp
  void pick_favourite();
  void pick_item();
  bool enter_selected_folder(const input_state& input);
  void finish_pick();
  void go_up();
  void go_to_common_folder();
  void showfavourites();
  void add_to_favourites();
  void edit_favourites();
  void report_favourites(status outcome);
  void make_folder();
  void change_folder_image();
  [[nodiscard]] bool names_a_file() const;
  void confirm_open();
  void confirm_save();
  void end_dialog(std::string_view command);

  // nav_menus.cpp
  [[nodiscard]] tbasicmenu* list_with_menu() const;
  bool show_list_menu();
  void sortmenu(menu_request& menu) const;
  void add_folder_options(tstr8& list) const;
  void formatmenu();

  nav_options options_;
  nav_mode mode_ = nav_mode::none;
  nav_parts parts_;

  std::string folder_;
  file_order sortorder_ = file_order::name;
  std::string listedmasks_;
  folder_listing listing_;
  favourite_list favourites_;
  format_list formats_;
  name_entry name_;
  std::string historyname_;

  std::optional<folder_request> requestedfolder_;
  std::string requestedname_;
  bool relist_ = false;
  std::int64_t statedue_ = 0;

  bool previewon_ = false;
  bool previewshown_ = false;
  std::string previewfile_;
  std::int64_t previewdue_ = 0;
  [[no_unique_address]] instance_counter<object_kind::nav> counter_;
};

/// A navigator that fills the rest of its panel.
tbasicnav& addnav(tbasiccontrol& parent);

}  // namespace orvin
