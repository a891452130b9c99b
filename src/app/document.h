// The picture being converted, its PNG, and the files that they belong to. It needs no window.
#pragma once

#include <string>
#include <string_view>

#include "app/render.h"

namespace orvin {

[[nodiscard]] bool ispngname(std::string_view name);

class document {
public:
  /// Holds the sample picture, not yet converted.
  document();

  /// Changes nothing when the file cannot be read. One that is read but is no picture leaves a source of 1 x 1.
  status open(std::string_view name);
  /// Takes the clipboard's picture, and keeps the file name.
  status paste();

  /// Makes the PNG anew. There is no output meanwhile, nor after a failure.
  status convert(const render_settings& settings, const renderprogress& progress = {});
  /// Whether `convert` has run since the source was last replaced, whatever came of it.
  [[nodiscard]] bool converted() const { return converted_; }

  /// Writes the PNG over the file that it came from; does nothing unless `cansave`.
  status save() const;
  /// Each writes the PNG and, once that has worked, takes the name: as `filename`, or as `copyname`.
  status saveas(std::string_view name);
  status savecopy(std::string_view name);
  /// Puts the output on the clipboard.
  status copy() const;

  /// Whether there is nothing to show or save. A single pixel counts as nothing.
  [[nodiscard]] bool outputempty() const;
  /// Whether `filename` is a PNG that may be replaced without a question.
  [[nodiscard]] bool cansave() const;

  [[nodiscard]] extent sourcesize() const { return source_.size(); }
  [[nodiscard]] const raster& output() const { return rendered_.output; }
  [[nodiscard]] const tstr8& pngbytes() const { return rendered_.pngbytes; }
  [[nodiscard]] int colorcount() const { return colorcount_; }

  /// Both are the file system's bytes, not display text.
  [[nodiscard]] const std::string& filename() const { return filename_; }
  [[nodiscard]] const std::string& copyname() const { return copyname_; }

private:
  /// Forgets the PNG together with its figures, so that none of them is shown beside another picture.
  void dropoutput();

  tbasicimage source_ = imagenew32(1, 1);
  rendered_png rendered_;
  int colorcount_ = 0;
  bool converted_ = false;

  std::string filename_;
  std::string copyname_;
  bool loadedfromfile_ = false;
};

}  // namespace orvin
