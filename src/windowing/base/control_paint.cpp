// A control's colours and its default paint.
#include <algorithm>

#include "look/applied.h"
#include "windowing/base/control_picture.h"
#include "windowing/control.h"
#include "windowing/control_canvas.h"

namespace orvin {
namespace {

colorvalue color_or(colorvalue color, colorvalue fallback) {
  return color != nocolor ? color : fallback;
}

/// `nocolor` for a control that has none, or may not show it just now.
colorvalue special_background(const control_style& style, bool enabled) {
  if (!enabled || !applied().specialcolors) return nocolor;
  // An explicit special background wins over the pastel that belongs to the colour name.
  return color_or(style.specialbackground, style.colorname.empty() ? nocolor : pastelcolor(style.colorname));
}

// Runs after the scheme's colours are in place and replaces them even for a disabled control. The
// related shades are derived anew, so that hover and border still match the colour they belong to.
void take_own_colors(paint_info& info, const control_style& style) {
  if (style.textcolorfixed != nocolor) {
    info.text = style.textcolorfixed;
    info.text_disable = shadecolor(info.text, -30);
    info.hover = shadecolor(info.text, 10);
  }
  if (style.backgroundcolor != nocolor) {
    info.background = style.backgroundcolor;
    info.border = shadecolor(info.background, -30);
  }
}

// Reads the final text and background, so it has to come after take_own_colors. On a special
// background the text is derived from that background, because the scheme's text colour was not
// chosen for it.
void derive_faces(paint_info& info, bool on_special_background) {
  info.face_text = on_special_background ? shadecolor(info.background, -200) : info.text;
  info.raised = info.face_text;
  info.pressed = info.background;
  // Without the enhanced look the faces stay flat: raised is the text colour and pressed the
  // background.
  if (!applied().enhanced) return;
  info.raised = on_special_background ? shadecolor(info.background, -140) : shadecolor(info.raised, 60);
  info.pressed = shadecolor(info.pressed, -20);
}

}  // namespace

const tvirtualinfo& tbasiccontrol::schemeentry() const {
  return style_.standardlook ? standard_look() : title_look();
}

// Collects all that a paint needs, anew at each call, so a change of style or look shows at the
// next paint.
paint_info tbasiccontrol::paintinfo() const {
  const tvirtualinfo& entry = schemeentry();
  const colorvalue special = special_background(style_, enabled_);
  const int border = borderwidth();
  paint_info info = {
      .entry = &entry,
      .local = localrect(),
      .inner = localrect().inset(border),
      .borderwidth = border,
      .enabled = enabled_,
      .decorated = rounded(),
      .font = style_.boldtext ? entry.bold_font : entry.font,
      .fontheight = style_.boldtext ? entry.bold_font_height : entry.font_height,
      .lineheight = std::max(entry.font_height, entry.bold_font_height),
      .background = color_or(special, enabled_ ? entry.background : entry.disable),
      .border = enabled_ ? entry.border : entry.disable_border,
      .text = enabled_ ? entry.text : entry.text_disable,
      .hover = enabled_ ? entry.hover : entry.disable,
      .text_disable = entry.text_disable,
  };
  take_own_colors(info, style_);
  derive_faces(info, special != nocolor);
  return info;
}

colorvalue tbasiccontrol::bgcolor() const {
  return paintinfo().background;
}

colorvalue tbasiccontrol::backcolor() const {
  colorvalue color = schemeentry().frame_inner;
  // The handler is given the scheme's colour, and whatever the variable holds afterwards is
  // returned.
  fireevent(events_.onbackcolor, color);
  return color;
}

colorvalue tbasiccontrol::framecolor() const {
  return color_or(style_.framecolor1, schemeentry().frame);
}

colorvalue tbasiccontrol::framecolorb() const {
  return color_or(style_.framecolor2, schemeentry().frame2);
}

bool tbasiccontrol::rounded() const {
  // The look can turn rounding off for all controls; a control can only turn it off for itself.
  return applied().round && style_.rounding != corner_style::square;
}

void tbasiccontrol::paint(control_canvas& target) {
  // A handler replaces the whole default paint, border and picture included.
  if (events_.onpaint) {
    fireevent(events_.onpaint, target);
    return;
  }
  // The background goes first because it covers everything, and the border comes after the picture
  // so that it stays on top. The comparison depends on the order of window_kind: only kinds after
  // main get a rounded fill.
  target.fillrect(target.info().local, target.info().background, {.decorated = windowkind_ > window_kind::main});
  paintpicture(target);
  paintborder(target);
  paintouterframe(target);
}

void tbasiccontrol::paintborder(control_canvas& target) const {
  const paint_info& info = target.info();
  if (info.borderwidth < 1) return;
  // A child has a simple border running from its border colour to a shade of its background.
  // Windows below use the frame colours and the look's frame style.
  if (windowkind_ == window_kind::none) {
    target.drawborder(info.local, {.color = info.border, .color2 = shadecolor(info.background, -20)},
                      {.bands = info.borderwidth});
    return;
  }
  // The host window is square, so the main window fills its own corners.
  const paint_brush frame = {
      .color = framecolor(),
      .color2 = framecolorb(),
      .corner_color = windowkind_ == window_kind::main ? info.entry->frame_outer : nocolor,
      .sparkle = (style_.sparkleoverride < 0 ? applied().sparkle : style_.sparkleoverride) > 0,
  };
  target.drawborder(info.local, frame, {.bands = info.borderwidth, .frame_style = lookframestyle()});
}

void tbasiccontrol::paintpicture(control_canvas& target) const {
  if (picture_) picture_->paint(target);
}

void tbasiccontrol::paintouterframe(control_canvas& target) const {
  // The corners outside a rounded child are painted in the parent's background, so they seem cut
  // away. A window has no parent surface to blend with here.
  if (windowkind_ != window_kind::none || !style_.outerframe || parent_ == nullptr || !rounded()) return;
  target.drawedges(target.info().local, edge_colors::all(parent_->bgcolor()));
}

}  // namespace orvin
