#include "app/window/menus.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/command_names.h"
#include "app/document.h"
#include "app/preferences.h"
#include "imaging/host/clipboard.h"
#include "windowing/menu_list.h"
#include "windowing/panels/tick_icons.h"

namespace orvin {
namespace {

struct menu_row {
  icon_id icon;
  std::string_view caption;
  std::string_view command;
  std::string_view help;
  bool enabled = true;
};

struct style_texts {
  std::string_view caption;
  std::string_view help;
};

/// In the order of `screen_style`.
constexpr auto screen_styles = std::to_array<style_texts>({
    {"Default", "Default color"},
    {"Grey", "Grey"},
    {"Light Grey", "Light Grey"},
    {"Black", "Black"},
    {"White", "White"},
    {"Off White", "Off White"},
    {"Custom...", "Custom"},
});
static_assert(screen_styles.size() == static_cast<std::size_t>(screen_style::custom) + 1);

void add(tstr8& list, const menu_row& row) {
  menulistadd(list, {.icon = row.icon,
                     .caption = std::string(row.caption),
                     .help = std::string(row.help),
                     .command = std::string(row.command),
                     .enabled = row.enabled});
}

/// The settings menu offers Save before Save As, the other way round from the toolbar.
constexpr auto settings_menu_links = std::to_array({command_names::preview, command_names::open, command_names::save,
                                                    command_names::saveas, command_names::copy, command_names::paste});

void add_links(tstr8& list, const link_settings& links) {
  menulistaddtitle(list, "Toolbar Links - Show / Hide", "Toolbar links");
  for (const std::string_view command : settings_menu_links) {
    const optional_link& link = *std::ranges::find(optional_links, command, &optional_link::command);
    const std::string caption = "Show \"" + std::string(link.caption) + "\" link";
    add(list, {menutickicon(links.*link.shown), caption, link.key, "Ticked: " + caption + " on toolbar"});
  }
  menulistaddseparator(list);
  add(list, {icon_id::add, "Show All", command_names::showall, "Show all links"});
  add(list, {icon_id::subtract, "Hide All", command_names::hideall, "Hide all links"});
}

void add_screen_styles(tstr8& list, screen_style chosen) {
  menulistaddtitle(list, "Screen Color", "Screen color");
  int number = 0;
  for (const style_texts& style : screen_styles) {
    const std::string command = std::string(command_names::screenstyle) + std::to_string(number);
    add(list, {menuradioicon(screen_style_of(number) == chosen), style.caption, command, style.help});
    ++number;
  }
}

}  // namespace

void fill_file_menu(tstr8& list, const document& shown) {
  const bool has_output = !shown.outputempty();
  menulistaddtitle(list, "File Options", "File options");
  add(list, {icon_id::preview, "Preview", command_names::preview, "Preview image in web browser"});
  add(list, {icon_id::open, "Open...", command_names::open, "Open image from file"});
  add(list, {icon_id::save, "Save", command_names::save, "Save image to file without prompting", shown.cansave()});
  add(list, {icon_id::save, "Save As...", command_names::saveas, "Save image to file", has_output});
  add(list, {icon_id::save, "Save A Copy...", command_names::savecopy, "Save a copy of image to file", has_output});
  menulistaddtitle(list, "Edit Options", "Edit options");
  add(list, {icon_id::copy, "Copy", command_names::copy, "Copy image to clipboard", has_output});
  add(list, {icon_id::paste, "Paste", command_names::paste, "Paste image from clipboard", cliphasimage()});
}

void fill_settings_menu(tstr8& list, const preferences& chosen) {
  add_links(list, chosen.links);
  add_screen_styles(list, chosen.screen.screenstyle);
  menulistaddtitle(list, "Settings", "Settings");
  add(list,
      {menutickicon(chosen.screen.fit), "Fit To Screen", command_names::fit, "Ticked: Fit large images to screen"});
}

}  // namespace orvin
