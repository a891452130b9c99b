#include "duzareze/editing/formatting.h"

#include <algorithm>
#include <utility>

#include "core/containers/tables.h"
#include "core/text/text.h"
#include "duzareze/editing/caret.h"
#include "duzareze/editing/tables.h"
#include "duzareze/layout/wrapping.h"
#include "duzareze/undo/history.h"

namespace orvin {
namespace {

constexpr int smallest_stepped_size = 6;
constexpr int largest_stepped_size = 48;

template <auto... Values>
void copy_values(character_style& style, const character_style& typing) {
  ((style.*Values = typing.*Values), ...);
}

template <bool font_flags::*Flag>
void copy_flag(character_style& style, const character_style& typing) {
  style.flags.*Flag = typing.flags.*Flag;
}

struct style_writer {
  std::string_view command;
  void (*write)(character_style& style, const character_style& typing);
};

constexpr style_writer style_writers[] = {
    {"name", copy_values<&character_style::name>},
    {"size", copy_values<&character_style::size>},
    {"bold", copy_flag<&font_flags::bold>},
    {"italic", copy_flag<&font_flags::italic>},
    {"underline", copy_flag<&font_flags::underline>},
    {"strikeout", copy_flag<&font_flags::strikeout>},
    {"color", copy_values<&character_style::color>},
    {"bk", copy_values<&character_style::bkcolor>},
    {"border", copy_values<&character_style::bordercolor>},
    {"color+bk", copy_values<&character_style::color, &character_style::bkcolor>},
    {"color+bk+style", copy_values<&character_style::color, &character_style::bkcolor, &character_style::bordercolor,
                                   &character_style::flags>},
};

struct case_change {
  std::string_view command;
  char (*convert)(char);
};

constexpr case_change case_changes[] = {{"uppercase", to_upper}, {"lowercase", to_lower}};

template <bool font_flags::*Flag>
void toggle_flag(tduzareze& core) {
  core.typing.flags.*Flag = !(core.typing.flags.*Flag);
}

void make_normal(tduzareze& core) {
  core.typing = {.name = core.typing.name, .size = core.typing.size, .align = core.typing.align};
}

void toggle_highlight(tduzareze& core) {
  character_style& typing = core.typing;
  std::swap(typing.color, typing.bkcolor);
  if (!core.document.rules.fontoverride.empty() && typing.color != nocolor) typing.bkcolor = nocolor;
}

struct style_command {
  std::string_view command;
  void (*change_typing)(tduzareze& core);
  std::string_view writer;
};

constexpr style_command style_commands[] = {
    {"bold", toggle_flag<&font_flags::bold>, "bold"},
    {"italic", toggle_flag<&font_flags::italic>, "italic"},
    {"underline", toggle_flag<&font_flags::underline>, "underline"},
    {"strikeout", toggle_flag<&font_flags::strikeout>, "strikeout"},
    {"normal", make_normal, "color+bk+style"},
    {"highlight", toggle_highlight, "color+bk"},
};

struct font_command {
  std::string_view command;
  void (*change)(character_style& style);
};

constexpr font_command font_commands[] = {
    {"arial", [](character_style& style) { style.name = "arial"; }},
    {"courier", [](character_style& style) { style.name = "courier new"; }},
    {"-", [](character_style& style) { style.size = std::max(style.size - 1, smallest_stepped_size); }},
    {"+", [](character_style& style) { style.size = std::min(style.size + 1, largest_stepped_size); }},
};

/// Empty for a command that is none.
style_mapper::change font_change(std::string_view command) {
  if (const font_command* row = find_row_nocase(font_commands, &font_command::command, command)) return row->change;

  const bool spare_named = command.starts_with('~');
  std::string name = lowertext(command.substr(spare_named ? 1 : 0));
  if (!name.starts_with(named_style_prefix)) return {};
  return [spare_named, name = std::move(name)](character_style& style) {
    if (!spare_named || !starts_with_nocase(style.name, named_style_prefix)) style.name = name;
  };
}

bool change_case(styled_text& content, text_range range, char (*convert)(char)) {
  bool changed = false;
  for (int position = range.start; position < range.end(); ++position) {
    const char converted = convert(content.character(position));
    changed |= converted != content.character(position);
    content.set_character(position, converted);
  }
  return changed;
}

void show_new_look(tduzareze& core, text_range range) {
  duzarezewrapqueue(core, {range.start, range.end() + wrapchunklong});
  core.cursor.showcaret = true;
  duzarezemarkchanged(core);
}

void restyle(tduzareze& core, text_range range, style_mapper::change how) {
  if (style_mapper(core, std::move(how)).apply(core.document.content, range)) show_new_look(core, range);
}

paragraph_align next_align(paragraph_align align) {
  return align == paragraph_align::right ? paragraph_align::left : align_from_number(static_cast<int>(align) + 1);
}

}  // namespace

void run_style_command(tduzareze& core, std::string_view command) {
  if (find_row_nocase(case_changes, &case_change::command, command)) return apply_style_with_undo(core, command);
  if (core.options.formatlevel == format_level::plain) return;

  if (const style_command* row = find_row_nocase(style_commands, &style_command::command, command)) {
    row->change_typing(core);
    apply_style_with_undo(core, row->writer);
  } else if (sametextnocase(command, "alignment")) {
    core.typing.align = next_align(core.typing.align);
    duzarezeapplyalign(core);
  }
}

void duzarezeapplystyle(tduzareze& core, std::string_view command) {
  const text_range selection = selection_of(core);
  if (selection.empty()) return;
  if (const case_change* row = find_row_nocase(case_changes, &case_change::command, command)) {
    if (change_case(core.document.content, selection, row->convert)) show_new_look(core, selection);
  } else if (const style_writer* writer = find_row_nocase(style_writers, &style_writer::command, command)) {
    restyle(core, selection, [&](character_style& style) { writer->write(style, core.typing); });
  }
}

void apply_style_with_undo(tduzareze& core, std::string_view command) {
  duzarezeundowrite(core, undo_action::replace, selection_of(core));
  duzarezeapplystyle(core, command);
}

void duzarezeapplyalign(tduzareze& core) {
  const text_range selection = selection_of(core);
  const int last = paragraph_end(core.document, std::max(selection.start, selection.end() - 1));
  const text_range paragraphs{selection.start, last - selection.start + 1};
  duzarezeundowrite(core, undo_action::replace, paragraphs);

  styled_text& content = core.document.content;
  style_mapper aligned(core, [&](character_style& style) { style.align = core.typing.align; });
  bool changed = false;
  for (int position = paragraphs.start; position <= last; ++position) {
    position = content.next_line_end(position);
    changed |= aligned.apply(content, {position, 1});
  }
  if (changed) show_new_look(core, paragraphs);
}

void duzarezefontall(tduzareze& core, std::string_view command) {
  if (style_mapper::change how = font_change(command)) restyle(core, core.document.content.all(), std::move(how));
}

void duzarezerestyle(tduzareze& core, text_range range) {
  restyle(core, range, [](character_style&) {});
}

}  // namespace orvin
