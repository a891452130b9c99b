#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/document.h"
#include "app/preferences.h"
#include "app/window/main_toolbar.h"
#include "app/window/options_panel.h"
#include "app/window/status_line.h"
#include "windowing/program.h"

namespace orvin {

class picture_display;
struct input_state;
struct menu_request;

/// The converter's application object. It joins a document to the parts of the main window, converts again whenever an
/// option changes, and carries out the user's commands.
class trepeater final : public tbasicprg2 {
public:
  /// The first conversion, and the file named on the command line, wait until the window shows.
  trepeater(platform::window& host, extent size);
  /// Saves the settings that have changed, and deletes the preview.
  ~trepeater() override;

  /// Runs a command of the toolbar or the menus, and shows what goes wrong. An unknown one does nothing.
  void runcommand(std::string_view command);
  /// Opens a file that is named from outside: on the command line or by a drop.
  void openname(std::string_view name);

  [[nodiscard]] const document& current() const { return document_; }
  [[nodiscard]] picture_display& displaycontrol() const { return displaycontrol_; }
  /// What the window shows at this moment.
  [[nodiscard]] preferences chosen() const;

  /// The library's step that saves all settings. The converter's own are saved as the timer saves them.
  void saveprgsettings() override;

protected:
  void tick() override;

private:
  /// What a run depends on, apart from the picture.
  struct processing_signature {
    render_settings conversion;
    bool fit = true;

    friend bool operator==(const processing_signature&, const processing_signature&) = default;
  };

  void connect_events();
  bool displayaction(const input_state& input);
  void buildmenu(menu_request& menu) const;

  void open_first_picture();
  [[nodiscard]] processing_signature signature() const;
  [[nodiscard]] bool optionschanged() const;
  status reprocess();
  /// Converts, unless the output already belongs to the picture and the options that are shown.
  status catch_up();
  void updatestatus();
  /// Ends a piece of work: the window shows its result, and the error box its failure.
  void conclude(status outcome);

  // The settings. The timer, the end of the object and the library's save-all step all save them through
  // `checksettings`, and only `savesettings` writes them.
  void loadsettings();
  /// Saves what the window shows, unless it is what was saved last.
  void checksettings();
  /// Puts the settings in the program settings store, and has the library write that to its file.
  void savesettings(const preferences& now);

  // The commands, in commands.cpp
  status dispatch(std::string_view command);
  status show_file_menu();
  status show_settings_menu();
  status lowopen();
  status open();
  status preview();
  status save();
  status saveas();
  status savecopy();
  status copy();
  status paste();
  status show_all_links();
  status hide_all_links();
  status toggle_fit();
  void toggle_link(const optional_link& link);
  void choose_screen_style(screen_style style);
  std::optional<std::string> savedialog(std::string_view name, std::string_view title_suffix = {});

  document document_;
  main_toolbar toolbar_;
  picture_display& displaycontrol_;
  options_panel options_;
  status_line status_;

  bool started_ = false;
  std::string pendingname_;  ///< the file for the command "lowopen"
  int opentype_ = 0;         ///< the format that the Open dialog was left on

  processing_signature optionsig_;          ///< of the last run
  std::optional<preferences> settingssig_;  ///< as last saved
  std::int64_t optionsdue_ = 0;
  std::int64_t statusdue_ = 0;
  std::int64_t settingsdue_ = 0;
};

}  // namespace orvin
