// The program's packed fonts. Controls hold the number of a slot, never a font; a number stays valid for the whole
// run, though the 37th font that is made takes over the slot of the oldest.
#pragma once

#include <string>
#include <string_view>

#include "core/containers/bytes.h"
#include "look/fonts/font_blob.h"
#include "look/fonts/font_names.h"
#include "look/fonts/text_runs.h"

namespace orvin {

/// 0..39. Every routine clamps any other number.
using font_slot = int;

inline constexpr int font_slot_count = 40;

/// The system slots, which no other font takes over.
inline constexpr font_slot root_font_slot = 0;     ///< "root": the interface font at 8 points
inline constexpr font_slot regular_font_slot = 1;  ///< "fn"
inline constexpr font_slot bold_font_slot = 2;     ///< "fb"
inline constexpr font_slot spare_font_slot = 3;    ///< any other name

/// The form in which the cache compares fonts: the name in lower case with "$fontname" (or none) and "$fontname2"
/// resolved, size 0 as 8 and sizes 1 to 4 as 5.
font_descriptor makefontdescriptor(font_descriptor font);

/// The slot that holds this font, which is packed if need be, and anti-aliased as "fontfeatherf" says.
/// The size is in points; a negative size is a cell height in pixels.
font_slot makefontbold(std::string_view name, int size, bool bold);
inline font_slot makefont(std::string_view name, int size) {
  return makefontbold(name, size, false);
}

/// Puts a font into the system slot of that name; without a slot name, as `makefontbold`.
font_slot makesysfont(std::string_view slot_name, std::string_view name, int size, bool bold);

/// Packs the slot's font again if its blob was dropped, and gives the slot's clamped number.
font_slot fontdatacheck(font_slot slot);

/// The slot's blob, after `fontdatacheck`; empty for an unused slot and for a font that could not be packed.
/// Valid until the next font is made.
byte_view fontblob(font_slot slot);

int fontheight(font_slot slot);
int fontaveragewidth(font_slot slot);
int fonttextwidthlayout(tab_layout layout, font_slot slot, std::string_view text);
inline int fonttextwidth(font_slot slot, std::string_view text) {
  return fonttextwidthlayout(tab_layout::none, slot, text);
}

/// Packs the slot's font anew. False for an unused slot and when the packing fails.
bool rebuildfontslot(font_slot slot, bool feather);

/// What a font directive works on; each reads only what it needs.
struct font_directive_args {
  std::string_view slot_name;
  font_descriptor font;
  font_slot slot = 0;
};

struct font_answer {
  bool ok = false;
  font_slot slot = 0;
};

/// Runs "make", "sysmake", "sysfind", "datacheck" or "timeouts", which drops the blobs of ordinary slots packed more
/// than a minute ago. Case is ignored; any other directive is shown as an error.
font_answer fontdirective(std::string_view directive, const font_directive_args& request);

/// How many fonts the cache has packed since it was cleared.
int packed_font_count();

/// Empties every slot.
void clear_font_cache();

}  // namespace orvin
