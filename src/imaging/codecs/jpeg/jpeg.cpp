#include "imaging/codecs/jpeg/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <utility>

// These need FILE and size_t from above, and come in this order.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "imaging/codecs/common/decoded.h"

namespace orvin {
namespace {

/// Every scan of a progressive file is a pass over the whole picture, and may cost the file only a few bytes. Real
/// encoders use about ten.
constexpr int most_scans = 100;

/// Keeps libjpeg from printing, and turns its fatal errors, which must not return, into a status.
class jpeg_errors : public jpeg_error_mgr {
public:
  jpeg_errors() : jpeg_error_mgr{} {
    jpeg_std_error(this);
    error_exit = leave;
    output_message = [](j_common_ptr) {};
  }

  /// Runs calls into libjpeg. An error jumps straight out of `calls`, which therefore must own nothing.
  template <class function>
  status attempt(function&& calls) {
    if (setjmp(way_out_) != 0) {
      const bool too_large = msg_code == JERR_OUT_OF_MEMORY || msg_code == JERR_IMAGE_TOO_BIG;
      return too_large ? error::out_of_memory : error::task_failed;
    }
    calls();
    return {};
  }

private:
  [[noreturn]] static void leave(j_common_ptr codec) {
    std::longjmp(static_cast<jpeg_errors*>(codec->err)->way_out_, 1);
  }

  std::jmp_buf way_out_{};
};

/// A compressor or decompressor of libjpeg's with its error handling. It is still to be created, inside an attempt.
template <class codec_type>
struct jpeg_session {
  jpeg_session() { codec.err = &errors; }
  jpeg_session(const jpeg_session&) = delete;
  jpeg_session& operator=(const jpeg_session&) = delete;
  ~jpeg_session() { jpeg_destroy(reinterpret_cast<j_common_ptr>(&codec)); }

  jpeg_errors errors;
  codec_type codec{};
};

void limit_scans(j_common_ptr codec) {
  if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > most_scans) ERREXIT(codec, JERR_BAD_PROG_SCRIPT);
}

/// The four bytes of each pixel hold cyan, magenta, yellow and black. Files with an Adobe marker store them inverted.
void inks_to_colors(std::span<pixel32> pixels, bool inverted) {
  const auto light = [&](int ink) { return inverted ? ink : 255 - ink; };
  for (pixel32& pixel : pixels) {
    const auto [cyan, magenta, yellow, black] = pixel;
    const int paper = light(black);
    const auto channel = [&](int ink) { return static_cast<std::uint8_t>((light(ink) * paper + 127) / 255); };
    pixel = {.blue = channel(yellow), .green = channel(magenta), .red = channel(cyan), .alpha = alpha_opaque};
  }
}

void read_rows(jpeg_decompress_struct& codec, tbasicimage& picture) {
  jpeg_start_decompress(&codec);
  while (codec.output_scanline < codec.output_height) {
    JSAMPROW row = picture.row_bytes(static_cast<int>(codec.output_scanline)).data();
    jpeg_read_scanlines(&codec, &row, 1);
  }
}

result<tbasicimage> decode_jpeg(byte_view bytes) {
  jpeg_progress_mgr progress{.progress_monitor = limit_scans};
  jpeg_session<jpeg_decompress_struct> session;
  jpeg_decompress_struct& codec = session.codec;
  const status header = session.errors.attempt([&] {
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, bytes.data(), bytes.size());
    jpeg_read_header(&codec, TRUE);
  });
  if (!header) return header.failure();

  result<tbasicimage> picture = blank_picture(codec.image_width, codec.image_height);
  if (!picture) return picture;

  const bool inks = codec.out_color_space == JCS_CMYK;
  if (!inks) codec.out_color_space = JCS_EXT_BGRA;
  codec.progress = &progress;
  if (const status rows = session.errors.attempt([&] { read_rows(codec, *picture); }); !rows) return rows.failure();
  if (inks) inks_to_colors(picture->pixels<pixel32>().all(), codec.saw_Adobe_marker != FALSE);

  picture->info().formatname = "JPG";
  return picture;
}

/// Lets libjpeg write straight into a byte string.
class jpeg_output : public jpeg_destination_mgr {
public:
  jpeg_output() : jpeg_destination_mgr{} {
    init_destination = [](j_compress_ptr codec) { of(codec).offer_room(codec); };
    empty_output_buffer = [](j_compress_ptr codec) -> boolean {
      of(codec).file_.commit(of(codec).file_.spare().size());
      of(codec).offer_room(codec);
      return TRUE;
    };
    term_destination = [](j_compress_ptr codec) {
      of(codec).file_.commit(of(codec).file_.spare().size() - codec->dest->free_in_buffer);
    };
  }

  [[nodiscard]] tstr8 take_file() { return std::move(file_); }

private:
  static jpeg_output& of(j_compress_ptr codec) { return *static_cast<jpeg_output*>(codec->dest); }

  void offer_room(j_compress_ptr codec) {
    constexpr std::int64_t least_room = 64 * 1024;
    // No exception may pass through libjpeg.
    const status grown = guard_memory([&] {
      file_.ensurecapacity(file_.length() + least_room);
      return status{};
    });
    if (!grown) ERREXIT(codec, JERR_OUT_OF_MEMORY);
    next_output_byte = file_.spare().data();
    free_in_buffer = file_.spare().size();
  }

  tstr8 file_;
};

void write_rows(jpeg_compress_struct& codec, const raster& image, int quality) {
  codec.image_width = image.width();
  codec.image_height = image.height();
  codec.input_components = image.bits() / 8;
  codec.in_color_space = image.bits() == 8 ? JCS_GRAYSCALE : image.bits() == 24 ? JCS_EXT_BGR : JCS_EXT_BGRX;
  jpeg_set_defaults(&codec);
  jpeg_set_quality(&codec, quality, TRUE);
  jpeg_start_compress(&codec, TRUE);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = const_cast<JSAMPLE*>(image.row_bytes(y).data());  // only read
    jpeg_write_scanlines(&codec, &row, 1);
  }
  jpeg_finish_compress(&codec);
}

}  // namespace

status jpegread(raster& image, byte_view bytes) {
  return decode_into(image, [&] { return decode_jpeg(bytes); });
}

result<tstr8> jpegwrite(const raster& image, int quality) {
  if (!rasterinfo(image)) return error::task_failed;
  jpeg_output output;
  jpeg_session<jpeg_compress_struct> session;
  const status written = session.errors.attempt([&] {
    jpeg_create_compress(&session.codec);
    session.codec.dest = &output;
    write_rows(session.codec, image, quality);
  });
  if (!written) return error::out_of_memory;
  return output.take_file();
}

}  // namespace orvin
