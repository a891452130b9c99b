// Font blobs and TEA pictures come from documents and folders, frame styles from text: all reach the painter.

#include <cstdlib>

#include "look/painter.h"

namespace orvin {
namespace {

constexpr int choice_bytes = 8;
constexpr rect page = rect::at({}, {48, 48});
constexpr rect clip = page.inset(4);

/// Pads the input to a blob whose first glyph is given by its first bytes, which a fuzzer would take long to find.
tstr8 blob_from(byte_view bytes) {
  byte_reader reader(bytes);
  tstr8 blob(reader.take(10));
  blob.setlength(10);
  blob.addint32(static_cast<int>(font_blob_header_size));
  blob.setlength(static_cast<int>(font_blob_header_size));
  blob.add(reader.rest());
  return blob;
}

void paint_all(byte_view input) {
  byte_reader reader(input);
  byte_reader choices = reader.chunk(choice_bytes);
  const point at{choices.i16le(), choices.i16le()};
  const unsigned flags = choices.u16le();
  const auto flag = [flags](int bit) { return (flags >> bit & 1) != 0; };
  const paint_area area{
      page, clip, page.inset(choices.u8() % 8), {flag(0), static_cast<corner_style>(choices.u8() % 5)}};
  const text_style style{flag(1), flag(2), flag(3), flag(4), flag(5)};
  tbasicimage image(flag(6) ? 32 : 24, page.width(), page.height());

  const tstr8 blob = blob_from(reader.rest());
  paintarea(image, area,
            text_run{std::string_view("\0\0", 2), blob, at, white_color, style, static_cast<int>(flags >> 13)});
  paintarea(image, area,
            tea_picture{reader.rest(), {at, white_color, black_color, flag(7), flag(8), flag(9), flag(10)}});
  paintarea(image, area,
            styled_frame{{.color = white_color, .shade = text_of(reader.rest())}, text_of(reader.rest()), at.x});

  with_pixels(image, [](auto pixels) {
    for (int y = 0; y < pixels.height(); ++y) {
      for (int x = 0; x < pixels.width(); ++x) {
        if (!clip.contains({x, y}) && color_from_pixel(pixels.at(x, y)) != black_color) std::abort();
      }
    }
  });
}

}  // namespace
}  // namespace orvin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orvin::paint_all({data, size});
  return 0;
}
