/*
 * Carries a picture from a file or the clipboard through conversion to a saved or copied PNG.
 * Opening and pasting replace the source and clear `converted_`, and `convert` then fills the
 * output that saving and copying use. `loadedfromfile_` records whether the file name may be
 * written over without asking.
 */
#include "app/document.h"

#include "app/content.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "imaging/alpha.h"
#include "imaging/codecs/image_io.h"
#include "imaging/host/clipboard.h"
#include "imaging/measure.h"

namespace orvin {

bool ispngname(std::string_view name) {
  return pathextlower(name) == "png";
}

document::document() : filename_(sample_rose_name) {
  if (imageread(source_, sample_rose())) imagesetalpha(source_, alpha_opaque);
}

status document::open(std::string_view name) {
  // Read before anything is dropped, so an unreadable file leaves the document untouched.
  const result<tstr8> bytes = read_picture_file(name);
  if (!bytes) return bytes.outcome();

  // The old pictures go first, so that they are not in memory beside the new one.
  dropoutput();
  source_ = imagenew32(1, 1);
  converted_ = false;

  const status decoded = imageread(source_, *bytes);
  // The name is taken even when decoding fails, but `loadedfromfile_` is then false, so `save`
  // will not write over that file.
  filename_ = name;
  loadedfromfile_ = decoded.ok();
  return decoded;
}

status document::paste() {
  if (!clippasteimage(source_)) return error::task_failed;
  converted_ = false;
  return {};
}

status document::convert(const render_settings& settings, const renderprogress& progress) {
  dropoutput();
  // Set before the rendering, so a failed conversion also counts as done until the source is
  // replaced.
  converted_ = true;

  return guard_memory([&]() -> status {
    result<rendered_png> rendered = renderpng(source_, settings, progress);
    if (!rendered) return rendered.outcome();
    // Counted before the move below, which empties `rendered`.
    colorcount_ = countcolors(rendered->output);
    rendered_ = *std::move(rendered);
    return {};
  });
}

status document::save() const {
  return cansave() ? writefile(filename_, pngbytes()) : status();
}

// The new name is taken only after the write, and from then on `save` may replace that file if it
// is a PNG.
status document::saveas(std::string_view name) {
  if (const status written = writefile(name, pngbytes()); !written) return written;
  filename_ = name;
  loadedfromfile_ = true;
  return {};
}

status document::savecopy(std::string_view name) {
  if (const status written = writefile(name, pngbytes()); !written) return written;
  copyname_ = name;
  return {};
}

status document::copy() const {
  return clipcopyimage(output()) ? status() : error::task_failed;
}

void document::dropoutput() {
  rendered_ = {};
  colorcount_ = 0;
}

bool document::outputempty() const {
  // A source of 1 x 1 is the placeholder for no picture.
  return output().size() == extent{1, 1} || pngbytes().isempty();
}

bool document::cansave() const {
  return loadedfromfile_ && !outputempty() && ispngname(filename_);
}

}  // namespace orvin
