/*
 * Writes a range of items in the format that a request names. save splits the request into format
 * and range, finds the writer in document_writers, hands it the slice and, for a trailing "#",
 * turns the bytes into base64 behind a prefix that read_document recognises. The two public
 * functions differ in the items they supply: the document's content, or a copy of the pending
 * ones.
 */
#include "duzareze/formats/saving.h"

#include <algorithm>

#include "core/containers/tables.h"
#include "core/encoding/base64.h"
#include "core/system/shell.h"
#include "core/text/number_text.h"
#include "core/text/text.h"
#include "duzareze/editing/caret.h"
#include "duzareze/formats/kwd.h"

namespace orvin {
namespace {

constexpr int base64_line_length = 1000;

tstr8 write_txt(tduzareze&, const styled_text& items, kwp_fonts) {
  return str8fromtext(duzarezestripcontrols(items.characters()));
}

tstr8 write_txtwin(tduzareze&, const styled_text& items, kwp_fonts) {
  tstr8 bytes;
  for (const char character : duzarezestripcontrols(items.characters())) {
    if (character == paragraph_mark) bytes.addbyte('\r');
    bytes.addbyte(static_cast<std::uint8_t>(character));
  }
  return bytes;
}

struct document_writer {
  std::string_view format;
  std::string_view text_safe_prefix;  ///< empty for a format that is text already
  tstr8 (*write)(tduzareze& core, const styled_text& items, kwp_fonts fonts);
};

constexpr document_writer document_writers[] = {
    {"txt", "", write_txt},
    {"txtwin", "", write_txtwin},
    {"kwd", "KWD#", [](tduzareze& core, const styled_text& items, kwp_fonts) { return write_kwd(core, items); }},
    {"kwp", "KWP#", write_kwp},
};

// Both positions are inclusive: 3 and 5 give a start of 3 and a length of 3. A last position
// before the first is raised to it, which leaves one item.
text_range range_between(const styled_text& source, int first, int last) {
  first = source.clamp(first);
  return {first, std::clamp(last, first, source.length()) - first + 1};
}

text_range parse_range(const tduzareze& core, const styled_text& source, std::string_view words) {
  const auto [first, more] = split_first(words, ' ');
  if (first.empty() || first == "all") return source.all();
  // end() lies one past the selection, hence the minus one.
  if (first == "sel") return range_between(source, selection_of(core).start, selection_of(core).end() - 1);
  if (first == "all2") {
    // The search counts from 0 and ranges from 1, so last + 1 is the length: two letters and two
    // paragraph marks give {1, 2}. Content made up of paragraph marks alone is written whole.
    const std::size_t last = source.characters().find_last_not_of(paragraph_mark);
    return last == std::string_view::npos ? source.all() : text_range{1, static_cast<int>(last) + 1};
  }
  return range_between(source, parseint(first), more.empty() ? source.length() : parseint(more));
}

result<tstr8> save(tduzareze& core, const styled_text& source, std::string_view request, kwp_fonts fonts) {
  // format and range are views into this string, so it has to outlive them.
  const std::string words = lowertext(request);
  auto [format, range] = split_first(words, ' ');
  const bool text_safe = format.ends_with('#');
  if (text_safe) format.remove_suffix(1);

  const document_writer* writer = find_row(document_writers, &document_writer::format, format);
  if (writer == nullptr) {
    showerror("Duzareze: Unknown ioget directive \"" + std::string(request) + '"');
    return error::unknown_format;
  }
  tstr8 bytes = writer->write(core, source.slice(parse_range(core, source, range)), fonts);
  // Encoding comes before the prefix, which must stay readable. "txt#" has no prefix and gives the
  // same bytes as "txt".
  if (text_safe && !writer->text_safe_prefix.empty()) {
    bytes = base64encode(bytes, base64_line_length);
    bytes.inserttext(writer->text_safe_prefix, 0);
  }
  return bytes;
}

}  // namespace

result<tstr8> save_document(tduzareze& core, std::string_view request, kwp_fonts fonts) {
  return save(core, core.document.content, request, fonts);
}

result<tstr8> save_pending_items(tduzareze& core, std::string_view request) {
  if (!core.undo.undoon()) return error::task_failed;
  // Works on a copy, so the added line end does not reach the pending step.
  styled_text items = core.pending.pendtext;
  items.end_with_line_end();
  return save(core, items, request, kwp_fonts::named);
}

}  // namespace orvin
