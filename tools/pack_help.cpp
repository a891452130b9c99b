// pack_help TEXT OUTPUT
//
// Makes the block in which the program carries its help, a compressed kwd document, from the text that is described at
// the top of assets/help.txt.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "core/color.h"
#include "core/containers/tvars8.h"
#include "core/encoding/compression.h"
#include "core/text/codepage.h"
#include "duzareze/formats/chunk_file.h"

namespace orvin {
namespace {

constexpr int font_size = 10;
constexpr int dots_per_inch = 95;
constexpr int wrap_to_view = 1;

constexpr std::string_view bold_mark = "**";
constexpr std::string_view heading_tag = "[t]";
constexpr char plain_style = 0;
constexpr char bold_style = 1;

/// The source without its comments, and with each paragraph on one line.
std::string read_paragraphs(std::istream& source) {
  std::string paragraphs;
  for (std::string line; std::getline(source, line);) {
    // A comment line vanishes before the test for a continuation, so an indented line after it
    // joins the paragraph above the comment.
    if (line.starts_with('#')) continue;
    // Overwriting the last line break with a blank joins an indented line on: "ab" and "  cd"
    // become "ab cd". An indented first line has nothing to join and keeps its blanks.
    if (line.starts_with(' ') && !paragraphs.empty()) {
      paragraphs.back() = ' ';
      line.erase(0, line.find_first_not_of(' '));
    }
    paragraphs += line + '\n';
  }
  return paragraphs;
}

/// Characters, and a kwd style byte for each.
struct flagged_text {
  std::string text;
  std::string styles;

  void append(std::string_view characters, bool bold) {
    text += characters;
    styles.append(characters.size(), bold ? bold_style : plain_style);
  }
};

flagged_text apply_marks(std::string_view rest) {
  flagged_text result;
  bool bold = false;
  while (!rest.empty()) {
    if (rest.starts_with(bold_mark)) {
      bold = !bold;
      rest.remove_prefix(bold_mark.size());
      continue;
    }
    const bool line_end = rest.starts_with('\n');
    // Bold ends with the line, even without a closing mark. A heading tag turns it on until the
    // next bold mark or the line end, and the tag itself stays in the text. For "a**b**" and a
    // line end, the styles are 0, 1, 0, 0.
    bold = !line_end && (bold || rest.starts_with(heading_tag));
    result.append(line_end ? "\r\n" : rest.substr(0, 1), bold);
    rest.remove_prefix(1);
  }
  return result;
}

tstr8 kwd_document(const flagged_text& content) {
  tvars8 info;
  info.setbool("landscape", false);
  info.setint("wrapstyle", wrap_to_view);
  info.settext("fontname", "$fontname");
  info.setint("fontsize", font_size);
  info.setint("fontcolor", black_color);
  info.setint("bgcolor", white_color);
  info.setint("dpi", dots_per_inch);

  tstr8 document;
  chunkwrite(document, "KWD1");
  chunkwrite(document, "info", info.exporttext());
  chunkwrite(document, "font");
  chunkwritetext(document, "text", content.text);
  chunkwritetext(document, "styl", content.styles);
  return document;
}

bool pack(const char* source_name, const char* output_name) {
  std::ifstream source(source_name);
  if (!source) return false;
  // Conversion comes before marking because each byte of the converted text gets a style byte; a
  // later change of length would shift the styles. The output is opened only after compression has
  // succeeded, so an earlier failure leaves an existing file as it was.
  const result<tstr8> packed = compressbuffer(kwd_document(apply_marks(from_utf8(read_paragraphs(source)))));
  if (!packed) return false;
  std::ofstream output(output_name, std::ios::binary);
  // Flushing first lets a write error that the buffer still holds back count in the result.
  return (output << packed->text_view()).flush().good();
}

}  // namespace
}  // namespace orvin

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pack_help TEXT OUTPUT\n";
    return EXIT_FAILURE;
  }
  if (orvin::pack(argv[1], argv[2])) return EXIT_SUCCESS;
  std::cerr << "pack_help: cannot make " << argv[2] << " from " << argv[1] << '\n';
  return EXIT_FAILURE;
}
