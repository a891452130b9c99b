#include "core/files/sniffer.h"

#include <algorithm>

#include "core/encoding/base64.h"

namespace orvin {
namespace {

using namespace std::string_view_literals;
using enum file_format;

constexpr std::string_view base64_prefix = "B64:";
constexpr std::size_t riff_form_offset = 8;
constexpr std::size_t icon_count_offset = 4;

struct signature {
  file_format format;
  std::string_view leading;
  letter_case rule = letter_case::exact;
  std::string_view riff_form = {};
};

constexpr letter_case any_case = letter_case::any;

/// The first that matches names the buffer.
constexpr signature signatures[] = {
    {bmp, "BM"},
    {wmf, "\xD7\xCD\xC6\x9A"},
    {emf, "\1\0\0\0"sv},
    {png, "\x89PNG\r\n\x1A\n"},
    {jpg, "JFIF", any_case},
    {jpg, "\xFF\xD8\xFF"},
    {ico, "\0\0\0\0"sv},
    {ico, "\0\0\1\0"sv},
    {ico, "\0\0\2\0"sv},
    {ani, "RIFF", any_case, "ACON"},
    {gif, "GIF", any_case},
    {ppm, "P3", any_case},
    {ppm, "P6", any_case},
    {pgm, "P2", any_case},
    {pgm, "P5", any_case},
    {pbm, "P1", any_case},
    {pbm, "P4", any_case},
    {xbm, "#DEFINE", any_case},
    {tea, "TEA1#", any_case},
    {tea, "TEA2#", any_case},
    {mid, "MTHD", any_case},
    {mid, "RIFF", any_case, "RMID"},
    {wav, "RIFF", any_case, "WAVE"},
    {mp3, "ID3\3"},
    {mp3, "ID3\2"},
    {mp3, "\xFF\xFB\xE2\x44"},
    {mp3, "\xFF\xFB\xB2\x04"},
    {mp3, "\xFF\xFB\x90\x44"},
    {wma, "\x30\x26\xB2\x75"},
    {b64, base64_prefix, any_case},
    {zip, "\x78\xDA"},
    {zip, "\x78\x01"},
    {zip, "\x78\x5E"},
    {zip, "\x78\x9C"},
    {exe, "MZP", any_case},
    {dll, "MZ\x90"},
    {lnk, "\x4C\0\0"sv},
    {kwp, "KWP1", any_case},
    {kwd, "KWD1", any_case},
    {rtf, "{\\RTF1\\", any_case},
};

struct named_format {
  file_format format;
  std::string_view name;
};

constexpr named_format format_names[] = {
    {bmp, "BMP"}, {wmf, "WMF"}, {emf, "EMF"}, {png, "PNG"}, {jpg, "JPG"}, {ico, "ICO"}, {ani, "ANI"},
    {gif, "GIF"}, {ppm, "PPM"}, {pgm, "PGM"}, {pbm, "PBM"}, {xbm, "XBM"}, {tea, "TEA"}, {mid, "MID"},
    {wav, "WAV"}, {mp3, "MP3"}, {wma, "WMA"}, {b64, "B64"}, {zip, "ZIP"}, {exe, "EXE"}, {dll, "DLL"},
    {lnk, "LNK"}, {kwp, "KWP"}, {kwd, "KWD"}, {rtf, "RTF"},
};

constexpr file_format readable_pictures[] = {bmp, jpg, png, tea, gif, ico, ani};

bool matches(byte_view bytes, const signature& test) {
  if (!matchbytes(bytes, 0, test.leading, test.rule)) return false;
  // An icon's signature is little more than zeros, so it must not go on to announce zero images.
  if (test.format == ico) return !matchbytes(bytes, icon_count_offset, "\0\0"sv, letter_case::exact);
  return test.riff_form.empty() || matchbytes(bytes, riff_form_offset, test.riff_form, test.rule);
}

}  // namespace

std::string_view format_name(file_format format) {
  const auto* found = std::ranges::find(format_names, format, &named_format::format);
  return found != std::end(format_names) ? found->name : std::string_view{};
}

file_format sniffformat(byte_view bytes) {
  for (const signature& test : signatures) {
    if (matches(bytes, test)) return test.format;
  }
  return unknown;
}

std::optional<sniffed_picture> sniffpicture(byte_view bytes) {
  sniffed_picture picture{.format = sniffformat(bytes)};
  if (picture.format == b64) {
    picture.decoded = base64decode(bytes.subspan(base64_prefix.size()));
    picture.format = sniffformat(*picture.decoded);
  }
  if (std::ranges::find(readable_pictures, picture.format) == std::end(readable_pictures)) return std::nullopt;
  return picture;
}

}  // namespace orvin
