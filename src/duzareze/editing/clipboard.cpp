#include "duzareze/editing/clipboard.h"

#include <algorithm>
#include <array>

#include "core/files/sniffer.h"
#include "core/system/clipboard.h"
#include "core/text/text.h"
#include "duzareze/editing/caret.h"
#include "duzareze/editing/edits.h"
#include "duzareze/formats/loading.h"
#include "duzareze/formats/saving.h"
#include "imaging/codecs/image_io.h"
#include "imaging/host/clipboard.h"

namespace orvin {
namespace {

constexpr std::array<std::string_view, 5> copy_formats = {"txt", "txtwin", "kwd", "kwp", "rtf"};

/// The clipboard's picture in the smaller of two encodings; empty when there is none.
tstr8 encoded_clipboard_picture() {
  tbasicimage image = imagenew32(1, 1);
  if (!cliphasimage() || !clippasteimage(image)) return {};
  tstr8 jif = imagewrite(image, "jif").value_or({});
  tstr8 png = imagewrite(image, "png").value_or({});
  if (jif.notempty() && (png.isempty() || jif.length() < png.length())) return jif;
  return png;
}

void choose_target(tduzareze& core, paste_target target) {
  if (target != paste_target::everything) return;
  core.cursor.movetarget.reset();
  core.cursor.caret = 1;
  core.cursor.anchor = core.document.content.length();
}

/// The clipboard's bitmap, or its text if that is an encoded picture; empty when it holds neither.
tstr8 picture_to_paste(byte_view text) {
  tstr8 picture = encoded_clipboard_picture();
  if (picture.isempty() && sniffpicture(text) && decode_document_picture(text)) picture.assign(text);
  return picture;
}

}  // namespace

status copy_to_clipboard(tduzareze& core, copy_scope scope, std::string_view format) {
  const bool named = std::ranges::find(copy_formats, format) != copy_formats.end();
  std::string request = named ? std::string(format) : textordefault(core.options.defformat, "txt");
  request += scope == copy_scope::selection ? "# sel" : "# all";

  const result<tstr8> written = save_document(core, request);
  if (!written) return written.outcome();
  return clipsetbytes(*written) ? status{} : error::task_failed;
}

bool duzarezecanpaste() {
  return cliphastext() || cliphasimage();
}

bool duzarezepaste(tduzareze& core, paste_target target) {
  const std::string text = clipfetchtext();
  if (const tstr8 picture = accepts_pictures(core) ? picture_to_paste(bytes_of(text)) : tstr8(); picture.notempty()) {
    choose_target(core, target);
    insert_picture(core, picture, undo_mode::recorded);
    return true;
  }

  const result<stored_document> stored = read_pasted_text(bytes_of(text), core.options.formatlevel);
  if (!stored || stored->content.empty()) return false;
  choose_target(core, target);
  insert_document(core, *stored, undo_mode::recorded);
  return true;
}

}  // namespace orvin
