// The word-processor control's edit menu, and the commands behind it.
#include <algorithm>

#include "core/containers/tables.h"
#include "core/text/text.h"
#include "duzareze/engine.h"
#include "duzareze/word_processor.h"
#include "windowing/hooks.h"
#include "windowing/menu_list.h"
#include "windowing/panels/tick_icons.h"

namespace orvin {
namespace {

/// An item that is enabled while its directive `needs`, if it has one, answers yes.
struct edit_item {
  menu_row row;
  directive_name needs = {};
};

constexpr edit_item revert_item = {{"Revert...", icon_id::refresh, "kwp.revert", "Revert to original text"}};

constexpr edit_item history_items[] = {
    {{"Redo", icon_id::redo, "kwp.redo", "Redo last change", ctrl_key('R')}, "canredo"},
    {{"Undo", icon_id::undo, "kwp.undo", "Undo last change", ctrl_key('U')}, "canundo"},
};

// Cut needs a selection. Delete All is not a direct command: menucommand sends it through
// erase_all, which may ask first.
constexpr edit_item removing_items[] = {
    {{"Cut", icon_id::cut, "kwp.cuttxt", "Cut text to clipboard", ctrl_key('T')}, "selcount"},
    {{"Delete All", icon_id::close, "kwp.deleteall", "Delete all text"}, "candeleteall"},
};

constexpr edit_item copy_items[] = {
    {{"Copy", icon_id::copy, "kwp.copytxt", "Copy text to clipboard", ctrl_key('C')}, "selcount"},
    {{"Copy All", icon_id::copy, "kwp.copyalltxt", "Copy all text to clipboard"}},
};

constexpr edit_item enhanced_copy_items[] = {
    {{"Copy Enhanced", icon_id::copy, "kwp.copykwd", "Copy enhanced text to clipboard"}, "selcount"},
    {{"Copy All Enhanced", icon_id::copy, "kwp.copyallkwd", "Copy all enhanced text to clipboard"}},
    {{"Copy Advanced", icon_id::copy, "kwp.copykwp", "Copy enhanced text to clipboard"}, "selcount"},
    {{"Copy All Advanced", icon_id::copy, "kwp.copyallkwp", "Copy all enhanced text to clipboard"}},
};

constexpr edit_item paste_items[] = {
    {{"Paste", icon_id::paste, "kwp.paste", "Paste text from clipboard", ctrl_key('P')}, "canpaste"},
    {{"Paste Replace", icon_id::paste, "kwp.pastereplace", "Replace with text from clipboard"}, "canpaste"},
};

constexpr edit_item select_all_item = {{"Select All", icon_id::select_all, "kwp.selectall", "Select all text"}};

constexpr edit_item adjust_items[] = {
    {{"Upper Case", icon_id::upper_case, "kwp.uppercase", "Make text upper case - ABCD"}, "selcount"},
    {{"Lower Case", icon_id::lower_case, "kwp.lowercase", "Make text lower case - abcd"}, "selcount"},
};

struct style_item {
  std::string_view caption;
  std::string_view command;
  key_code key;
  // All the tests share this signature so that one table can hold them, although only those that
  // look at highlighting use the page colour.
  bool (*ticked)(const character_style& typing, colorvalue page);
};

// Makes a plain function for each flag out of a pointer to member, which is what the table's
// function pointer needs.
template <bool font_flags::*Flag>
bool has_flag(const character_style& style, colorvalue /*page*/) {
  return style.flags.*Flag;
}

// Highlighting is no font flag but is judged against the page colour, so it has to be ruled out
// separately. Text with no flags set that is highlighted does not tick Normal.
bool is_normal(const character_style& style, colorvalue page) {
  return style.flags == font_flags{} && !is_highlighted(style, page);
}

constexpr style_item style_items[] = {
    {"Normal", "kwp.normal", ctrl_key('N'), is_normal},
    {"Bold", "kwp.bold", ctrl_key('B'), has_flag<&font_flags::bold>},
    {"Italic", "kwp.italic", ctrl_key('I'), has_flag<&font_flags::italic>},
    {"Underline", "kwp.underline", ctrl_key('D'), has_flag<&font_flags::underline>},
    {"Strikeout", "kwp.strikeout", ctrl_key('K'), has_flag<&font_flags::strikeout>},
    {"Highlight", "kwp.highlight", ctrl_key('H'), is_highlighted},
};

struct alignment_item {
  menu_row row;
  paragraph_align align;
};

constexpr alignment_item alignment_items[] = {
    {{"Left", icon_id::none, "kwp.left", "Align left"}, paragraph_align::left},
    {{"Center", icon_id::none, "kwp.center", "Align center"}, paragraph_align::center},
    {{"Right", icon_id::none, "kwp.right", "Align right"}, paragraph_align::right},
};

/// Writes items into a menu list as an engine's state has them.
class edit_menu_writer {
public:
  // Both are kept as references, so the list and the engine must outlive the writer.
  edit_menu_writer(tstr8& list, tduzareze& core) : list_(list), core_(core) {}

  void add(const edit_item& item) {
    menulistaddrow(list_, item.row, {.enabled = item.needs.empty() || duzarezeflag(core_, item.needs)});
  }

  /// A style's help is its caption.
  void add(const style_item& item) {
    const bool ticked = item.ticked(core_.typing, static_cast<colorvalue>(duzarezeint(core_, "pagecolor")));
    menulistaddrow(list_, {item.caption, menutickicon(ticked), item.command, item.caption, item.key});
  }

  // Each item is compared with the one alignment in use for typing, so at most one of the group is
  // marked.
  void add(const alignment_item& item) {
    menulistaddrow(list_, item.row, {.icon = menuradioicon(core_.typing.align == item.align)});
  }

  // The type of the table's elements picks the overload of add, so edit, style and alignment
  // tables all go through here.
  void add_all(const auto& items) {
    for (const auto& item : items) add(item);
  }

  void add_group(std::string_view title, std::string_view help, const auto& items) {
    menulistaddtitle(list_, title, help);
    add_all(items);
  }

private:
  tstr8& list_;
  tduzareze& core_;
};

/// A command that is nothing but one directive.
struct direct_command {
  std::string_view command;
  directive_name directive;
  std::string_view argument = {};
};

// menucommand looks a command up here after lowering its case, so the names must be in lower case.
// Some, such as "kwp.cutrtf", have no item in the tables above but still work when sent. Pasting,
// reverting, "kwp.deleteall" and "kwp.clearall" must stay out: this table is searched first, and a
// row here would skip their question or the onpaste event.
constexpr direct_command direct_commands[] = {
    {"kwp.undo", "undo"},
    {"kwp.redo", "redo"},
    {"kwp.selectall", "selectall"},

    {"kwp.cuttxt", "cut", "txt"},
    {"kwp.cutkwd", "cut", "kwd"},
    {"kwp.cutkwp", "cut", "kwp"},
    {"kwp.cutrtf", "cut", "rtf"},
    {"kwp.copytxt", "copy", "txt"},
    {"kwp.copykwd", "copy", "kwd"},
    {"kwp.copykwp", "copy", "kwp"},
    {"kwp.copyrtf", "copy", "rtf"},
    {"kwp.copyalltxt", "copyall", "txt"},
    {"kwp.copyallkwd", "copyall", "kwd"},
    {"kwp.copyallkwp", "copyall", "kwp"},
    {"kwp.copyallrtf", "copyall", "rtf"},

    {"kwp.normal", "style", "normal"},
    {"kwp.bold", "style", "bold"},
    {"kwp.italic", "style", "italic"},
    {"kwp.underline", "style", "underline"},
    {"kwp.strikeout", "style", "strikeout"},
    {"kwp.highlight", "style", "highlight"},
    {"kwp.uppercase", "style", "uppercase"},
    {"kwp.lowercase", "style", "lowercase"},
    {"kwp.left", "align", "l"},
    {"kwp.center", "align", "c"},
    {"kwp.right", "align", "r"},
};

// The directives that editcommand accepts; any other name is refused, even if the engine knows it.
constexpr directive_name edit_commands[] = {"undo",  "redo",         "copy",      "copyall",
                                            "paste", "pastereplace", "deleteall", "clearall"};

std::string_view format_name(format_level level) {
  constexpr std::string_view names[] = {"txt", "kwd", "kwp"};
  // The level's number is the index, so 1 gives "kwd". The names must follow the order of the
  // levels, and a new level needs a name here.
  return names[static_cast<int>(level)];
}

// With no hook to ask through, the answer is no, so nothing is discarded without consent.
bool confirm(tbasicsystem& system, std::string_view question, std::string_view ok_caption = {}) {
  const auto ask = windowinghooks().ask;
  return ask && ask(system, question, ok_caption);
}

}  // namespace

// The list is written from the state at the time of the call, so ticks and disabled items are
// those of that moment. A read-only control gets only the copying items and Select All, and
// returns before the groups that change text.
void tbasickwp::fillmenu(menu_request& menu) {
  menu.key = "kwp.1";
  edit_menu_writer writer(menu.list, core_);
  const bool writable = !readonly();

  menulistaddtitle(menu.list, "Edit", "Edit");
  if (writable && revertcopy_) {
    writer.add(revert_item);
    menulistaddseparator(menu.list);
  }
  if (writable && undoenabled()) writer.add_all(history_items);
  if (writable) writer.add_all(removing_items);
  writer.add_all(copy_items);
  if (formatted_ && options_.enhancedcopy) writer.add_all(enhanced_copy_items);
  if (writable) writer.add_all(paste_items);
  writer.add(select_all_item);
  if (!writable) return;

  if (formatted_) writer.add_group("Style", "Set style", style_items);
  // Alignment needs the full level in the engine as well, while Style is offered at any level
  // above plain.
  if (formatted_ && core_.options.formatlevel == format_level::full) {
    writer.add_group("Alignment", "Set alignment", alignment_items);
  }
  writer.add_group("Adjust", "Apply adjustment", adjust_items);
}

// Tries the direct commands first, then those that need more than one directive. Pasting goes
// through editcommand without the prefix, so "kwp.pastereplace" becomes "pastereplace". The answer
// is false for a command that is not one of these, so that the caller can tell it was not handled.
bool tbasickwp::menucommand(std::string_view /*menu_name*/, const command_report& pick) {
  const std::string command = lowertext(pick.reportcommand);
  const call_scope scope(*this);
  if (const direct_command* direct = find_row(direct_commands, &direct_command::command, command)) {
    duzarezerun(core_, direct->directive, direct->argument);
  } else if (command == "kwp.paste" || command == "kwp.pastereplace") {
    // A paste that found nothing to insert is no error to the user.
    static_cast<void>(editcommand(command.substr(command_prefix.size())));
  } else if (command == "kwp.revert") {
    revert();
  } else if (command == "kwp.clearall") {
    erase_all("clearall", "Clear all?");
  } else if (command == "kwp.deleteall") {
    erase_all("deleteall", "Delete all?");
  } else {
    return false;
  }
  return true;
}

void tbasickwp::revert() {
  // Copied before asking, so that the text loaded is the one the question was about, even if
  // keeporiginal is called while it is open.
  const std::optional<tstr8> original = revertcopy_;
  if (original && confirm(system(), "Revert to original text and discard any changes?", "Revert")) revertto(*original);
}

void tbasickwp::erase_all(directive_name directive, std::string_view question) {
  // The question is asked only when there is no way back, that is with undo off and no original
  // kept.
  const bool recoverable = revertcopy_ || undoenabled();
  if (recoverable || confirm(system(), question)) duzarezerun(core_, directive);
}

// Fails for an unknown or unlisted name and when the engine reports that the directive did not
// work.
status tbasickwp::editcommand(std::string_view command) {
  const std::optional<directive_name> directive = directive_name::find(command);
  if (!directive || std::ranges::find(edit_commands, *directive) == std::end(edit_commands)) return error::task_failed;
  // The lower of what the document needs and what the control allows. A document that needs only
  // level 0 is copied as "txt" even at the full level, and one that needs level 2 in a control at
  // level 1 goes out as "kwd".
  const format_level level = std::min(duzarezeformatneed(core_.document), core_.options.formatlevel);
  if (!duzarezeflagtext(core_, *directive, format_name(level))) return error::task_failed;
  // Covers "paste" and "pastereplace", and is reached only after success. The handler gets the
  // directive's own spelling, not the case in which the caller wrote it.
  if (directive->text().starts_with("paste")) fireevent(options_.onpaste, directive->text());
  return {};
}

}  // namespace orvin
