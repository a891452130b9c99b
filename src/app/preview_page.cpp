/*
 * Shows the PNG in the desktop's browser through a small page in the temporary folder. The names
 * of the page and the picture are worked out anew on each call, so `removepreview` finds what
 * `writepreview` left without any stored state.
 */
#include "app/preview_page.h"

#include <array>

#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/system/folders.h"
#include "core/system/program.h"
#include "core/system/shell.h"
#include "core/text/text.h"
#include "platform/desktop/uri.h"

namespace orvin {
namespace {

std::string page_showing(std::string_view picture_name) {
  const std::string generator = R"(<meta name="generator" content=")" + std::string(programtitle) + R"(">)";
  // As a relative address, percent-encoded, the name cannot end the attribute or be read as markup.
  const std::string picture =
      R"(<div style="display:block;"><image src=")" + platform::percent_encoded(picture_name) + R"("></div>)";
  // The list holds views, so `generator` and `picture` are named strings that live until the lines
  // are joined.
  return join_lines(std::to_array<std::string_view>({
      "<!DOCTYPE html>",
      R"(<html lang="en" xml:lang="en" xmlns="http://www.w3.org/1999/xhtml">)",
      "<head>",
      generator,
      "</head>",
      "<body>",
      R"(<div style="display:block;font-size:2em;background-color:white;opacity:0.5;">Preview of PNG image</div>)",
      picture,
      "</body>",
      "</html>",
  }));
}

std::string page_file() {
  return tempname("html");
}

std::string picture_file() {
  return tempname("png");
}

}  // namespace

std::string tempname(std::string_view extension) {
  // An empty extension also leaves out the dot, giving the bare program name.
  return (tempfolder() + programname() + textif(".", !extension.empty())).append(extension);
}

status writepreview(byte_view png) {
  const std::string page = page_file();
  const std::string picture = picture_file();
  // The page refers to the picture by file name alone, which works because both lie in the same
  // folder.
  if (const status written = writetextfile(page, page_showing(pathfilename(picture))); !written) return written;
  if (const status written = writefile(picture, png); !written) return written;
  // Opened last, when both files are complete; a failed write returns earlier and opens nothing.
  shellopen(page);
  return {};
}

void removepreview() {
  removefile(page_file());
  removefile(picture_file());
}

}  // namespace orvin
