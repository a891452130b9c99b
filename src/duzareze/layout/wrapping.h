// When an engine lays its document out, and for which width.
#pragma once

#include "duzareze/record.h"

namespace orvin {

/// How far past a place of interest a request reaches, in characters.
inline constexpr int wrapahead = 10'000;
/// The pieces in which the rest follows, while the keyboard has been idle for a short and for a long time.
inline constexpr int wrapchunkidle = 10'000;
inline constexpr int wrapchunklong = 300'000;

inline constexpr int paper_size_count = 5;

/// The paper in millimetres.
[[nodiscard]] extent paper_of(const page_setup& page);

[[nodiscard]] int duzarezemmtopx(const tduzareze& core, int millimetres);

/// Works `pagewidth` out from the wrap style.
void duzarezewrapwidth(tduzareze& core);

[[nodiscard]] bool wrap_done(const tduzareze& core);

/// Lays a range out now, and at least as far as the view's top line.
void duzarezewrap(tduzareze& core, wrap_request range);

/// Leaves a range for the next timer. One that begins where it ends restarts the background wrap there.
void duzarezewrapqueue(tduzareze& core, wrap_request range);

/// Queues what is still missing up to `position`.
void queue_wrap_to(tduzareze& core, int position);
void queue_wrap_all(tduzareze& core);

/// For a change that moves every line: of the page width, say, or of the fonts.
void duzarezerewrapall(tduzareze& core);

enum class scroll_unit { lines, pixels };

/// Lays the whole document out now if a place lies beyond what has been laid out so far.
void duzarezewrapuntil(tduzareze& core, int place, scroll_unit unit);

/// Carries out the queued requests, and goes on until the caret and all that is in view have been placed.
void run_queued_wraps(tduzareze& core);

/// One step of the background wrap, the larger the longer no key has been pressed.
void wrap_next_chunk(tduzareze& core);

}  // namespace orvin
