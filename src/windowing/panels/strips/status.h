#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "windowing/control.h"
#include "windowing/panels/look_watch.h"

namespace orvin {

struct status_panel {
  std::string text;
  int width = 0;        ///< in pixels before zoom and interface scale; 0 for no fixed width
  double progress = 0;  ///< percent; above 0 a bar is drawn behind the text
};

/// The status bar: ten panels side by side, of which the last that has a width runs to the right edge.
/// An index outside 0..9 is ignored.
class tbasicstatus : public tbasiccontrol {
public:
  static constexpr int panel_count = 10;

  explicit tbasicstatus(control_owner owner);

  [[nodiscard]] static bool validpanel(int index) { return index >= 0 && index < panel_count; }
  [[nodiscard]] status_panel panel(int index) const;

  void settext(int index, std::string_view text);
  void setwidth(int index, int width);
  void setprogress(int index, double percent);

  [[nodiscard]] int prefheight(int width) override;
  [[nodiscard]] std::vector<shown_caption> captions() const override;

protected:
  void timer() override;
  void paint(control_canvas& target) override;

private:
  struct placed_panel {
    const status_panel* content;
    rect area;
    int bar_left;
    bool separator;
  };

  [[nodiscard]] std::vector<placed_panel> placed_panels() const;

  std::array<status_panel, panel_count> panels_;
  look_watch signature_;
};

}  // namespace orvin
