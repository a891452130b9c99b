/*
 * Checks the document formats in both directions: plain text, the chunked formats that begin with
 * KWD1 and KWP1, and RTF, which is only read here. Helpers build the expected bytes chunk by
 * chunk, so that written documents can be compared exactly and damaged ones made by cutting or
 * replacing bytes. The fixture's tests go through an engine's directives, while the rtf_reader
 * tests call the reader directly and look at the stored document. The last two of those run over
 * sample documents and are skipped without the corpus.
 */
#include <filesystem>
#include <regex>

#include "core/encoding/base64.h"
#include "core/text/codepage.h"
#include "core/text/text.h"
#include "duzareze/formats/rtf.h"
#include "support/samples/corpus.h"
#include "support/worlds/test_engine.h"
#include "support/worlds/test_look.h"

namespace orvin {
namespace {

using namespace std::string_literals;

std::string number(int value) {
  tstr8 bytes;
  bytes.addint32(value);
  return bytes.gettext();
}

// A chunk is its tag, the length of its data as a 32-bit number, then the data. Without data a
// length of 0 is still written.
std::string chunk(const std::string& tag, const std::string& data = {}) {
  return tag + number(static_cast<int>(data.size())) + data;
}

std::string kwd(const std::string& info, const std::string& text, const std::string& flags) {
  return chunk("KWD1") + chunk("info", info) + chunk("font") + chunk("text", text) + chunk("styl", flags);
}

class formats : public testing::Test {
protected:
  /// A red, bold, centred "a" in 20 points, then a picture.
  std::string rich_kwp(std::string_view directive = "ioget") {
    test_engine writer;
    // The typing style has to be set before "ins", which gives it to the new character.
    writer.core().typing = {.name = "Courier New", .size = 20, .flags = {.bold = true}, .color = 255};
    writer.ask("ins", "a");
    writer.ask("insimg", plain_png({6, 4}, 255));
    writer.ask("align", "c");
    return writer.saved("kwp all", directive);
  }

  test_look look;
  test_engine engine{"ab\r\nc\n\n"};
};

TEST_F(formats, writes_ranges_as_text) {
  engine.select(4, 2);
  // The six items are a, b, a line end, c and two line ends. Selecting between 4 and 2 covers
  // items 2 and 3, hence "b\n". A start of -3 counts as 1, and "all2" leaves off the closing line
  // ends.
  const std::pair<const char*, const char*> requests[] = {{"txt", "ab\nc\n\n"},  {"txtwin# all", "ab\r\nc\r\n\r\n"},
                                                          {"txt all2", "ab\nc"}, {"txt sel", "b\n"},
                                                          {"txt 4", "c\n\n"},    {"txt -3 2", "ab"},
                                                          {"txt 4 1", "c"}};
  for (const auto& [request, text] : requests) EXPECT_EQ(engine.saved(request), text) << request;
  EXPECT_EQ(test_engine().saved("txt all2"), "\n");
}

TEST_F(formats, writes_kwd_byte_for_byte) {
  engine.select(2, 3);
  engine.core().typing = {.flags = {.italic = true}, .color = 7, .bkcolor = 9};
  engine.ask("cwritesel", "color+bk+style");
  // Only "b" was selected, so its flag byte is 0x32: 0x02 for italic, 0x10 for a background and
  // 0x20 for the second font colour, which is written as fontcolor2. The background value 9 itself
  // is not stored. The s suffix keeps the leading zero byte.
  EXPECT_EQ(engine.saved("kwd 1 2"),
            kwd("landscape: 0\r\nsystemscheme: 0\r\nwrapstyle: 1\r\nfontname: $fontname\r\nfontsize: 12\r\n"
                "fontcolor: 0\r\nfontcolor2: 7\r\nfontstyle: 0\r\nbgcolor: 16777215\r\n",
                "ab", "\0\x32"s));
}

TEST_F(formats, reads_the_flags_and_colours_of_kwd) {
  // The \r is dropped from the text but uses up a flag byte: a has 0x0F, the \r 0x01, b 0x10, c
  // 0x20, d 0x30, and e, left without one, is plain. 0x10 swaps the page colour 3 and the font
  // colour 1, 0x20 takes fontcolor2, and 0x30 does both, giving 3 on 2.
  std::string document =
      kwd("fontsize: 999\r\nfontcolor: 1\r\nfontcolor2: 2\r\nbgcolor: 3\r\n", "a\rbcde", "\x0F\x01\x10\x20\x30");
  // Tags are matched without regard to case.
  document.replace(document.find("text"), 4, "TEXT");
  ASSERT_EQ(engine.ask("ioset", document), "1");
  EXPECT_EQ(engine.text(), "abcde");
  EXPECT_EQ(engine.ask("pagecolor"), "3");
  EXPECT_EQ(engine.style(1), (character_style{.size = 300, .flags = {true, true, true, true}, .color = 1}));
  const std::pair<colorvalue, colorvalue> colors[] = {{3, 1}, {2, nocolor}, {3, 2}, {1, nocolor}};
  for (int position = 2; position <= 5; ++position) {
    EXPECT_EQ(std::pair(engine.style(position).color, engine.style(position).bkcolor), colors[position - 2]);
  }
}

TEST_F(formats, writes_kwp_byte_for_byte) {
  engine.ask("ioset", "a");
  engine.ask("insimg", "picture");
  const std::string none = number(nocolor);
  // The data chunk has three bytes for each item, the character first, and a picture has character
  // 0. The picture went in at the caret, in front of "a". Its bytes are written back unchanged
  // although they are no image.
  EXPECT_EQ(engine.saved("kwp 1 2"),
            chunk("KWP1") + chunk("info", "landscape: 0\r\nsystemscheme: 0\r\nwrapstyle: 1\r\nbgcolor: 16777215\r\n") +
                chunk("data", "\0\0\0a\0\0"s) + chunk("list") + chunk("begi", "i0") + chunk("_imd", "picture") +
                chunk("end!") + chunk("begi", "t0") + chunk("_tid", number(0)) + chunk("_brc", none) +
                chunk("_bkc", none) + chunk("_fcl", number(0)) + chunk("_fsz", number(12)) + chunk("_fsy", number(0)) +
                chunk("_fs2", number(0)) + chunk("_fnm", "$fontname") + chunk("end!") + chunk("lise"));
}

TEST_F(formats, reads_as_much_of_kwp_as_the_level_allows) {
  const std::string document = rich_kwp();
  engine.ask("ioset", "kwp#" + base64encode(bytes_of(document), 40).gettext());
  EXPECT_EQ(engine.style(1),
            (character_style{.name = "Courier New", .size = 20, .flags = {.bold = true}, .color = 255}));
  EXPECT_EQ(duzarezeitem(engine.core().document, 2).width, 6);
  EXPECT_EQ(engine.ask("findalign", 1), "1");

  // The level takes effect while reading, so the document is loaded again. The picture, size and
  // colour are now lost; the font name and bold stay.
  engine.core().options.formatlevel = format_level::styles;
  engine.ask("ioset", document);
  EXPECT_EQ(engine.text(), "a");
  EXPECT_EQ(engine.style(1), (character_style{.name = "Courier New", .flags = {.bold = true}}));
}

TEST_F(formats, a_plain_engine_stays_plain) {
  engine.core().options.formatlevel = format_level::plain;
  for (const std::string& document : {rich_kwp(), kwd("fontsize: 40\r\n", "a", "\x11"), R"({\rtf1\pard\b\fs60 a})"s}) {
    engine.ask("clear");
    engine.ask("ioins", document);
    EXPECT_THAT(engine.text(), testing::AnyOf("a", "a\n"));
    EXPECT_EQ(engine.style(1), character_style{});
    EXPECT_EQ(duzarezeformatneed(engine.core().document), format_level::plain);
  }
}

TEST_F(formats, a_document_that_does_not_read_leaves_the_old_one) {
  const std::string whole = kwd("", "text", "abcd");
  const std::string head = chunk("KWP1") + chunk("info") + chunk("data") + chunk("list");
  // In turn: a last chunk one byte short, a negative length, two text forms with no usable
  // document after the prefix, no text chunk, a list entry of negative length, and a picture whose
  // single byte is not there.
  for (const std::string& document :
       {whole.substr(0, whole.size() - 1), "KWD1" + number(-8), "KWD#"s, "rtf#AAAA"s, chunk("KWD1") + chunk("font"),
        head + "begi" + number(-1), head + "_imd" + number(1)}) {
    EXPECT_EQ(engine.ask("ioset", document), "!Unknown format");
    EXPECT_EQ(engine.text(), "ab\nc\n");
  }
}

TEST_F(formats, a_stored_font_is_used_only_when_it_is_sound) {
  // Overwrites bytes counted from the last MF#, loads the result and gives the height of the
  // character. The document keeps its size, so the chunk lengths stay right.
  const auto height_with = [&](std::size_t offset, const std::string& bytes) {
    std::string document = rich_kwp("ioget2");
    document.replace(document.rfind("MF#") + offset, bytes.size(), bytes);
    engine.ask("ioset", document);
    return duzarezeitem(engine.core().document, 1).height;
  };
  // Writing M over M changes nothing, which gives the height to compare with.
  const int packed = height_with(0, "M");
  // The bytes 50 00 are read low byte first, as 80. Neither FF FF in that place nor a good 80 with
  // FF FF FF 7F after it may be used, so both give the undamaged height.
  EXPECT_EQ(height_with(4, "\x50\0"s), 80);
  EXPECT_EQ(height_with(4, "\xFF\xFF"), packed);
  EXPECT_EQ(height_with(4, "\x50\0\1\0\1\0\xFF\xFF\xFF\x7F"s), packed);
}

TEST_F(formats, fonts_and_pictures_are_made_on_first_use) {
  engine.ask("ioset", rich_kwp());
  // Counted after loading but before the first question about an item, because that question makes
  // the font.
  const int images = live_count(object_kind::image);
  const int byte_strings = live_count(object_kind::str8);
  EXPECT_GT(duzarezeitem(engine.core().document, 1).height, 0);
  EXPECT_EQ(live_count(object_kind::str8), byte_strings + 1);
  EXPECT_EQ(duzarezeitem(engine.core().document, 2).height, 4);
  EXPECT_EQ(live_count(object_kind::image), images + 1);
}

// Only for bodies that can be read, as the result is dereferenced at once. The body may close the
// main group or leave it open.
stored_document rtf(const std::string& body) {
  return *duzarezertfread(bytes_of("{\\rtf1\\ansi" + body));
}

TEST(rtf_reader, reads_the_text_of_the_main_group) {
  // Text before the first \pard, line ends before the first character and whatever follows the
  // closing brace are dropped. One blank after a control word belongs to the word, a second is
  // text. \'0d gives nothing, and \'zz, not being hex, leaves "zz". In a skipped inner group \}
  // does not end the group, and \pardeftab and \parx are neither \pard nor \par.
  const std::pair<std::string, const char*> cases[] = {
      {R"( early\par\pard\par Hello\par}late)", "Hello\n"},
      {R"(\pard a\~\{\}\\\'e9\'0d\'zz\-b)", "a\xA0{}\\\xE9zzb"},
      {"\\pard\\b  a\\b0,b\\li-20-c\\x\r\nd", " a,b-cd"},
      {R"(\pard a{\b b\par\'e9\{\~}{\*\x \} c}d\pardeftab\parx)", "ad"},
      {R"(\pard a)" + std::string(5000, '{') + "x" + std::string(5000, '}') + "b", "ab"},
  };
  for (const auto& [body, text] : cases) EXPECT_EQ(rtf(body).content.characters(), text) << body.substr(0, 60);
}

TEST(rtf_reader, follows_the_formatting) {
  const std::string colors = R"({\colortbl;\red255\green0\blue0;\red0\green999\blue0;})";
  const std::pair<const char*, character_style> cases[] = {
      {R"(\b\i1\ul\strike)", {.size = 10, .flags = {true, true, true, true}}},
      {R"(\b\i\ul\strike\b0\i0\ul0\strike0)", {.size = 10}},
      {R"(\ul\ulnone\bullet\intbl\ulc1{\b\fs40}\f3)", {.size = 10}},
      {R"(\i{\rtf1\b\i0\fs40})", {.size = 10, .flags = {.italic = true}}},
      {R"(\fs25\cf1)", {.size = 12, .color = rgbcolor(255, 0, 0)}},
      {R"(\fs27\cf5)", {.size = 14, .color = rgbcolor(0, 255, 0)}},
      {R"({\colortbl;\blue9;}\cf9\fs99999999999)", {.size = 300, .color = rgbcolor(0, 255, 0)}},
  };
  for (auto [words, style] : cases) {
    const stored_document document = rtf(colors + "\\pard" + words + " x}");
    style.name = "Arial";
    EXPECT_EQ(document.styles.at(document.content.index(1)).style, style) << words;
  }
}

TEST(rtf_reader, lets_nothing_but_text_out_of_real_documents) {
  SKIP_WITHOUT_CORPUS();
  for (const std::string& name : corpus_names("rtf", ".rtf")) {
    // These keep all their text in groups. With a character written first, every leak from one would show.
    std::string bytes = corpus_file(name).gettext();
    // The mark brings its own \pard, since characters ahead of the first one are dropped.
    bytes.insert(bytes.find("\\pard\\plain"), "\\pard >");
    const result<stored_document> document = duzarezertfread(bytes_of(bytes));
    ASSERT_TRUE(document) << name;
    EXPECT_THAT(std::string(document->content.characters()), testing::MatchesRegex(">\n+")) << name;
  }
}

/// The document with the text of its body moved into the main group. Pictures, list labels and ignorable groups stay.
std::string with_text_ungrouped(std::string document) {
  // One entry for each group opened since the first \pard\plain, true if its braces are taken out.
  // A closing brace that finds this empty belongs to an earlier group and stays.
  std::vector<bool> dissolved;
  for (std::size_t at = document.find("\\pard\\plain"); at < document.size(); ++at) {
    char& character = document[at];
    if (character == '\\') {
      // Steps over an escaped character, so that \{ and \} do not count as braces.
      ++at;
    } else if (character == '{') {
      const std::string_view group = std::string_view(document).substr(at);
      const bool inside_kept_group = !dissolved.empty() && !dissolved.back();
      const bool holds_no_text =
          group.starts_with("{\\*") || group.starts_with("{\\listtext") || group.starts_with("{\\nonshppict");
      dissolved.push_back(!inside_kept_group && !holds_no_text);
      // A raw line end is no text in RTF but does end a control word. Replacing one character by
      // one also leaves the position in the loop valid.
      if (dissolved.back()) character = '\n';
    } else if (character == '}' && !dissolved.empty()) {
      if (dissolved.back()) character = '\n';
      dissolved.pop_back();
    }
  }
  return document;
}

/// What a page shows, without its line breaks.
std::string text_of_page(const std::string& html) {
  const std::string words = std::regex_replace(html.substr(html.find("<body>")), std::regex("<[^>]*>|\n"), "");
  return from_utf8(std::regex_replace(words, std::regex("&nbsp;"), "\u00A0"));
}

TEST(rtf_reader, reads_real_documents_as_the_pages_they_were_made_from) {
  SKIP_WITHOUT_CORPUS();
  for (const std::string& name : corpus_names("rtf", ".rtf")) {
    const std::string page = "rtf/input/" + std::filesystem::path(name).stem().string() + ".html";
    const result<stored_document> document =
        duzarezertfread(bytes_of(with_text_ungrouped(corpus_file(name).gettext())));
    ASSERT_TRUE(document) << name;
    EXPECT_EQ(withoutchar(document->content.characters(), '\n'), text_of_page(corpus_file(page).gettext())) << name;
  }
}

}  // namespace
}  // namespace orvin
