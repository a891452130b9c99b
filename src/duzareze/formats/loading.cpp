/*
 * Turns bytes into a stored_document and brings stored documents into an engine. Reading and
 * taking in are separate steps: read_document and read_pasted_text choose a format, by a text
 * prefix or else by sniffing, and give back a value that no engine has seen. replace_document and
 * insert_document then copy settings and pass the content through import_items, which trades the
 * document's style and picture numbers for those of the engine's tables.
 */
#include "duzareze/formats/loading.h"

#include "core/encoding/base64.h"
#include "core/files/sniffer.h"
#include "core/text/text.h"
#include "duzareze/editing/tables.h"
#include "duzareze/formats/kwd.h"
#include "duzareze/formats/kwp.h"
#include "duzareze/formats/rtf.h"
#include "duzareze/layout/wrapping.h"

namespace orvin {
namespace {

constexpr std::pair<std::string_view, file_format> text_safe_prefixes[] = {
    {"KWD#", file_format::kwd}, {"KWP#", file_format::kwp}, {"rtf#", file_format::rtf}};

stored_document plain_document(std::string_view text) {
  return {.content = styled_text(duzarezestripcontrols(text), 0), .plain = true};
}

// Only kwp is told the level; read_document reduces the outcome of the other formats afterwards. A
// sniffed format without a case here is read as plain text.
result<stored_document> read_as(file_format format, byte_view bytes, format_level level) {
  switch (format) {
    case file_format::kwd: return read_kwd(bytes);
    case file_format::kwp: return read_kwp(bytes, level);
    case file_format::rtf: return duzarezertfread(bytes);
    default: return plain_document(text_of(bytes));
  }
}

result<stored_document> read_any(byte_view bytes, format_level level) {
  for (const auto& [prefix, format] : text_safe_prefixes) {
    if (starts_with_nocase(text_of(bytes), prefix)) {
      // The prefix settles the format: the decoded bytes go to that reader without being sniffed,
      // so a wrong prefix is not corrected here.
      return read_as(format, base64decode(bytes.subspan(prefix.size())), level);
    }
  }
  return read_as(sniffformat(bytes), bytes, level);
}

/// Adds a stored document's styles and pictures to an engine as they are first asked for. A number that the document
/// does not define keeps its value.
class index_importer {
public:
  index_importer(tduzareze& core, const stored_document& stored) : core_(core), stored_(stored) {}

  int style(int number) { return imported(styles_[number], number, &index_importer::add_style); }
  int picture(int number) { return imported(pictures_[number], number, &index_importer::add_picture); }

private:
  using index_map = std::array<std::optional<int>, document_table_size>;

  // The cache keeps one result for each number, so a style used by a thousand characters is added
  // once. A number that the document lacks is cached as itself. The arrays are indexed unchecked,
  // so numbers must lie from 0 to document_table_size - 1.
  int imported(std::optional<int>& index, int number, int (index_importer::*add)(int)) {
    if (!index) index = (this->*add)(number);
    return *index;
  }

  int add_style(int number) {
    const auto style = stored_.styles.find(number);
    if (style == stored_.styles.end()) return number;
    const auto font = stored_.fonts.find(style->second.fontslot);
    return duzarezestyle(core_, style->second.style, font == stored_.fonts.end() ? byte_view{} : font->second);
  }

  int add_picture(int number) {
    const auto picture = stored_.pictures.find(number);
    return picture == stored_.pictures.end() ? number : duzarezepictureadd(core_, picture->second);
  }

  tduzareze& core_;
  const stored_document& stored_;
  index_map styles_;
  index_map pictures_;
};

/// The document's items with the indexes of the engine's own tables.
styled_text import_items(tduzareze& core, const stored_document& stored) {
  if (stored.plain) return {stored.content.characters(), duzarezedefaultstyle(core)};
  index_importer importer(core, stored);
  styled_text items = stored.content;
  for (int position = 1; position <= items.length(); ++position) {
    const item_class kind = duzarezecharclass(items.character(position));
    if (kind == item_class::text) items.set_index(position, importer.style(items.index(position)));
    if (kind == item_class::picture) items.set_index(position, importer.picture(items.index(position)));
  }
  return items;
}

void take_colors(tduzareze& core, const stored_document& stored) {
  if (!stored.colors) return;
  core.colors.docfontcolor = stored.colors->font;
  core.colors.docfontcolor2 = stored.colors->second;
  core.colors.docbgcolor = stored.colors->page;
}

void take_page(tduzareze& core, const stored_document& stored) {
  core.colors.pagecolor = stored.pagecolor.value_or(core.colors.pagecolor);
  core.page.landscape = stored.landscape.value_or(core.page.landscape);
  if (!stored.wrapstyle) return;
  if (!core.options.keepwrapstyle) core.page.wrapstyle = *stored.wrapstyle;
  duzarezerewrapall(core);
}

}  // namespace

result<stored_document> read_document(byte_view bytes, format_level level) {
  return guard_memory([&]() -> result<stored_document> {
    result<stored_document> stored = read_any(bytes, level);
    // Sending the characters through plain_document drops styles, pictures and page settings
    // together.
    if (stored && !stored->plain && level == format_level::plain) return plain_document(stored->content.characters());
    return stored;
  });
}

// If a text starts with "KWD#" and the kwd reader refuses what follows, the whole text, prefix
// included, comes back as plain text.
result<stored_document> read_pasted_text(byte_view text, format_level level) {
  result<stored_document> stored = read_document(text, level);
  if (stored) return stored;
  // Words such as "kwd1 is a tag" begin like a document without being one.
  return guard_memory([&]() -> result<stored_document> { return plain_document(text_of(text)); });
}

// Clearing comes first, so the indexes from import_items belong to the tables as they stand after
// it. Page settings and colours are taken even from a document without content, which then returns
// before any items are imported.
void replace_document(tduzareze& core, const stored_document& stored) {
  clear_document(core);
  take_page(core, stored);
  take_colors(core, stored);
  if (stored.content.empty()) return;

  styled_text items = import_items(core, stored);
  items.end_with_line_end();
  core.document.content = std::move(items);
  queue_wrap_all(core);
  core.cursor.showcaret = true;
  duzarezemarkchanged(core);
}

// Page colour, landscape and wrap style stay as they are; only replace_document takes those.
void insert_document(tduzareze& core, const stored_document& stored, undo_mode mode) {
  take_colors(core, stored);
  if (!stored.content.empty()) insert_items(core, import_items(core, stored), mode);
}

}  // namespace orvin
