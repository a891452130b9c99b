/*
 * Builds modal dialogs that ask for a line, a text or a yes or no, or show a message. The
 * functions that run a dialog start from new_standard_dialog, add a field, editor or message
 * viewer and then the timed buttons, and wait in showmodal. A scoped_control owns the dialog for
 * the length of the call, so an answer has to be copied or moved out of its control before the
 * function returns. A cancelled dialog gives nullopt or false.
 */
#include "controls/dialogs/standard_dialogs.h"

#include <utility>

#include "controls/edit.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "duzareze/word_processor.h"
#include "look/zoom.h"
#include "windowing/bars/toolbar.h"
#include "windowing/modal.h"
#include "windowing/panels/strips/title.h"
#include "windowing/panels/window_factories.h"
#include "windowing/system.h"

namespace orvin {
namespace {

// The width is the one that query scales by width_percent, before the zoom.
constexpr extent query_size = {550, 320};
constexpr extent text_dialog_size = {550, 450};
constexpr extent least_message_size = {50, 50};

// These times go to Cancel alone, so a query or text dialog that nobody answers ends as cancelled
// and hands back no half-made text.
constexpr int query_seconds = 120;
constexpr int text_dialog_seconds = 300;

// The result also picks the icon: dialog_accepted gets the tick, and any other result the cross.
void add_closing_button(tbasicscroll& dialog, const std::string& caption, int result, int seconds) {
  const icon_id icon = result == dialog_accepted ? icon_id::ticked : icon_id::close;
  dialog.bottombar().addtimedlink(dialog_link(caption, icon, result, caption), seconds);
}

void add_message(tbasicscroll& dialog, std::string_view name, std::string_view message) {
  addkwp(dialog, name, bytes_of(message)).makeviewer().makeplain();
}

// Answers true for commands other than "edit" too. The editor is tested a second time after
// showmenu, because it may be gone by the time the menu returns.
bool textdialogclick(const tbasictoolbar& sender, const command_report& click) {
  const control_ref<> editor = sender.links().linkkwp;
  if (!editor || click.reportcommand != "edit") return true;
  editor->showmenu();
  // Whatever the bar and the menu did with the focus, the user goes on typing in the text.
  if (editor) editor->setfocus();
  return true;
}

void add_edit_link(tbasicscroll& dialog, tbasickwp& editor) {
  tbasictoolbar& bar = dialog.toolbar();
  bar.addlink({.caption = "Edit", .icon = icon_id::edit, .command = "edit", .hint = "Show edit menu"});
  // textdialogclick finds the editor through these links, so without them the Edit link would do
  // nothing.
  bar.setlinks({.linkpanel = dialog, .linkkwp = editor});
  // The handler refers to the bar, and is itself kept in that bar's options.
  bar.options().onlinkcommand = [&bar](std::string_view /*menu_name*/, const command_report& click) {
    return textdialogclick(bar, click);
  };
}

}  // namespace

tbasicscroll& new_standard_dialog(tbasicsystem& system, extent size, icon_id icon, std::string_view caption) {
  // Half of the spare room goes on each side: 550 by 320 on a surface of 1920 by 1080 starts at
  // 685, 380. A window larger than the surface gets a negative corner and sticks out equally on
  // both sides. The size is used as it comes, so callers zoom it first.
  const point corner = {(system.surfacewidth() - size.width) / 2, (system.surfaceheight() - size.height) / 2};
  tbasicscroll& dialog = newwindow(system, {.bounds = rect::at(corner, size), .icon = icon, .caption = caption});
  dialog.style().bordermode = border_mode::half_look;
  return dialog;
}

// OK goes on the bar before Cancel. A time left at 0 means that the button waits for the user.
void add_answer_buttons(tbasicscroll& dialog, const answer_buttons& buttons, answer_timeouts timeouts) {
  add_closing_button(dialog, textordefault(buttons.ok_caption, "OK"), dialog_accepted, timeouts.ok_seconds);
  add_closing_button(dialog, textordefault(buttons.cancel_caption, "Cancel"), dialog_cancelled,
                     timeouts.cancel_seconds);
}

std::optional<std::string> query(tbasicsystem& system, std::string_view text, const query_options& options) {
  // Zero and negative percentages both count as 100. The 64-bit type keeps the product below from
  // overflowing for a huge percentage; 150 gives 150 * 550 / 100 = 825 before the zoom.
  const std::int64_t percent = options.width_percent > 0 ? options.width_percent : 100;
  const extent size = {saturate_int(divide_rounded(percent * query_size.width, 100)), query_size.height};
  const icon_id icon = options.icon != icon_id::none ? options.icon : icon_id::dialog_question;
  const scoped_control dialog(
      new_standard_dialog(system, zoomsize(size), icon, textordefault(options.caption, "Query")));

  addtitleplain(*dialog, options.prompt, options.hint);
  tbasicedit& field = addedit(*dialog, {}, options.hint);
  // The field keeps just the first filled line of the text. This takes no undo snapshot, but the
  // user's first edit does, so undo can lead back to this starting text.
  field.settext(text);
  add_answer_buttons(*dialog, options.buttons, {.cancel_seconds = query_seconds});
  dialog->fitdialog();
  field.setfocus();

  // The answer is copied out of the field before the dialog is freed. OK on an emptied field gives
  // an empty string, which callers can tell from the nullopt of Cancel.
  if (!showmodal(*dialog)) return std::nullopt;
  return field.text();
}

// Gives nullopt in three cases: the text could not be loaded, the dialog was cancelled, or the
// edited text could not be saved.
std::optional<tstr8> textdialog(tbasicsystem& system, byte_view text, const text_dialog_options& options) {
  const scoped_control dialog(new_standard_dialog(system, zoomsize(text_dialog_size), icon_id::program,
                                                  textordefault(options.caption, "Text")));
  // Enter makes a new line here.
  dialog->traits().okkey = false;

  tbasickwp& editor = addkwp(*dialog, options.hint, {},
                             {.wrapstyle = options.wrapstyle, .stripes = options.stripes, .autoheight = true});
  editor.makeplain();
  // OK on an editor that stayed empty would wipe the caller's text.
  if (!editor.load(text)) return std::nullopt;
  editor.setreadonly(options.readonly);
  // This gets the caller's own bytes, not what the editor made of them.
  editor.keeporiginal(text);
  editor.enableundo();
  add_edit_link(*dialog, editor);
  add_answer_buttons(*dialog, options.buttons, {.cancel_seconds = text_dialog_seconds});
  editor.setfocus();

  if (!showmodal(*dialog)) return std::nullopt;
  result<tstr8> edited = editor.savetext();
  if (!edited) return std::nullopt;
  return *std::move(edited);
}

std::optional<std::string> edittext(tbasicsystem& system, std::string_view text, const text_dialog_options& options) {
  // The bytes live in this local, so the result has to be a new string and not a view of them.
  const std::optional<tstr8> edited = textdialog(system, bytes_of(text), options);
  if (!edited) return std::nullopt;
  return std::string(text_of(*edited));
}

// With the default times Cancel presses itself after 60 seconds, so silence means no. A caller
// that sets ok_seconds to a shorter time turns silence into yes.
bool querymessage(tbasicsystem& system, std::string_view message, const question_options& options) {
  const scoped_control dialog(new_standard_dialog(system, zoomsizeatleast(options.size, least_message_size),
                                                  icon_id::dialog_question, "Query"));
  add_message(*dialog, "Query message", message);
  add_answer_buttons(*dialog, options.buttons, options.timeouts);
  return showmodal(*dialog);
}

bool messagebox(tbasicsystem& system, std::string_view message, const message_options& options) {
  const scoped_control dialog(new_standard_dialog(system, zoomsizeatleast(options.size, least_message_size),
                                                  icon_id::dialog_error, textordefault(options.caption, "Error")));
  add_message(*dialog, "Error message", message);
  // The one button carries dialog_accepted, so the result is also true when its time ran out; true
  // does not show that somebody read the message.
  add_closing_button(*dialog, textordefault(options.close_caption, "Close"), dialog_accepted, options.seconds);
  return showmodal(*dialog);
}

}  // namespace orvin
