#pragma once

#include <string_view>

#include "windowing/control.h"
#include "windowing/panels/look_watch.h"

namespace orvin {

enum class title_style {
  framed = 0,  ///< bold, in the Title look
  plain = 1,   ///< a line of ordinary text
};

/// A one-line heading above a group of controls. Its text is the control's caption.
class tbasictitle : public tbasiccontrol {
public:
  tbasictitle(control_owner owner, std::string_view caption, title_style kind, bool large);

  [[nodiscard]] const std::string& titletext() const { return caption(); }
  void settext(std::string_view text) { setcaption(text); }

  [[nodiscard]] int prefheight(int width) override;

protected:
  void timer() override;
  void paint(control_canvas& target) override;

private:
  [[nodiscard]] int text_height() const;

  bool plain_;
  bool large_;
  look_watch signature_;
  [[no_unique_address]] instance_counter<object_kind::title> counter_;
};

tbasictitle& addtitle(tbasiccontrol& parent, bool large, std::string_view caption, std::string_view hint = {});
tbasictitle& addtitleplain(tbasiccontrol& parent, std::string_view caption, std::string_view hint = {});

}  // namespace orvin
