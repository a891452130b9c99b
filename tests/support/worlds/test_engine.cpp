/*
 * Drives a word-processing core through named directives, with text going in and text coming out,
 * and makes pictures and prose to feed to it. The constructor initialises the core, turns undo on
 * and then hands over the document; later calls all work on that one core and see what earlier
 * ones left.
 */
#include "support/worlds/test_engine.h"

#include <random>

#include "imaging/codecs/image_io.h"
#include "imaging/fill.h"

namespace orvin {

test_engine::test_engine(std::string_view document) {
  duzarezerun(core_, "init");
  duzarezerun(core_, "undoon");
  duzarezerun(core_, "ioset", document);
}

std::string test_engine::ask(std::string_view directive, std::string_view argument) {
  const directive_reply reply = duzarezeexecutenamed(core_, directive, bytes_of(argument));
  return reply.ok() ? reply.text : "!" + std::string(reply.error);
}

std::string test_engine::saved(std::string_view request, std::string_view directive) {
  // Reads the reply's output where ask reads its text, and does not pass on an error.
  return duzarezeexecutenamed(core_, directive, bytes_of(request)).output.gettext();
}

std::string test_engine::text() const {
  const std::string_view characters = core_.document.content.characters();
  // The last character is taken to be the final line end, so "ab\n" gives "ab".
  return std::string(characters.substr(0, characters.size() - 1));
}

void test_engine::select(int caret, int anchor) {
  ask("cursorpos", caret);
  ask("cursorpos2", anchor);
}

void test_engine::press(std::initializer_list<key_code> keys) {
  for (const key_code key : keys) duzarezekey(core_, key);
  tick();
}

tbasicimage test_engine::painted(int bits) {
  tbasicimage image(bits, core_.view.viewwidth, core_.view.viewheight);
  imagefill(image, white_color);
  duzarezepaint(core_, image, {.view = imagerect(image), .clip = imagerect(image)});
  return image;
}

std::string plain_png(extent size, colorvalue color) {
  tbasicimage image = imagenew24(size.width, size.height);
  imagefill(image, color);
  return imagewrite(image, "png")->gettext();
}

std::string random_prose(int length, unsigned seed) {
  // The standard fixes the raw output of mt19937, so plain remainders give the same text with any
  // library, which the standard distributions do not promise.
  std::mt19937 random(seed);
  std::string text(length, ' ');
  for (char& character : text) {
    // About one character in six stays a space. The next line then turns about one in 300 into a
    // line end, whether it was a letter or a space.
    if (random() % 6 != 0) character = static_cast<char>('a' + random() % 26);
    if (random() % 300 == 0) character = '\n';
  }
  return text;
}

}  // namespace orvin
