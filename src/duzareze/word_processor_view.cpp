// Where the word-processor control shows its page, and the input that it hands to its engine.
#include <algorithm>

#include "core/numbers.h"
#include "core/system/main_loop.h"
#include "duzareze/engine.h"
#include "duzareze/layout/view.h"
#include "duzareze/word_processor.h"
#include "windowing/control_canvas.h"
#include "windowing/panels/scrollbar/scrollbar.h"
#include "windowing/shaded_border.h"

namespace orvin {
namespace {

constexpr int stripe_shade = -10;

/// Holds the engine's paint lock for as long as it lives, unless another paint holds it already.
class [[nodiscard]] paint_lock {
public:
  explicit paint_lock(tduzareze& core) : core_(core), held_(duzarezeflagtext(core, "paintlock", "1")) {}
  ~paint_lock() {
    if (held_) duzarezerun(core_, "paintlock", 0);
  }
  paint_lock(const paint_lock&) = delete;
  paint_lock& operator=(const paint_lock&) = delete;

  [[nodiscard]] bool held() const { return held_; }

private:
  tduzareze& core_;
  bool held_;
};

}  // namespace

void tbasickwp::layout() {
  const rect client = clientarea();
  const int bar_width = vbar_.prefwidth();
  const int bar_height = hbar_.prefheight(client.width());
  vbar_.setbounds({client.right - bar_width + 1, client.top, client.right, client.bottom});
  hbar_.setbounds({client.left, client.bottom - bar_height + 1, client.right - bar_width, client.bottom});

  // Room is kept for the horizontal bar even while it is hidden, so that its coming and going moves nothing.
  duzarezerun(core_, "viewwidth", client.width() - bar_width - options_.marginleft - options_.marginright);
  duzarezerun(core_, "viewheight", client.height() - bar_height - options_.margintop - options_.marginbottom);
  pulse(true);
}

rect tbasickwp::page_area() const {
  const rect inner = localrect().inset(borderwidth());
  return {inner.left + options_.marginleft, inner.top + options_.margintop, vbar_.left() - 1 - options_.marginright,
          (hbar_.visible() ? hbar_.top() - 1 : inner.bottom) - options_.marginbottom};
}

void tbasickwp::paint(control_canvas& target) {
  const paint_lock painting(core_);
  if (!painting.held()) {
    duzarezerun(core_, "mustpaint", 1);
    return;
  }
  sync();

  const paint_info& look = target.info();
  const auto pagecolor = static_cast<colorvalue>(duzarezeint(core_, "pagecolor"));
  const bool own_page = usepagecolor_ && !duzarezeflag(core_, "pageoverride2") && pagecolor != nocolor;
  const colorvalue background = own_page ? pagecolor : look.background;
  target.fillrect(look.local, background);

  rect page = page_area().moved(target.origin());
  page.left += page_indent(core_);
  duzarezepaint(core_, target.surface().image(),
                {.view = page,
                 .clip = target.surface_clip(),
                 .mask = target.surface().owners(),
                 .stripes = options_.stripes ? shadecolor(background, stripe_shade) : nocolor,
                 .corners = {.rounded = look.decorated, .style = style().rounding}});

  draw_shaded_border(target, background);
  paintouterframe(target);
}

std::vector<shown_caption> tbasickwp::captions() const {
  std::vector<shown_caption> shown;
  const rect page = page_area();
  const line_layout& lines = core_.layout;
  const int top = view_top(core_);
  for (int line = lines.line_at(top); lines.has_line(line) && lines[line].y - top < page.height(); ++line) {
    std::string text = duzarezestripcontrols(core_.document.content.characters(items_of_line(core_, line)));
    text.erase(text.find_last_not_of(" \n") + 1);
    text.erase(0, text.find_first_not_of(' '));
    const rect row = rect::at({page.left, page.top + lines[line].y - top}, {page.width(), lines[line].height});
    if (!text.empty()) shown.push_back({.text = std::move(text), .area = intersection(row, page)});
  }
  return shown;
}

void tbasickwp::connect_bars() {
  hbar_.options().onscroll = [this] {
    duzarezerun(core_, "hpos", hbar_.position());
    markactivity();
  };
  vbar_.options().onscroll = [this] {
    duzarezerun(core_, options_.pixelscroll ? directive_name("vpos.px") : directive_name("vpos"), vbar_.position());
    markactivity();
  };
  // A step of one pixel would be too small: the engine scrolls by lines, and the bar follows it.
  vbar_.options().onstep = [this](int step) {
    if (!options_.pixelscroll) return step;
    follow_wheel(-step);
    return 0;
  };
}

bool tbasickwp::action(const input_state& input) {
  if (enabled()) {
    if (input.wheeldelta != 0) follow_wheel(input.wheeldelta);
    if (input.currentkey != key_code::none) follow_key(input);
    follow_pointer(input);
  }
  fireevent(events().onaction, input);
  return true;
}

bool tbasickwp::shortcut(const input_state& input) {
  if (!enabled() || readonly()) return false;
  if (duzarezeinttext(core_, "haveshortcut", std::to_string(static_cast<int>(input.currentkey))) == 0) return false;
  duzarezekey(core_, input.currentkey);
  return true;
}

void tbasickwp::follow_wheel(int notches) {
  if (options_.pixelscroll) {
    duzarezerun(core_, "vwheel", notches);
  } else {
    setvpos(vpos() - notches);
  }
  markactivity();
}

void tbasickwp::follow_key(const input_state& input) {
  // Shift may have gone down or up while another control had the focus.
  duzarezekey(core_, input.shiftdown ? key_code::shift_down : key_code::shift_up);
  // Enter has been here already, as a typed character.
  if (input.currentkey != key_code::enter) duzarezekey(core_, input.currentkey);
  markactivity();
}

void tbasickwp::follow_pointer(const input_state& input) {
  const bool releasing = input.releasing();
  if (!input.pressing() && !releasing && !input.moving) return;
  // The engine takes its pointer events before its keys, so what was typed first would land where the click goes.
  if (input.pressing()) pulse(true);
  duzarezemouse(
      core_,
      {.at = movepoint() - page_area().origin(), .pressed = input.buttondown, .right_button = input.rightbutton()});
  if (input.buttondown || releasing) markactivity();
  rightclickmenu();
}

}  // namespace orvin
