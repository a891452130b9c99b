// draw_artwork OUTPUT.cpp SOURCE...
//
// Draws the icons, cursors and pictures of the sources, and writes the functions of "look/artwork.h" that hand out
// their bytes.

#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "drawing.h"
#include "formats.h"
#include "source_text.h"

namespace orvin::artwork {
namespace {

/// A kind of stored picture, and the function that finds one.
struct collection {
  bytes (*encode)(const picture&);
  std::string signature;
  std::string before_name;  ///< With `after_name`, the condition under which a picture is the one asked for.
  std::string after_name;
  // Grows by one `if` block for each picture added, and becomes the inside of the generated
  // function.
  std::string body = {};
};

// The array is static, so the bytes outlive the call that hands them out. The comma after the last
// number is allowed in C++.
std::string returning(const bytes& data) {
  std::string code = "    static constexpr std::uint8_t bytes[] = {";
  for (const int byte : data) code += std::to_string(byte) + ",";
  return code + "};\n    return bytes;\n";
}

class gallery {
public:
  // Blocks take effect in the order they are read, across all sources. A picture is drawn at once,
  // so it sees only the colours and pieces defined above it.
  void add(block& source) {
    statement& head = source.head;
    const std::string keyword = head.word();
    if (keyword == "color") {
      known_.define_color(head);
    } else if (keyword == "piece") {
      // The body is stored without being interpreted; its colours and pieces are looked up when a
      // picture uses it.
      if (!known_.pieces.emplace(head.word(), source.body).second) throw head.problem("this piece exists already");
    } else if (const auto kind = collections_.find(keyword); kind != collections_.end()) {
      add_picture(kind->second, source);
    } else {
      throw head.problem("unknown keyword: " + keyword);
    }
    head.expect_end();
  }

  [[nodiscard]] std::string code() const {
    std::string text = "#include \"look/artwork.h\"\n";
    for (const auto& [keyword, kind] : collections_) {
      // An id or name that matches no picture falls through to the empty result.
      text += "\norvin::byte_view orvin::" + kind.signature + " {\n" + kind.body + "  return {};\n}\n";
    }
    return text;
  }

private:
  void add_picture(collection& kind, block& source) const {
    const std::string name = source.head.word();
    const place size = source.head.pair();
    // Tested before the cast, which drops fractions: 0.5 is refused here, while 32.9 becomes 32.
    if (size.x < 1 || size.y < 1) throw source.head.problem("a picture needs a size");
    const picture drawn = draw(known_, static_cast<int>(size.x), static_cast<int>(size.y), source.body);
    // The encoders know nothing of the source, so their errors get the file and line added here.
    // Errors from `draw` carry them already and stay outside.
    try {
      kind.body += "  if (" + kind.before_name + name + kind.after_name + ") {\n";
      kind.body += returning(kind.encode(drawn)) + "  }\n";
    } catch (const std::runtime_error& unfit) {
      throw source.head.problem(unfit.what());
    }
  }

  definitions known_;
  // Keyed by the keyword that starts a block. For a cursor named black, the two name parts give
  // the condition name == "black".
  std::map<std::string, collection> collections_ = {
      {"icon", {tea_file, "stored_icon(icon_id id)", "id == icon_id::", ""}},
      {"picture", {tea_file, "stored_picture(picture_id id)", "id == picture_id::", ""}},
      {"cursor", {cursor_file, "stored_cursor(std::string_view name)", "name == \"", "\""}}};
};

void draw_artwork(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) throw std::runtime_error("usage: draw_artwork OUTPUT.cpp SOURCE...");
  gallery pictures;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    for (block& source : read_blocks(arguments[i])) pictures.add(source);
  }
  // Opened only after all sources are drawn, so an error in one of them leaves an earlier output
  // as it was.
  std::ofstream output(arguments.front());
  // The flush makes a failed write show in the stream's state before it is tested.
  if (!(output << pictures.code() << std::flush)) throw std::runtime_error(arguments.front() + ": cannot be written");
}

}  // namespace
}  // namespace orvin::artwork

int main(int argc, char** argv) {
  try {
    orvin::artwork::draw_artwork({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& failure) {
    // The status of 1 tells the calling build that the output is not to be used.
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
