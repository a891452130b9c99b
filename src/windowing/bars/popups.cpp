#include "windowing/bars/popups.h"

#include <algorithm>
#include <vector>

#include "core/text/text.h"
#include "look/applied.h"
#include "look/fonts/font_names.h"
#include "look/zoom.h"
#include "windowing/bars/menu.h"
#include "windowing/modal.h"
#include "windowing/panels/strips/help_bar.h"
#include "windowing/panels/window_factories.h"
#include "windowing/system.h"

namespace orvin {
namespace {

constexpr int min_popup_width = 120;
constexpr std::size_t remembered_menus = 20;

constexpr extent font_dialog_size = {400, 320};
constexpr int font_dialog_rows = 16;
constexpr int font_dialog_seconds = 120;

struct remembered_menu {
  std::string name;
  list_position position;
};

/// The one used longest ago comes first.
std::vector<remembered_menu>& popup_memory() {
  static std::vector<remembered_menu> memory;
  return memory;
}

/// The position kept under that name, which becomes the one used last. It holds only until the next call.
list_position& popupmenurecall(std::string_view name) {
  std::vector<remembered_menu>& memory = popup_memory();
  const auto found = std::ranges::find_if(memory, [&](const auto& each) { return sametextnocase(each.name, name); });
  if (found != memory.end()) {
    std::rotate(found, found + 1, memory.end());
  } else {
    if (memory.size() == remembered_menus) memory.erase(memory.begin());
    memory.push_back({std::string(name), {}});
  }
  return memory.back().position;
}

void dress_as_popup(tbasicscroll& window, const popup_options& options) {
  const bool drop_down = options.style == select_style::single && options.anchor != nullptr;
  window.traits().resizable = false;
  window.traits().softclose = true;
  window.style().bordermode = drop_down ? border_mode::fifth_look : border_mode::half_look;
  window.placement().minwidth = 2 * window.borderwidth() + (options.narrow ? 0 : min_popup_width);
  window.helpbar().setallowed(options.help && applied().realtimehelp);
}

void fill_popup_list(tbasicmenu& menu, byte_view list, const popup_options& options) {
  menu.setborder(0);
  menu.options().visiblerows = options.visiblerows;
  menu.style().iconalign = options.iconalign;
  menu.setselectstyle(options.style);
  menu.load(list);

  if (const auto preselected = options.preselect.empty() ? std::nullopt : menu.findcommand(options.preselect)) {
    menu.selectshow(*preselected);
  } else {
    menu.settop(options.start.top);
    menu.select(options.start.current, options.start.selcount);
  }
  menu.sethover(options.start.hover);
}

extent popup_size(tbasicscroll& window) {
  const int frame = 2 * window.borderwidth();
  const int width = window.menu().prefwidth();
  const int help_height = window.helpbar().visible() ? window.helpbar().prefheight(width) : 0;
  return {frame + width, frame + help_height + window.menu().prefheight(width)};
}

tstr8 font_list() {
  tstr8 list;
  menulistbegin(list);
  int position = 0;
  for (const std::string& name : listfonts()) {
    menulistadd(list, {.icon = icon_id::plain_document,
                       .caption = name,
                       .help = "Select font",
                       .command = name,
                       .value = position++});
  }
  menulistend(list);
  return list;
}

}  // namespace

popup_result popupmenucore(tbasicsystem& system, byte_view list, const popup_options& options) {
  if (menulistcount(list) == 0) return {};
  const scoped_control window(newdialog(system, rect::at({}, {1, 1}), false));
  dress_as_popup(*window, options);
  tbasicmenu& menu = window->menu();
  fill_popup_list(menu, list, options);
  menu.setfocus();

  if (!popupmodal(*window, {.size = popup_size(*window), .anchor = options.anchor})) return {};
  return {menu.report(), {menu.toprow(), menu.hover(), menu.current(), menu.selcount()}};
}

std::optional<command_report> popupmenunamed(tbasicsystem& system, byte_view list, std::string_view name,
                                             const popup_options& options) {
  popup_options recalled = options;
  if (!name.empty()) recalled.start = popupmenurecall(name);
  const popup_result result = popupmenucore(system, list, recalled);
  if (!result.picked()) return std::nullopt;
  if (!name.empty()) popupmenurecall(name) = result.position;
  return result.report;
}

popup_result popupmenufor(const tbasiccontrol& anchor, byte_view list, int index, std::string_view preselect) {
  return popupmenucore(
      anchor.system(), list,
      {.style = select_style::single, .anchor = &anchor, .start = {.current = index}, .preselect = preselect});
}

void forget_popup_positions() {
  popup_memory().clear();
}

std::optional<std::string> selectfont(tbasicsystem& system, std::string_view font_name) {
  const scoped_control dialog(newwindow(system, {.bounds = rect::at({}, zoomsize(font_dialog_size)),
                                                 .icon = icon_id::program,
                                                 .caption = "Font",
                                                 .cancelseconds = font_dialog_seconds,
                                                 .okseconds = 0}));
  dialog->style().bordermode = border_mode::half_look;
  tbasicmenu& fonts = addmenu(*dialog, "Select a font", font_list(), font_dialog_rows);
  fonts.options().numberfrom[0] = 0;
  // The stored name may be one that the host only stands in for, as "Arial" is.
  std::optional<int> listed = fonts.findcommand(font_name);
  if (!listed) listed = fonts.findcommand(installedfontfor(font_name));
  fonts.selectshow(listed.value_or(0));
  dialog->fitdialog();
  fonts.setfocus();

  if (!showmodal(*dialog)) return std::nullopt;
  const std::optional<list_item> chosen = fonts.item(fonts.current());
  return chosen ? chosen->caption : std::string(font_name);
}

}  // namespace orvin
