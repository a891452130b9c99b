/*
 * Lays out and draws a one-line heading, either framed or as plain text. The constructor fixes the
 * form and the size class; prefheight and paint both take their text size from text_height, so the
 * strip is measured for the font it is drawn in. The timer asks for a repaint when the watched
 * look changes.
 */
#include "windowing/panels/strips/title.h"

#include <algorithm>

#include "look/applied.h"
#include "look/zoom.h"
#include "windowing/control_canvas.h"

namespace orvin {
namespace {

constexpr int least_height = 20;
constexpr int least_large_height = 32;
constexpr int text_margin = 5;

paint_brush strip_brush(colorvalue background) {
  const bool enhanced = applied().enhanced;
  return {.color = enhanced ? shadecolor(background, -10) : background,
          .color2 = background,
          .corner_color = background,
          .shade = enhanced ? "g50" : shadetexture()};
}

}  // namespace

tbasictitle::tbasictitle(control_owner owner, std::string_view caption, title_style kind, bool large)
    : tbasiccontrol(owner), plain_(kind == title_style::plain), large_(large) {
  style().standardlook = plain_;
  setborder(plain_ ? 0 : 1);
  setcaption(caption);
  setheight(least_height);
}

int tbasictitle::text_height() const {
  // Plain wins over large: a plain heading keeps the ordinary text height whatever large_ says.
  return large_ && !plain_ ? large_title_height() : looktextheight();
}

int tbasictitle::prefheight(int /*width*/) {
  const int least =
      large_ ? applytouchsize(least_large_height, touchsizelarge()) : applytouchsize(least_height, touchsize());
  // With a border width of 1, text 14 high and a least height of 20, a framed title gets 2 + 20 =
  // 22. A plain one has no least height and follows its text alone.
  return 2 * borderwidth() + std::max(text_height(), plain_ ? 0 : least);
}

void tbasictitle::timer() {
  if (signature_.changed(*this)) requestpaint();
}

void tbasictitle::paint(control_canvas& target) {
  const paint_info& info = target.info();
  const font_slot font = plain_ ? info.font : makefontbold(info.entry->font_name, -text_height(), true);

  target.fillrect(info.local, strip_brush(info.background));
  target.drawtext({info.inner.left + text_margin, centred_top(info.inner, fontheight(font))}, caption(), info.text,
                  {.clip = info.inner, .font = font});
  // The border comes after the fill, which covers the whole local rectangle and would paint over
  // it.
  if (info.borderwidth > 0) target.drawborder(info.local, {.color = info.border}, {.bands = info.borderwidth});
  paintouterframe(target);
}

tbasictitle& addtitle(tbasiccontrol& parent, bool large, std::string_view caption, std::string_view hint) {
  auto& title = parent.add<tbasictitle>(caption, title_style::framed, large);
  title.sethint(hint);
  return title;
}

tbasictitle& addtitleplain(tbasiccontrol& parent, std::string_view caption, std::string_view hint) {
  auto& title = parent.add<tbasictitle>(caption, title_style::plain, false);
  title.sethint(hint);
  return title;
}

}  // namespace orvin
