#pragma once

#include <optional>
#include <string_view>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"

// Tells what a buffer holds by its leading bytes. A file's extension is never trusted for that.

namespace orvin {

enum class file_format {
  unknown,
  bmp,
  wmf,
  emf,
  png,
  jpg,
  ico,  ///< icons and cursors alike
  ani,
  gif,
  ppm,
  pgm,
  pbm,
  xbm,
  tea,
  mid,
  wav,
  mp3,
  wma,
  b64,  ///< base64 text behind the prefix "b64:"
  zip,  ///< a zlib stream, not an archive
  exe,
  dll,
  lnk,
  kwp,
  kwd,
  rtf,
};

/// The short upper-case name, such as "PNG"; empty for an unknown format.
[[nodiscard]] std::string_view format_name(file_format format);

[[nodiscard]] file_format sniffformat(byte_view bytes);

struct sniffed_picture {
  file_format format = file_format::unknown;
  std::optional<tstr8> decoded;  ///< the picture's own bytes, when it lay inside base64 text
};

/// The format of a picture that the program can read, looking inside base64 text once; nothing for anything else.
[[nodiscard]] std::optional<sniffed_picture> sniffpicture(byte_view bytes);

}  // namespace orvin
