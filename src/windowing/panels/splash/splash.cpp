/*
 * Puts the program's picture on the screen, either as a splash that closes by itself or as a modal
 * dialog with a title and an OK link. Both are the same window class, told apart by whether a
 * closing time is set. The two free functions first look for an existing window, then add one and
 * start it, which fixes its kind, border and bounds. The picture itself is built on the first
 * paint and kept until the size changes.
 */
#include "windowing/panels/splash/splash.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/numbers.h"
#include "core/system/main_loop.h"
#include "look/applied.h"
#include "look/zoom.h"
#include "windowing/bars/toolbar.h"
#include "windowing/control_canvas.h"
#include "windowing/modal.h"
#include "windowing/panels/scroll.h"
#include "windowing/panels/splash/splash_picture.h"
#include "windowing/panels/title_bar/head.h"
#include "windowing/system.h"

namespace orvin {
namespace {

constexpr extent full_picture = {750, 300};
constexpr int splash_duration = 2000;
constexpr int about_border = 30;
constexpr int about_seconds = 300;

class tbasicsplash final : public tbasicscroll {
public:
  explicit tbasicsplash(control_owner owner);

  void startsplash();
  void startabout();

protected:
  void timer() override;

private:
  /// Both before the zoom.
  [[nodiscard]] int picturewidth() const;
  [[nodiscard]] int pictureheight() const;

  // Without a closing time this is false, so the timer leaves the dialog alone. The splash ends
  // when its time is up or the focus has gone elsewhere.
  [[nodiscard]] bool expired() const { return closemark_ && (msclock() >= *closemark_ || !focused()); }
  void take_place(corner_style rounding, int bars_height);
  void paint_splash_picture(control_canvas& target);

  tbasiccontrol& picturecontrol_ = addcontrol();
  // The last built picture. It starts at 1 by 1, so the first paint of a larger area builds it.
  tbasicimage splashpicture_ = imagenew24(1, 1);
  std::optional<std::int64_t> closemark_;  ///< only the splash has one
  [[no_unique_address]] instance_counter<object_kind::splash> counter_;
};

tbasicsplash::tbasicsplash(control_owner owner) : tbasicscroll(owner, false) {
  setnoscroll(true);
  setborder(0);
  picturecontrol_.setborder(0);
  picturecontrol_.placement().autoheight = true;
  picturecontrol_.events().onpaint = [this](control_canvas& target) { paint_splash_picture(target); };
}

int tbasicsplash::picturewidth() const {
  return std::min(full_picture.width, system().surfacewidth() - 5 * zoomunit());
}

// Shrinks with the width to keep the proportions: with a zoom unit of 1, a surface 605 wide and
// high enough gives a width of 600 and a height of 600 * 300 / 750 = 240.
int tbasicsplash::pictureheight() const {
  const int height = std::min(full_picture.height, system().surfaceheight() - 5 * zoomunit());
  return round_to_int(1.0 * picturewidth() * height / full_picture.width);
}

// Reads the border width, so the border must be set before. The size comes before the centring,
// which depends on it.
void tbasicsplash::take_place(corner_style rounding, int bars_height) {
  style().rounding = picturecontrol_.style().rounding = rounding;
  const extent picture = zoomscale({picturewidth(), pictureheight()});
  const int frame = 2 * borderwidth();
  setbounds(rect::at({}, {picture.width + frame, picture.height + frame + bars_height}));
  system().centrewindow(*this);
  system().focus(this);
}

void tbasicsplash::startsplash() {
  setwindowkind(window_kind::splash);
  take_place(corner_style::square, 0);
  // Set after take_place has asked for the focus, since from here on a missing focus ends the
  // splash.
  closemark_ = msclock() + splash_duration;
}

void tbasicsplash::startabout() {
  setwindowkind(window_kind::dialog);
  traits().okkey = true;
  traits().cancelkey = true;
  setborder(about_border);
  head().setcaption("About");
  bottombar().addtimedlink(dialog_link("OK", icon_id::ticked, dialog_accepted, "Close window"), about_seconds);

  const int width = picturewidth() * zoomunit();
  // The link and the caption are in place by now, so both bars are measured with their content.
  take_place(corner_style::large, head().prefheight(width) + bottombar().prefheight(width));
  showmodal(*this);
}

void tbasicsplash::timer() {
  tbasicscroll::timer();
  // Comes last, so that nothing here touches the window once it has been given up.
  if (expired()) free();
}

void tbasicsplash::paint_splash_picture(control_canvas& target) {
  const paint_info& info = target.info();
  const splash_options look = {.textcolor = info.text,
                               .linecolor = info.text,
                               .bordercolor = closemark_ ? info.entry->frame : nocolor,
                               .background = info.background,
                               .shade = shadecolor(info.background, -30),
                               .minimum = info.local.size(),
                               .maximum = info.local.size()};
  // Minimum and maximum are both the local size, so a built picture matches it and later paints
  // skip the work. If building fails, nothing is drawn.
  if (splashpicture_.size() != info.local.size() && !buildsplashpicture(splashpicture_, look)) return;
  target.drawimage(fixed_box::of(info.local), splashpicture_, imagerect(splashpicture_));
  target.drawedges(info.local, edge_colors::all(bgcolor()));
}

// Finds the splash and the dialog alike, as they share the class; hence neither opens while the
// other is there.
bool has_splash(const tbasicsystem& system) {
  return std::ranges::any_of(system.display().windows(), [](const tbasiccontrol* window) {
    return dynamic_cast<const tbasicsplash*>(window) != nullptr;
  });
}

}  // namespace

void showsplash(tbasicsystem& system) {
  if (!has_splash(system)) system.add<tbasicsplash>().startsplash();
}

void showabout(tbasicsystem& system) {
  if (has_splash(system)) return;
  const scoped_control window(system.add<tbasicsplash>());
  window->startabout();
}

}  // namespace orvin
