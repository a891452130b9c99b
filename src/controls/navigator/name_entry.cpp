/*
 * Turns a file name into the text of a name field, and that text back into a file name. `offer`
 * keeps both the exact bytes and the part it shows; later calls rebuild the shown text from that
 * part and compare it with the field. Equal text stands for the offer, and different text is
 * cleaned as a typed name. A format change can shorten the shown part but leaves the offered bytes
 * alone.
 */
#include "controls/navigator/name_entry.h"

#include "controls/navigator/formats.h"
#include "controls/navigator/shown_names.h"
#include "core/files/paths.h"
#include "core/text/codepage.h"
#include "core/text/text.h"

namespace orvin {
namespace {

std::string cleanname(std::string_view typed) {
  return safefilename(pathfilename(typed));
}

/// A name like ".png" stays whole, or there would be nothing left to show.
std::string without_extension(std::string_view name) {
  return textordefault(stripext(name), name);
}

std::string without_format_extension(std::string_view name, const format_list& formats) {
  const bool strip = !formats.leaves_extension_open() && formats.offers_extension(pathext(name));
  return strip ? without_extension(name) : std::string(name);
}

}  // namespace

std::string name_entry::offer(std::string_view name, const format_list& formats) {
  offered_ = name;
  shown_part_ = formats.leaves_extension_open() ? offered_ : without_extension(name);
  return shown_name(shown_part_);
}

std::string name_entry::follow_format(std::string_view text, const format_list& formats) {
  if (!stands_for_offer(text)) {
    // What is left of a typed name may read like the offer, and must not come to mean it.
    *this = {};
    return without_format_extension(cleanname(text), formats);
  }
  // An extension is cut once at most. With "a.tar.gz" offered and "a.tar" shown, another format
  // must not reduce it to "a".
  if (shown_part_ == offered_) shown_part_ = without_format_extension(offered_, formats);
  return shown_name(shown_part_);
}

std::string name_entry::file_name(std::string_view text, const format_list& formats, name_purpose purpose) const {
  const file_type* format = formats.leaves_extension_open() ? nullptr : formats.selected();
  const bool offered = stands_for_offer(text);
  // Opening needs the exact bytes. Saving keeps them only if no format applies or the extension
  // already matches it.
  if (offered && (purpose == name_purpose::open || format == nullptr || pathextlower(offered_) == format->key)) {
    return offered_;
  }
  const std::string name = offered ? shown_part_ : to_utf8(cleanname(text));
  return name.empty() || format == nullptr ? name : fixextension(name, format->key, wrong_extension::append);
}

bool name_entry::stands_for_offer(std::string_view text) const {
  return !offered_.empty() && text == shown_name(shown_part_);
}

}  // namespace orvin
