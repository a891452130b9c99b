/*
 * Packs keys and pointer events into byte records and plays such records on the engine. A key
 * record becomes a stroke, which inserts its character or, when marked as special, is looked up
 * among the editing keys, the caret moves and the Ctrl shortcuts, in that order. Pointer records
 * are judged against the button state that the record before left in `core.input`, so they have to
 * be played in the order they came in.
 */
#include "duzareze/input/queues.h"

#include <algorithm>

#include "core/containers/tables.h"
#include "duzareze/editing/caret.h"
#include "duzareze/editing/moves.h"
#include "duzareze/layout/view.h"

namespace orvin {
namespace {

// Both forms take five bytes, a form byte with a 32-bit code or five single bytes, so one size
// test lets `decode_key` read without checking again.
constexpr std::size_t key_record_size = 5;
constexpr std::uint8_t key_code_form = 2;

/// A Ctrl key that runs a directive when another one answers yes. One without directives is claimed and does nothing.
struct shortcut {
  char letter;
  bool engine_options::*needs;
  directive_name asks;
  directive_name runs;
  std::string_view argument;
  std::string_view word;
};

constexpr auto clipboard_keys = &engine_options::clipshortcuts;
constexpr auto style_keys = &engine_options::styleshortcuts;

constexpr shortcut shortcuts[] = {
    {'P', clipboard_keys, "canpaste", "paste", "", "Paste"},
    {'T', clipboard_keys, "cancut", "cut", "", "Cut"},
    {'C', clipboard_keys, "cancopy", "copy", "", "Copy"},
    {'U', clipboard_keys, "canundo", "undo", "", "Undo"},
    {'R', clipboard_keys, "canredo", "redo", "", "Redo"},
    {'S', clipboard_keys, {}, {}, "", "Save"},  // claimed, though the engine has nothing to save
    {'N', style_keys, "canstyle", "style", "normal", "Normal"},
    {'B', style_keys, "canstyle", "style", "bold", "Bold"},
    {'I', style_keys, "canstyle", "style", "italic", "Italic"},
    {'D', style_keys, "canstyle", "style", "underline", "Underline"},
    {'K', style_keys, "canstyle", "style", "strikeout", "Strikeout"},
    {'H', style_keys, "canstyle", "style", "highlight", "Highlight"},
    {'Z', style_keys, "canstyle", "style", "alignment", "Alignment"},
};

struct editing_key {
  int key;
  directive_name runs;
  std::string_view argument;
};

constexpr editing_key editing_keys[] = {
    {vk::backspace, "dell", ""}, {vk::del, "delr", ""}, {vk::tab, "ins", "\t"}, {vk::enter, "ins", "\n"}};

struct moving_key {
  int key;
  caret_move plain;
  std::optional<caret_move> with_ctrl;
  std::optional<caret_move> with_alt;
  int scrolls = 0;  ///< by so many lines instead, where no caret is shown
  int pages = 0;    ///< or by so many heights of the view
};

constexpr moving_key moving_keys[] = {
    {vk::left, caret_move::left, caret_move::word_left, caret_move::start_of_line, -1},
    {vk::right, caret_move::right, caret_move::word_right, caret_move::end_of_line, 1},
    {vk::up, caret_move::up, {}, {}, -1},
    {vk::down, caret_move::down, {}, {}, 1},
    {vk::page_up, caret_move::page_up, {}, {}, 0, -1},
    {vk::page_down, caret_move::page_down, {}, {}, 0, 1},
    {vk::home, caret_move::home},
    {vk::end, caret_move::end},
};

/// Notes what the record says about Shift on the way.
key_stroke decode_key(engine_input& input, byte_reader record) {
  const std::uint8_t form = record.u8();
  if (form == key_code_form) {
    const auto code = static_cast<key_code>(record.i32le());
    // Other key codes leave the noted Shift state alone, whereas a record of the other form sets
    // it each time.
    if (code == key_code::shift_down || code == key_code::shift_up) input.shiftdown = code == key_code::shift_down;
    return keytovk(code);
  }

  // A form above 2 keeps this '?'. Forms 0 and 1 replace it, the form byte doubling as the Ctrl
  // flag: the bytes 1, 0, 0, 1, 67 give the special key 'C' with Ctrl held, which leads to the row
  // for copying.
  key_stroke stroke{.key = '?', .iskey = true};
  if (form < key_code_form) {
    stroke.modifiers.ctrl = form != 0;
    stroke.modifiers.alt = record.u8() != 0;
    stroke.modifiers.shift = record.u8() != 0;
    stroke.special = record.u8() != 0;
    stroke.key = record.u8();
  }
  input.shiftdown = stroke.modifiers.shift;
  return stroke;
}

void run_shortcut(tduzareze& core, const shortcut& row) {
  if (!(core.options.*row.needs) || row.asks.empty() || !duzarezeflag(core, row.asks)) return;
  duzarezerun(core, row.runs, row.argument);
  core.input.briefstatus = row.word;
}

void run_moving_key(tduzareze& core, const moving_key& row, key_modifiers held) {
  // Where no caret is shown, it stays where the user cannot see it while the view scrolls; a page moved from there
  // would take the view back to it.
  if (!core.options.showcursor) {
    // Home and End have neither count, so they move the caret even here. A page down from row 1000
    // in a view 400 high asks for row 1400.
    if (row.scrolls != 0) return scroll_to_line(core, core.view.vpos + row.scrolls);
    if (row.pages != 0) return scroll_to_y(core, view_top(core) + row.pages * core.view.viewheight);
  }
  // Ctrl wins when Alt is held too. A key without a move of its own for the modifier uses the
  // plain one, so Ctrl+Up moves like Up.
  if (held.ctrl) return request_move(core, row.with_ctrl.value_or(row.plain));
  request_move(core, held.alt ? row.with_alt.value_or(row.plain) : row.plain);
}

void run_named_key(tduzareze& core, const key_stroke& stroke) {
  if (const editing_key* editing = find_row(editing_keys, &editing_key::key, stroke.key)) {
    duzarezerun(core, editing->runs, editing->argument);
  } else if (const moving_key* moving = find_row(moving_keys, &moving_key::key, stroke.key)) {
    run_moving_key(core, *moving, stroke.modifiers);
  } else if (const shortcut* letter = find_row(shortcuts, &shortcut::letter, stroke.key)) {
    if (stroke.modifiers.ctrl) run_shortcut(core, *letter);
  }
}

}  // namespace

tstr8 key_record(key_code key) {
  tstr8 record = str8byte(key_code_form);
  record.addint32(static_cast<std::int32_t>(key));
  return record;
}

tstr8 pointer_record(const pointer_report& pointer) {
  tstr8 record;
  record.addint32(pointer.at.x);
  record.addint32(pointer.at.y);
  record.addbool(pointer.pressed);
  record.addbool(pointer.right_button);
  return record;
}

void play_key_record(tduzareze& core, byte_view record) {
  if (record.size() < key_record_size) return;
  // Comes before decoding, so a record that turns out to hold no key still wakes the caret.
  duzarezecaretwake(core);
  const key_stroke stroke = decode_key(core.input, byte_reader(record));
  if (!stroke.iskey) return;
  if (stroke.special) return run_named_key(core, stroke);
  duzarezerun(core, "ins", std::string(1, static_cast<char>(stroke.key)));
}

void play_pointer_record(tduzareze& core, byte_view record) {
  byte_reader fields(record);
  // Braces make C++ evaluate these reads from left to right, in the order of the record. Call
  // parentheses would not promise that.
  const pointer_report pointer{{fields.i32le(), fields.i32le()}, fields.u8() != 0, fields.u8() != 0};
  if (fields.overrun()) return;
  duzarezecaretwake(core);

  engine_input& input = core.input;
  if (pointer.pressed && !pointer.right_button) {
    // `mousedown` still tells of the record before. If it was up, this is a new press and the
    // anchor follows; if it was down, this is a drag and the anchor stays where it was.
    duzarezesetcaret(core, position_at(core, pointer.at), input.mousedown ? anchor_mode::stays : anchor_mode::follows);
  } else if (!pointer.right_button && input.mousedown && !input.rightdown) {
    duzarezeopenlink(core);
  }
  // Stored last, because the tests above compare with the former state.
  input.mousedown = pointer.pressed;
  input.rightdown = pointer.right_button;
}

bool is_engine_shortcut(const tduzareze& core, key_code key) {
  // The row for Ctrl+S counts too, so that key is claimed although it runs nothing.
  return core.options.clipshortcuts &&
         std::ranges::any_of(shortcuts, [key](const shortcut& row) { return ctrl_key(row.letter) == key; });
}

}  // namespace orvin
