/*
 * Fills a toolbar from a fixed table and afterwards addresses its links by their command names.
 * The bar itself holds which links are shown, so settings reads them back from it. Showing a link
 * and enabling it are separate: the user's settings decide the first and the state of the document
 * and clipboard the second.
 */
#include "app/window/main_toolbar.h"

#include <array>
#include <string>
#include <string_view>

#include "app/command_names.h"
#include "app/document.h"
#include "imaging/host/clipboard.h"
#include "windowing/bars/toolbar.h"

namespace orvin {
namespace {

/// The line before Copy and Paste.
constexpr std::string_view clipboard_separator = "sep1";

struct link_row {
  std::string_view caption;
  icon_id icon;
  std::string_view command;
  std::string_view hint;
};

// The rows appear in this order. The separator has a command name too, though it runs nothing, so
// that setsettings can hide it.
constexpr std::array<link_row, 9> link_rows{{
    {"Preview", icon_id::preview, command_names::preview, "Preview image in web browser"},
    {"Open", icon_id::open, command_names::open, "Open image from file"},
    {"Save As", icon_id::save, command_names::saveas, "Save image to file"},
    {"Save", icon_id::save, command_names::save, "Save image to file without prompting"},
    {"Menu", icon_id::menu, command_names::menu, "Show menu"},
    {"Settings", icon_id::settings, command_names::settings, "Show settings"},
    {toolbar_separator, icon_id::none, clipboard_separator, ""},
    {"Copy", icon_id::copy, command_names::copy, "Copy image to clipboard"},
    {"Paste", icon_id::paste, command_names::paste, "Paste image from clipboard"},
}};

}  // namespace

main_toolbar::main_toolbar(tbasictoolbar& bar) : bar_(bar) {
  for (const link_row& row : link_rows) {
    bar_.addlink({.caption = std::string(row.caption),
                  .icon = row.icon,
                  .command = std::string(row.command),
                  .hint = std::string(row.hint)});
  }
  bar_.addoptions();
  bar_.addhelp();
}

link_settings main_toolbar::settings() const {
  link_settings links;
  // The member pointer in each row of optional_links picks the matching field, so a new optional
  // link needs no change here.
  for (const optional_link& link : optional_links) links.*link.shown = bar_.visible(link.command);
  return links;
}

void main_toolbar::setsettings(const link_settings& links) {
  for (const optional_link& link : optional_links) bar_.setvisible(link.command, links.*link.shown);
  // The line stays while either neighbour is shown: with Copy hidden and Paste shown it is
  // visible, and with both hidden it goes.
  bar_.setvisible(clipboard_separator, links.copy || links.paste);
}

void main_toolbar::follow(const document& shown) {
  for (const std::string_view command : {command_names::preview, command_names::saveas, command_names::copy}) {
    bar_.setenabled(command, !shown.outputempty());
  }
  bar_.setenabled(command_names::save, shown.cansave());
  // The clipboard can change from outside the program, so this holds only until the next call. The
  // timer in trepeater repeats it.
  bar_.setenabled(command_names::paste, cliphasimage());
}

}  // namespace orvin
