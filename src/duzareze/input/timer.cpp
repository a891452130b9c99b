/*
 * Does the engine's periodic work in one pass: fonts and zoom, pointer records, key records, then
 * pending moves, wraps and scrolling, and last a piece of background layout and the blink. Slower
 * jobs have a due time in `core.timer`, where the values last seen are also kept to detect
 * changes. Input is placed by means of the layout, so the layout is caught up before each record.
 */
#include "duzareze/input/timer.h"

#include <utility>

#include "core/numbers.h"
#include "core/raised_flag.h"
#include "core/system/cadence.h"
#include "core/system/main_loop.h"
#include "core/text/text.h"
#include "duzareze/editing/caret.h"
#include "duzareze/editing/formatting.h"
#include "duzareze/editing/moves.h"
#include "duzareze/input/queues.h"
#include "duzareze/layout/view.h"
#include "duzareze/layout/wrapping.h"
#include "look/applied.h"

namespace orvin {
namespace {

constexpr int font_check_ms = 500;
constexpr int layout_check_ms = 100;
constexpr int blink_ms = 500;

void follow_fonts(tduzareze& core) {
  text_document& document = core.document;
  // Both are worked out before the test, since a short-circuit would skip the bookkeeping of one
  // of them.
  const bool look_applied = changeint(core.timer.settingsgen, applycount());
  const bool due = take_turn(core.timer.fontcheckdue, font_check_ms);
  if ((!due && !look_applied) || document.rules.dataonly) return;
  if (!changetext(core.timer.fontsignature, font_signature(document.rules))) return;
  document.fonts.duzarezefontrebuild(document.rules);
  duzarezerewrapall(core);
}

void follow_zoom(tduzareze& core) {
  if (!changeint(core.timer.zoomapplied, core.document.rules.zoom)) return;
  duzarezerestyle(core, core.document.content.all());
  duzarezerewrapall(core);
}

/// Brings caret, lines and view up to date with what has been asked for so far.
void catch_up(tduzareze& core) {
  apply_pending_move(core);
  // While on hold, the two flags below stay set, so the scrolling they ask for happens once the
  // hold ends. Wraps come first because the view and the caret's line are looked up in the lines,
  // and because `run_queued_wraps` still needs `caretmoved`.
  if (core.options.hold) return;
  run_queued_wraps(core);
  keep_view_in_document(core);
  if (std::exchange(core.cursor.caretmoved, false)) show_caret_line(core);
  if (std::exchange(core.cursor.showcaret, false)) duzarezecaretvisible(core);
}

/// Each record meets the engine as it would have had it come alone, so fast input lands where slow input does.
void play_queue(tduzareze& core, std::deque<std::string>& queue, void (*play)(tduzareze&, byte_view)) {
  while (!queue.empty()) {
    // Taken off the queue before it is played, so a record that gets queued meanwhile simply waits
    // its turn in this loop.
    const std::string record = std::move(queue.front());
    queue.pop_front();
    catch_up(core);
    play(core, bytes_of(record));
  }
}

void check_layout(tduzareze& core) {
  if (!take_turn(core.timer.layoutdue, layout_check_ms)) return;
  if (!core.options.hold) wrap_next_chunk(core);

  engine_view& view = core.view;
  if (core.options.featherfollows) view.feather = applied().fontfeather;
  const std::array signature = {view.viewwidth,       view.viewheight,          core.page.pagewidth,
                                core.page.pageheight, core.document.rules.zoom, view.feather};
  if (changeint(core.timer.viewsignature, signature)) view.mustpaint = true;
}

void blink(tduzareze& core) {
  engine_caret& cursor = core.cursor;
  if (take_turn(core.timer.blinkdue, blink_ms)) cursor.blinkphase = !cursor.blinkphase;
  // A caret that was woken stays lit through the dark phase until its time is up.
  const bool lit = cursor.blinkphase || msclock() < cursor.caretawakeuntil;
  const bool visible = lit && core.options.showcursor && core.options.havefocus;
  if (changeint(cursor.caretvisible, visible) && cursor.caretdrawn) core.view.mustpaint = true;
}

}  // namespace

void start_engine_timer(tduzareze& core) {
  const std::int64_t now = msclock();
  // Fields not named here go back to their defaults, which forgets the font and view signatures.
  core.timer = {.layoutdue = now, .blinkdue = now, .fontcheckdue = now, .settingsgen = applycount()};
  duzarezecaretwake(core);
}

void recheck_fonts(tduzareze& core) {
  core.timer.fontcheckdue = msclock();
}

bool run_engine_timer(tduzareze& core) {
  // Keeps a run that is started from within another one from playing records in the middle of it.
  if (core.timer.timerbusy) return false;
  const raised_flag busy(core.timer.timerbusy);
  follow_fonts(core);
  follow_zoom(core);
  play_queue(core, core.input.mousequeue, play_pointer_record);
  play_queue(core, core.input.keyqueue, play_key_record);
  catch_up(core);
  check_layout(core);
  blink(core);
  return true;
}

}  // namespace orvin
