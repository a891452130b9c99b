/*
 * Turns a font request into a Qt font once, then measures and paints text with it. The constructor
 * of `font` takes the look from `styled_font` and adds a pixel size, either converted from points
 * or fitted to a cell; `measure` and `draw` only read the resulting face. Both pass text through
 * `printable`, so widths and ink agree on what is left out. If `connected` is false at
 * construction there is no face: measuring gives an empty extent and drawing gives blank paper.
 */
#include "platform/display/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include "platform/application.h"
#include "platform/desktop/convert.h"

namespace orvin::platform {
namespace {

constexpr int pixels_per_inch = 96;
constexpr int points_per_inch = 72;
constexpr std::uint8_t paper = 255;

// Zero, tiny and huge sizes all end up between 1 and `max_pixel_size`. The clamp works in 64 bits,
// before the narrowing to int.
int clamped_pixels(std::int64_t pixels) {
  return static_cast<int>(std::clamp<std::int64_t>(pixels, 1, font::max_pixel_size));
}

QFont styled_font(const font_request& request) {
  QFont styled(to_qt(request.family));
  styled.setBold(request.bold);
  styled.setItalic(request.italic);
  styled.setUnderline(request.underline);
  styled.setStrikeOut(request.strikeout);
  // Glyphs are later set side by side at whole pixels, so the outlines are fitted to that grid.
  styled.setKerning(false);
  styled.setHintingPreference(QFont::PreferFullHinting);
  styled.setStyleStrategy(request.antialiased ? QFont::NoSubpixelAntialias : QFont::NoAntialias);
  return styled;
}

QFont with_pixel_size(QFont sized, int pixels) {
  sized.setPixelSize(pixels);
  return sized;
}

/// The largest size whose lines fit the cell.
QFont fitted_to_cell(const QFont& styled, int cell_height) {
  // Height grows roughly in proportion to size, so one measurement gives an estimate. For a cell
  // of 16 where size 16 measures 19, it is 16 * 16 / 19 + 2 = 15, and the loop steps down from
  // there. It stops at 1 even if that is still too tall.
  const auto height_at = [&](int pixels) { return QFontMetrics(with_pixel_size(styled, pixels)).height(); };
  // Hinting rounds the height, so the estimate starts a little high.
  int pixels = clamped_pixels(cell_height * cell_height / std::max(height_at(cell_height), 1) + 2);
  while (pixels > 1 && height_at(pixels) > cell_height) --pixels;
  return with_pixel_size(styled, pixels);
}

QString printable(std::string_view text) {
  QString kept = to_qt(text);
  kept.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
  return kept;
}

}  // namespace

struct font::face {
  QFont sized;
  // The height `measure` reports: the requested cell if there was one, even when the fitted font
  // is lower, else the font's own line height.
  int cell_height = 0;
};

std::vector<std::string> font_families() {
  std::vector<std::string> families;
  if (!connected()) return families;
  // Qt lists these even when no font stands behind them.
  const QStringList generic_names = {"Serif", "Sans Serif", "Monospace"};
  for (const QString& listed : QFontDatabase::families()) {
    // A family that several foundries supply is listed once for each, as "Family [Foundry]".
    const QString family = listed.endsWith(']') ? listed.section(" [", 0, 0) : listed;
    if (!generic_names.contains(family)) families.push_back(family.toStdString());
  }
  // `unique` drops only equal neighbours, so this relies on Qt listing families in sorted order.
  families.erase(std::unique(families.begin(), families.end()), families.end());
  return families;
}

std::string family_drawn_for(std::string_view family) {
  if (!connected()) return std::string(family);
  return QFontInfo(styled_font({.family = std::string(family)})).family().toStdString();
}

font::font(const font_request& request) {
  if (!connected()) return;
  // Widened first, so that neither negating the lowest int nor multiplying by 96 can overflow.
  const std::int64_t size = request.size;
  if (size < 0) {
    const int cell_height = clamped_pixels(-size);
    face_ = std::make_unique<face>(face{fitted_to_cell(styled_font(request), cell_height), cell_height});
  } else {
    // Adding half the divisor rounds to the nearest pixel: 8 points give (768 + 36) / 72 = 11.
    const int pixels = clamped_pixels((size * pixels_per_inch + points_per_inch / 2) / points_per_inch);
    const QFont sized = with_pixel_size(styled_font(request), pixels);
    face_ = std::make_unique<face>(face{sized, QFontMetrics(sized).height()});
  }
}

font::~font() = default;
font::font(font&&) noexcept = default;
font& font::operator=(font&&) noexcept = default;

extent font::measure(std::string_view text) const {
  if (!face_) return {};
  return {QFontMetrics(face_->sized).horizontalAdvance(printable(text)), face_->cell_height};
}

std::vector<std::uint8_t> font::draw(std::string_view text, point origin, extent canvas) const {
  if (canvas.width <= 0 || canvas.height <= 0) return {};
  std::vector<std::uint8_t> brightness(static_cast<std::size_t>(canvas.width) * canvas.height, paper);
  QImage sheet(to_qt(canvas), QImage::Format_RGB32);
  if (!face_ || sheet.isNull()) return brightness;

  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  painter.setFont(face_->sized);
  painter.setPen(Qt::black);
  // `drawText` expects the baseline, so the ascent is added to put the top of the cell at
  // `origin`.
  painter.drawText(origin.x, origin.y + QFontMetrics(face_->sized).ascent(), printable(text));
  painter.end();

  // Rows of 32-bit pixels have no padding, so the sheet reads as one run. Without subpixel colour
  // the channels are equal, and green alone gives the brightness.
  const auto* pixels = reinterpret_cast<const QRgb*>(sheet.constBits());
  std::transform(pixels, pixels + brightness.size(), brightness.begin(), [](QRgb pixel) { return qGreen(pixel); });
  return brightness;
}

}  // namespace orvin::platform
