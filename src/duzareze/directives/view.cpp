// Directives on scrolling, wrapping, the page and its colours.
#include "duzareze/layout/view.h"

#include <algorithm>

#include "core/numbers.h"
#include "duzareze/directives/directive.h"
#include "duzareze/editing/tables.h"
#include "duzareze/layout/wrapping.h"

namespace orvin {
namespace {

/// Sets a number when there is an argument, and answers it in any case.
template <void (*Set)(tduzareze&, int), int (*Get)(const tduzareze&)>
directive_reply property(tduzareze& core, std::string_view argument) {
  if (!argument.empty()) Set(core, parseint(argument));
  return number_reply(Get(core));
}

template <void (*Action)(tduzareze&, int)>
directive_reply does_with_number(tduzareze& core, std::string_view argument) {
  Action(core, parseint(argument));
  return {};
}

template <bool engine_view::*Flag>
directive_reply host_sync(tduzareze& core, std::string_view argument) {
  take_argument(core.view.*Flag, argument);
  return mark_reply(core.view.*Flag);
}

directive_reply hpos2(tduzareze& core, std::string_view) {
  return max_view_left(core) > 0 ? number_reply(view_left(core)) : directive_reply{};
}

bool scrolls_sideways(const tduzareze& core) {
  return core.page.wrapstyle == wrap_mode::none || (core.page.wrapstyle == wrap_mode::paper && max_view_left(core) > 0);
}

void restart_wrap(tduzareze& core) {
  duzarezewrapqueue(core, {0, 0});
}

directive_reply wrapstyle(tduzareze& core, std::string_view argument) {
  if (!argument.empty() && changeint(core.page.wrapstyle, wrap_mode_from_number(parseint(argument)))) {
    duzarezerewrapall(core);
  }
  return number_reply(static_cast<int>(core.page.wrapstyle));
}

directive_reply papersize(tduzareze& core, std::string_view argument) {
  page_setup& page = core.page;
  if (!argument.empty() && changeint(page.papersize, std::clamp(parseint(argument), 0, paper_size_count - 1))) {
    if (page.wrapstyle == wrap_mode::paper) duzarezerewrapall(core);
  }
  return number_reply(page.papersize);
}

bool take_view_size(int& size, std::string_view argument) {
  return !argument.empty() && changeint(size, std::clamp(parseint(argument), 1, max_layout_pixels));
}

directive_reply viewwidth(tduzareze& core, std::string_view argument) {
  if (take_view_size(core.view.viewwidth, argument)) duzarezerewrapall(core);
  return number_reply(core.view.viewwidth);
}

directive_reply viewheight(tduzareze& core, std::string_view argument) {
  if (take_view_size(core.view.viewheight, argument)) {
    core.view.vhostsync = true;
    core.view.mustpaint = true;
  }
  return number_reply(core.view.viewheight);
}

/// For colours and for the switches among them.
template <auto Value>
directive_reply color_setting(tduzareze& core, std::string_view argument) {
  if (take_argument(core.colors.*Value, argument)) duzarezemarkchanged(core);
  return number_reply(core.colors.*Value);
}

directive_reply usebrisacolors(tduzareze& core, std::string_view argument) {
  return color_setting<&engine_colors::themecolors>(core, argument.empty() || argument == "1" ? argument : "0");
}

int shown_page_color(const tduzareze& core) {
  return core.colors.override2 ? core.colors.pagecolor2 : core.colors.pagecolor;
}

constexpr engine_directive view_table[] = {
    {"vmax", tells_number<max_top_line>},
    {"vpos", property<scroll_to_line, top_line>},
    {"vmax.px", tells_number<max_view_top>},
    {"vpos.px", property<scroll_to_y, view_top>},
    {"vwheel", does_with_number<scroll_by_wheel>},
    {"vhostsync", host_sync<&engine_view::vhostsync>},
    {"hmax", tells_number<max_view_left>},
    {"hpos", property<scroll_to_x, view_left>},
    {"hpos2", hpos2},
    {"hshow", tells_flag<scrolls_sideways>},
    {"hhostsync", host_sync<&engine_view::hhostsync>},
    {"totalheight", [](tduzareze& core, std::string_view) { return number_reply(core.layout.totalheight()); }},

    {"wrap", does<restart_wrap>},
    {"wrapto", does_with_number<queue_wrap_to>},
    {"wrapall", does<queue_wrap_all>},
    {"wrapbusy", [](tduzareze& core, std::string_view) { return flag_reply(core.wrapqueue.has_value()); }},
    {"wrapdone", [](tduzareze& core, std::string_view) { return mark_reply(wrap_done(core)); }},
    {"wrapstyle", wrapstyle},

    {"papersize", papersize},
    {"paperwidth", [](tduzareze& core, std::string_view) { return number_reply(paper_of(core.page).width); }},
    {"paperheight", [](tduzareze& core, std::string_view) { return number_reply(paper_of(core.page).height); }},
    {"pagewidth", [](tduzareze& core, std::string_view) { return number_reply(core.page.pagewidth); }},
    {"pageheight", [](tduzareze& core, std::string_view) { return number_reply(core.page.pageheight); }},
    {"viewwidth", viewwidth},
    {"viewheight", viewheight},

    {"usebrisacolors", usebrisacolors},
    {"auto.pagecolor", tells_number<shown_page_color>},
    {"pagecolor", color_setting<&engine_colors::pagecolor>},
    {"pagecolor2", color_setting<&engine_colors::pagecolor2>},
    {"pagefontcolor2", color_setting<&engine_colors::pagefontcolor2>},
    {"pagecolorise2", color_setting<&engine_colors::colorise2>},
    {"pageoverride2", color_setting<&engine_colors::override2>},
    {"pageselcolor", color_setting<&engine_colors::selcolor>},
    {"pagefontselcolor", color_setting<&engine_colors::selfontcolor>},
    {"viewcolor", color_setting<&engine_colors::viewcolor>},
};

}  // namespace

directive_table view_directives() {
  return view_table;
}

}  // namespace orvin
