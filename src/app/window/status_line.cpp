/*
 * Writes a document's figures and the program's activity into the four numbered panels of a bar
 * that it refers to but does not own. The figures change when describe() is called, the activity
 * panel through a `working` object.
 */
#include "app/window/status_line.h"

#include <array>

#include "app/document.h"
#include "core/text/number_text.h"
#include "windowing/panels/strips/status.h"

namespace orvin {
namespace {

constexpr int activity_panel = 0;
constexpr int dimensions_panel = 1;
constexpr int size_panel = 2;
constexpr int colors_panel = 3;

/// The panels' widths, in the order of their numbers.
constexpr std::array panel_widths = {140, 200, 170, 120};
// Fails to compile when a panel is added without a width; `colors_panel` has to stay the highest
// number.
static_assert(panel_widths.size() == colors_panel + 1);

constexpr int size_decimal_places = 2;

}  // namespace

status_line::status_line(tbasicstatus& bar) : bar_(bar) {
  for (int panel = 0; panel < std::ssize(panel_widths); ++panel) bar_.setwidth(panel, panel_widths[panel]);
}

void status_line::describe(const document& shown) {
  const extent size = shown.sourcesize();
  const fixed_point bytes = to_fixed(shown.pngbytes().length());
  bar_.settext(dimensions_panel, "Dimensions: " + commanumber(size.width) + "w x " + commanumber(size.height) + "h");
  bar_.settext(size_panel, "PNG Size: " + sizetext(size_decimal_places, unit_word::shown, bytes));
  bar_.settext(colors_panel, "Colors: " + commanumber(shown.colorcount()));
}

status_line::working::working(status_line& line) : bar_(line.bar_) {
  bar_.settext(activity_panel, "Status: Working...");
  bar_.paintnow();
}

// Runs on every way out of the scope, an early return or an exception included. Do not nest these
// objects: the inner one's end would show "Ready" while the outer one still works.
status_line::working::~working() {
  bar_.setprogress(activity_panel, 0);
  bar_.settext(activity_panel, "Status: Ready");
  bar_.requestpaint();
}

void status_line::working::setprogress(int percent) const {
  bar_.setprogress(activity_panel, percent);
  bar_.paintnow();
}

}  // namespace orvin
