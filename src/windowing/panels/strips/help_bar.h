#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "windowing/control.h"
#include "windowing/panels/look_watch.h"

namespace orvin {

/// The strip below a title bar that shows, as a marquee, the hint of the control under the pointer. It is visible only
/// while the setting "realtimehelp" is on.
class tbasichelp : public tbasiccontrol {
public:
  explicit tbasichelp(control_owner owner);

  [[nodiscard]] const std::string& helptext() const { return helptext_; }
  /// What the marquee has not yet moved out of view.
  [[nodiscard]] std::string_view shown_text() const { return std::string_view(helptext_).substr(marqueepos_); }
  /// An empty text stands for the one that explains the bar.
  void settext(std::string_view text);

  /// A bar that is not allowed stays hidden whatever the setting says.
  void setallowed(bool allowed);

  [[nodiscard]] int prefheight(int width) override;

protected:
  void timer() override;
  void paint(control_canvas& target) override;

private:
  void updatevisible();
  void scrolltext();

  bool allowed_ = true;
  std::string helptext_;
  std::size_t marqueepos_ = 0;
  std::int64_t marqueecheck_ = 0;
  look_watch signature_;
  [[no_unique_address]] instance_counter<object_kind::help> counter_;
};

}  // namespace orvin
