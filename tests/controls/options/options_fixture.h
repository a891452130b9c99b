// A running program with the Options dialog open, which can be restarted on the files that it wrote.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "controls/options/options_dialog.h"
#include "core/files/files.h"
#include "core/system/folders.h"
#include "look/applied.h"
#include "look/settings.h"
#include "windowing/bars/menu.h"
#include "windowing/hooks.h"
#include "windowing/panels/panel_fixture.h"
#include "windowing/system.h"

namespace orvin {

class options_test : public testing::Test {
protected:
  /// By their paths within the maker folder.
  using stored_files = std::map<std::string, std::string>;

  options_test() {
    start({});
    open();
  }

  void start(const stored_files& files) {
    const auto put_back = [&](test_host& /*host*/) {
      for (const auto& [name, content] : files) EXPECT_TRUE(writetextfile(folderpath() + name, content));
    };
    ui.emplace(with_empty_program({.size = {1200, 900}, .host = {.screen = {3000, 2000}}, .prepare = put_back}));
    reset_options_dialog();
    windowinghooks().updatezoomlabels = updatezoomlabels;
  }

  void open() {
    ui->start([this] { showoptions(ui->system()); });
  }

  /// Closes the dialog and starts the program anew. Only what was on disk by then comes along.
  void restart() {
    ui->click("OK");
    stored_files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folderpath())) {
      const std::string path = entry.path().string();
      if (entry.is_regular_file()) files[path.substr(folderpath().size())] = *readtextfile(path);
    }
    start(files);
    // The driver lays settings of its own over the file's.
    loadsyssettings();
    ui->settle();
  }

  /// The first control of a class that shows in the top dialog; with `caption`, the first of that caption.
  template <class control_type>
  control_type* shown(std::string_view caption = {}) {
    const control_table& controls = ui->system().controls();
    for (int id = 0; id < controls.usedcount(); ++id) {
      auto* control = dynamic_cast<control_type*>(controls.control(id));
      if (control == nullptr || !control->showing() || control->window() != ui->system().topdialog()) continue;
      if (caption.empty() || control->caption() == caption) return control;
    }
    return nullptr;
  }

  /// Scrolls the list of the top dialog to a row, and clicks it.
  void pick_row(const std::string& caption) {
    tbasicmenu& list = *shown<tbasicmenu>();
    const int row = list.findcaption(caption).value();
    list.settop(row);
    ui->click(list.rowrect(row).origin() + list.bounds().origin() + point{40, 5});
    ui->settle();
  }

  std::optional<ui_driver> ui;
};

}  // namespace orvin
