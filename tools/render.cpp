// orvin-render: does for one picture what the program does, without a window. For tests and benchmarks.
#include "app/render.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/preferences.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "imaging/codecs/image_io.h"
#include "imaging/measure.h"

namespace orvin {
namespace {

constexpr std::string_view usage =
    "Usage: orvin-render IN OUT [quality=5] [trans=0] [feather=3] [opacity=255] [options=0]";

std::optional<int> whole_number(std::string_view text) {
  int value = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end has to be compared as well:
  // "12x" gives nothing rather than 12. Empty text, a leading plus sign or blank, and a number too
  // large for an int give nothing too.
  if (parsed.ec != std::errc{} || parsed.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

/// Values are clamped, as the program's controls clamp them. Nothing for an argument that is not KEY=NUMBER.
std::optional<render_settings> parse_settings(std::span<char*> arguments) {
  render_settings settings;
  for (const std::string_view argument : arguments) {
    const std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = argument.substr(0, equals);
    const std::optional<int> value = whole_number(argument.substr(equals + 1));
    if (!value) return std::nullopt;
    // The options are not looked up in conversion_numbers and have no upper limit here:
    // "options=-4" counts as 0, and larger values pass unchanged. If the key is repeated, the last
    // one holds.
    if (key == conversion_options_key) {
      settings.options = std::max(*value, 0);
      continue;
    }
    const auto* known = std::ranges::find(conversion_numbers, key, &conversion_number::key);
    if (known == conversion_numbers.end()) return std::nullopt;
    known->set(settings, std::clamp(*value, 0, known->largest));
  }
  return settings;
}

status convert(const std::string& input, const std::string& output, const render_settings& settings) {
  tbasicimage source = imagenew32(1, 1);
  if (const status read = imagereadfile(source, input); !read) return read;

  const result<rendered_png> rendered = renderpng(source, settings);
  if (!rendered) return rendered.outcome();
  const int colors = countcolors(rendered->output);
  // Writing waits until reading and rendering have succeeded, so a failure in either leaves an
  // existing output file alone.
  if (const status written = writefile(output, rendered->pngbytes); !written) return written;

  std::printf("%d x %d, %d bytes, %d colors\n", source.width(), source.height(), rendered->pngbytes.length(), colors);
  return {};
}

int fail(std::string_view text) {
  // The copy supplies the closing zero that %s needs and that a string_view need not have.
  std::fprintf(stderr, "%s\n", std::string(text).c_str());
  return EXIT_FAILURE;
}

int run(std::span<char*> arguments) {
  // Argument 0 is the program's name and 1 and 2 are the files, so settings start at 3. With just
  // the two files the subspan is empty and the defaults of render_settings hold.
  constexpr std::size_t first_setting = 3;
  if (arguments.size() < first_setting) return fail(usage);
  const std::optional<render_settings> settings = parse_settings(arguments.subspan(first_setting));
  if (!settings) return fail(usage);

  const status outcome =
      guard_memory([&] { return convert(absolute_path(arguments[1]), absolute_path(arguments[2]), *settings); });
  return outcome ? EXIT_SUCCESS : fail(outcome.text());
}

}  // namespace
}  // namespace orvin

int main(int argc, char** argv) {
  return orvin::run({argv, static_cast<std::size_t>(argc)});
}
