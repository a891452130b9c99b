// A running program with nothing in it but the standard main window.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "support/drivers/ui_driver.h"
#include "windowing/panels/window_factories.h"
#include "windowing/program.h"

namespace orvin {

class empty_program_form final : public main_form {
public:
  explicit empty_program_form(extent size) : program_(systemversion, window(), size) { program_.aftercreate(); }

private:
  tbasicprg2 program_;
};

inline ui_options with_empty_program(ui_options options) {
  options.create_form = [size = options.size] { return std::make_unique<empty_program_form>(size); };
  return options;
}

inline tbasicscroll& program_window() {
  return dynamic_cast<tbasicprg2&>(*program_object()).mainwindow();
}

/// A plain control of that size.
inline tbasiccontrol& add_block(tbasiccontrol& parent, extent size) {
  tbasiccontrol& block = parent.addcontrol();
  block.setbounds(rect::at({}, size));
  return block;
}

class panel_test : public testing::Test {
protected:
  explicit panel_test(ui_options options = {}) : ui(with_empty_program(std::move(options))) { ui.settle(); }

  /// A floating panel without border or bars, whose corner is the surface's.
  tbasicscroll& floating_panel(extent size) {
    auto& panel = system.add<tbasicscroll>();
    panel.setwindowkind(window_kind::floating);
    panel.setborder(0);
    panel.setbounds(rect::at({}, size));
    panel.setfocus();
    return panel;
  }

  ui_driver ui;
  tbasicsystem& system = ui.system();
  tbasicscroll& main = program_window();
};

}  // namespace orvin
