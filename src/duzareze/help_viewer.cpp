/*
 * Shows the built-in help in a viewer with a toolbar, a menu and a list of topics. The constructor
 * unpacks the document, loads it into the viewer and scans it once for paragraphs that begin in a
 * heading style. Toolbar clicks and menu picks mostly end in run, which looks the command up in
 * help_commands; the topics list and the viewer's own editing commands take other ways. Toggling
 * black and white changes only the setting, and the timer carries that over to the viewer and the
 * toolbar.
 */
#include "duzareze/help_viewer.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "assets/help_document.h"
#include "core/containers/tables.h"
#include "core/encoding/compression.h"
#include "core/files/sniffer.h"
#include "core/system/main_loop.h"
#include "core/text/text.h"
#include "duzareze/engine.h"
#include "duzareze/layout/view.h"
#include "duzareze/word_processor.h"
#include "look/applied.h"
#include "windowing/bars/popups.h"
#include "windowing/bars/toolbar.h"
#include "windowing/panels/tick_icons.h"
#include "windowing/program.h"

namespace orvin {
namespace {

constexpr int settings_check_ms = 200;

/// A heading style makes a topic only within so many characters of its paragraph's start.
constexpr int heading_reach = 20;
// Names are compared without regard to case.
constexpr std::string_view heading_styles[] = {"$brisa.header1", "$brisa.header2", "$brisa.header3", "$brisa.header4",
                                               "$brisa.header5"};

/// A topic's menu item has its position plus this for a value.
constexpr int topic_value_base = 100;
constexpr std::string_view topic_command = "help.topic";

// The bar's links that the viewer answers itself, and the command that its black and white link stands for.
constexpr std::string_view topics_link = "topics";
// The link's name differs from its command, so toolbarclick translates one into the other, while
// follow_settings uses the name to light the link.
constexpr std::string_view black_and_white_link = "bw";
constexpr std::string_view black_and_white_command = "toggle.helpbw";

// A document that is not a zip is taken as it is. One that fails to decompress becomes empty, so
// the help opens without text or topics.
tstr8 unpacked(byte_view document) {
  if (sniffformat(document) != file_format::zip) return tstr8(document);
  return decompressbuffer(document).value_or({});
}

tbasickwp& add_viewer(tbasiccontrol& panel, byte_view document) {
  tbasickwp& viewer = addkwp(panel, "Orvin Help", document, {.markup = markup_mode::expanded}).makeviewer();
  // Only now, since the override would have replaced the names of the heading styles.
  set_font_rules(viewer.core(), first_font_alias, size_mode_own);
  viewer.usethemecolors().setusepagecolor(true);
  viewer.setwrapstyle(wrap_mode::view);
  viewer.setkeepwrapstyle(true);
  return viewer;
}

// A command given here needs an answer in toolbarclick or a row in help_commands; otherwise run
// returns false and the click does nothing.
void add_links(tbasictoolbar& bar) {
  bar.addlink({.caption = "Help Topics",
               .icon = icon_id::book,
               .command = std::string(topics_link),
               .hint = "Show Help Topics list"});
  bar.addlink({.caption = "Menu", .icon = icon_id::menu, .command = "menu", .hint = "Show menu"});
  bar.addcenteredlink({.caption = "B/W",
                       .icon = icon_id::black_and_white,
                       .command = std::string(black_and_white_link),
                       .hint = "Switch between program colors and high-contrast black and white"});
  bar.addlink({.icon = icon_id::less, .command = "smaller", .hint = "Decrease text size"});
  bar.addlink({.icon = icon_id::more, .command = "larger", .hint = "Increase text size", .iconafter = true});
  bar.addlink({.caption = "Hide", .icon = icon_id::hide, .command = "closehelp", .hint = "Hide Built-in Help"});
}

bool is_heading_style(const character_style& style) {
  return std::ranges::any_of(heading_styles, [&](std::string_view name) { return sametextnocase(style.name, name); });
}

// Only text characters use up the reach; other items are passed over without being counted. The
// 20th text character is still tested and the 21st is not, so a heading style that starts after 25
// plain characters makes no topic.
bool is_topic(const text_document& document, text_range paragraph) {
  int characters = 0;
  for (int position = paragraph.start; position < paragraph.end() && characters < heading_reach; ++position) {
    if (!is_text_character(document.content.character(position))) continue;
    if (is_heading_style(style_at(document, position))) return true;
    ++characters;
  }
  return false;
}

std::string caption_of(std::string_view paragraph) {
  std::string caption(paragraph);
  // Pictures turn into blanks before the controls are stripped, so the words on both sides of a
  // picture stay apart in the caption.
  std::ranges::replace(caption, picture_character, ' ');
  return duzarezestripcontrols(caption);
}

std::vector<help_topic> find_topics(const text_document& document) {
  std::vector<help_topic> topics;
  for (int start = 1; start <= document.content.length();) {
    // The range leaves out the paragraph's end mark, and the next start steps over it. With a mark
    // at position 3, the first paragraph is {1, 2} and the next begins at 4. An empty paragraph
    // still moves the start on by one, so the loop ends.
    const text_range paragraph = {start, paragraph_end(document, start) - start};
    if (is_topic(document, paragraph)) topics.push_back({start, caption_of(document.content.characters(paragraph))});
    start = paragraph.end() + 1;
  }
  return topics;
}

// A topic at position 35 gets the value 135, from which show_topics takes the base off again.
menu_item topic_item(icon_id icon, const help_topic& topic, std::string_view help) {
  return {.icon = icon,
          .caption = topic.caption,
          .help = std::string(help),
          .command = std::string(topic_command),
          .value = topic_value_base + topic.position};
}

tstr8 topics_menu(const std::vector<help_topic>& topics) {
  tstr8 list;
  menulistbegin(list);
  menulistaddtitle(list, "Help Topics", "Select a help topic to view");
  // A first topic at position 1 already leads to the start, so the extra item would only double
  // it. Without topics there is no front() to ask.
  if (!topics.empty() && topics.front().position != 1) {
    menulistadd(list, topic_item(icon_id::up, {1, "Start of Help"}, "Scroll to beginning of help"));
  }
  for (const help_topic& topic : topics) {
    menulistadd(list, topic_item(icon_id::help_document, topic, "Select help topic to view"));
  }
  menulistend(list);
  return list;
}

/// The text that was at the top of the view stays there.
void change_text_size(tbasickwp& viewer, std::string_view step) {
  tduzareze& core = viewer.core();
  // Taken before the size changes, because line numbers shift with the new wrapping while
  // character positions do not. A layout without lines falls back to position 1.
  const int top_position = core.layout.linecount() > 0 ? core.layout[core.layout.line_at(view_top(core))].start : 1;
  duzarezerun(core, "all", step);
  viewer.showpos(top_position);
  viewer.sync();
}

// The functions are lambdas without captures, which convert to plain pointers and let the table be
// constexpr. Whatever a command needs of the help must therefore come through the viewer.
struct help_command {
  std::string_view name;
  void (*run)(tbasickwp& viewer);
};

constexpr help_command help_commands[] = {
    {"help", [](tbasickwp&) { showhelp(); }},
    {"closehelp", [](tbasickwp&) { showhelppanel(false); }},
    {"smaller", [](tbasickwp& viewer) { change_text_size(viewer, "-"); }},
    {"larger", [](tbasickwp& viewer) { change_text_size(viewer, "+"); }},
    {black_and_white_command, [](tbasickwp&) { toggle_setting("help.bw"); }},
    {"helpmax.toggle", [](tbasickwp&) { toggle_setting("help.max"); }},
};

}  // namespace

// Members are initialised in the order of their declaration, so viewer_ must be declared ahead of
// topics_, which reads its document. The topics are found this once, and their positions hold only
// as long as the text does not change.
tmainhelp::tmainhelp(control_owner owner, byte_view packed_document)
    : tbasicscroll(owner, /*usescrollbar=*/false),
      viewer_(add_viewer(*this, unpacked(packed_document))),
      topics_(find_topics(viewer_.core().document)) {
  setborder(0);
  sethasmenu(true);
  add_links(toolbar());
  toolbar().setvisible(topics_link, !topics_.empty());
  toolbar().options().onlinkclick = [this](tbasictoolbar& bar) { toolbarclick(lowertext(bar.report().reportcommand)); };
  // Called here as well, so that the colours are right before the timer first comes round.
  follow_settings();
  viewer_.setfocus();
}

void tmainhelp::timer() {
  tbasicscroll::timer();
  // The base class gets each tick, but the settings are looked at no more than once in 200 ms.
  if (msclock() < timerdue_) return;
  timerdue_ = msclock() + settings_check_ms;
  follow_settings();
}

// The override is the reverse of the setting: it is on for program colours and off for black and
// white. This runs up to five times a second, mostly with nothing changed, so it should stay
// cheap.
void tmainhelp::follow_settings() {
  const bool black_and_white = applied().help_bw;
  viewer_.setoverride(!black_and_white);
  toolbar().setflash(black_and_white_link, black_and_white);
  toolbar().sethighlight(black_and_white_link, black_and_white);
}

void tmainhelp::fillmenu(menu_request& menu) {
  if (menu.name != "menu") return;
  menulistaddtitle(menu.list, "Edit Options", "Edit Options");
  viewer_.fillmenu(menu);
  // Set after the viewer has filled in its part, so this key stands whatever the viewer put there.
  menu.key = "mainhelp.1";

  const auto add = [&](icon_id icon, const char* caption, std::string_view command, const char* help) {
    menulistadd(menu.list, {.icon = icon, .caption = caption, .help = help, .command = std::string(command)});
  };
  menulistaddtitle(menu.list, "Settings", "Settings");
  add(icon_id::more, "Increase Text Size", "larger", "Increase text size");
  add(icon_id::less, "Decrease Text Size", "smaller", "Decrease text size");
  add(menutickicon(applied().help_bw), "High-Contrast Black and White", black_and_white_command,
      "Ticked: Show help in high-contrast black and white");
  add(menutickicon(applied().help_max), "Full Height Help", "helpmax.toggle", "Toggle full height help display");
  add(icon_id::hide, "Hide Help", "closehelp", "Hide Built-in Help");
}

// Commands with the viewer's prefix count as handled whatever the viewer makes of them. Others are
// handled only if help_commands has a row for them.
bool tmainhelp::menucommand(std::string_view menu_name, const command_report& pick) {
  if (!pick.reportcommand.starts_with(tbasickwp::command_prefix)) return run(pick.reportcommand);
  viewer_.menucommand(menu_name, pick);
  return true;
}

// Names must match exactly; toolbar commands arrive here in lower case already.
bool tmainhelp::run(std::string_view command) {
  const help_command* found = find_row(help_commands, &help_command::name, command);
  if (found == nullptr) return false;
  found->run(viewer_);
  return true;
}

void tmainhelp::toolbarclick(std::string_view command) {
  const call_scope scope(*this);
  if (command == "menu") {
    popupmenu("menu");
  } else if (command == topics_link) {
    show_topics();
  } else {
    run(command == black_and_white_link ? black_and_white_command : command);
  }
  // The keys go on scrolling the text, unless the help has gone.
  if (showing()) viewer_.setfocus();
}

void tmainhelp::show_topics() {
  const call_scope scope(*this);
  const std::optional<command_report> pick = popupmenunamed(system(), topics_menu(topics_), "help.viewer");
  // Without a pick, or with one that is not a topic, reportvalue holds no position and the view
  // stays where it is.
  if (!pick || pick->reportcommand != topic_command) return;
  viewer_.showpos(pick->reportvalue - topic_value_base);
  viewer_.setfocus();
}

byte_view packed_guide() {
  return assets::help_document();
}

tbasiccontrol& makehelppanel(tbasiccontrol& side_panel) {
  return side_panel.add<tmainhelp>(packed_guide());
}

}  // namespace orvin
