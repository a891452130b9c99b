/*
 * Questions about the contents go through current_offer: without an application it offers nothing,
 * another program's clipboard is asked about through desktop_link, and otherwise Qt's own data
 * answers. The getters consult it before they fetch from Qt, so an owner that offers nothing
 * suitable is not asked for data. The setters consult it afterwards to report whether the new
 * contents are there.
 */
#include "platform/display/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/application.h"
#include "platform/desktop/convert.h"
#include "platform/desktop/x11.h"

namespace orvin::platform {
namespace {

QClipboard& clipboard() {
  return *QGuiApplication::clipboard();
}

clipboard_offer current_offer() {
  if (!connected()) return {};
  if (desktop_link() != nullptr && !clipboard().ownsClipboard()) return desktop_link()->offer();
  const QMimeData* own = clipboard().mimeData();
  if (own == nullptr) return {};
  return {.text = own->hasText(), .picture = own->hasImage()};
}

}  // namespace

bool clipboard_has_text() {
  return current_offer().text;
}

bool clipboard_has_picture() {
  return current_offer().picture;
}

std::optional<std::string> clipboard_text() {
  if (!clipboard_has_text()) return std::nullopt;
  return clipboard().text().toStdString();
}

bool set_clipboard_text(std::string_view text) {
  if (!connected()) return false;
  clipboard().setText(to_qt(text));
  return clipboard_has_text();
}

std::optional<bitmap> clipboard_picture() {
  if (!clipboard_has_picture()) return std::nullopt;
  bitmap picture = to_bitmap(clipboard().image());
  if (picture.bgra.empty()) return std::nullopt;
  return picture;
}

bool set_clipboard_picture(const pixel_view& picture) {
  // The borrowed image shares the caller's memory, so the clipboard gets a deep copy that outlasts
  // it.
  const QImage copy = borrow_image(picture, fourth_byte::alpha).copy();
  if (!connected() || copy.isNull()) return false;
  clipboard().setImage(copy);
  return clipboard_has_picture();
}

}  // namespace orvin::platform
