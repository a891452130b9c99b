/*
 * Checks how a host font is packed into a byte blob and how the cache hands out numbered slots for
 * such blobs. The first tests pack a font directly and compare the blob with what the host draws
 * and measures. The later ones go through the slots and use the pack count to tell a fresh pack
 * from a reused one. That count is compared with a value read after the look is built, because the
 * cache is shared state. Font aliases and name lists are tested last.
 */
#include "look/fonts/font_cache.h"

#include <gmock/gmock.h>

#include "core/text/codepage.h"
#include "imaging/fill.h"
#include "look/pixel_map.h"
#include "platform/display/fonts.h"
#include "support/worlds/test_look.h"

namespace orvin {
namespace {

using testing::ElementsAre;

TEST(font_packer, keeps_the_pixels_that_the_host_drew) {
  test_look look;
  // Setting 3 blends with the stored grey levels unchanged, which the exact pixel comparison below
  // depends on.
  look.set("fontfeatherf", 3);
  for (const bool feather : {false, true}) {
    const tstr8 blob = *packfont({"Arial", 30, false, feather});
    EXPECT_TRUE(blob.startswithbytes(feather ? "MF#4" : "MF#3"));
    const platform::font face({.family = "Arial", .size = 30, .antialiased = feather});
    for (const unsigned char code : {'H', 'o', ' ', '\xE9'}) {
      // The blob is looked up by the single byte, 0xE9 included, while the host needs the same
      // character as UTF-8.
      const std::string text = to_utf8(std::string(1, static_cast<char>(code)));
      const extent cell{fontblobcharwidth(blob, code), fontblobheight(blob)};
      ASSERT_EQ(cell, face.measure(text));
      tbasicimage image(32, cell.width, cell.height);
      imagefill(image, white_color);
      ASSERT_TRUE(drawfontglyph(image, blob, code, {}, {.color = black_color, .clip = hugerect(), .area = hugerect()}));
      const std::vector<std::uint8_t> expected = face.draw(text, {}, cell);
      for (std::size_t i = 0; i < expected.size(); ++i) {
        // Feathered glyphs keep 16 levels, 17 apart, so a host brightness of 200 comes back as
        // 187. Plain 0 and 255 pass unchanged.
        ASSERT_EQ(image.pixels<pixel32>().all()[i].green, expected[i] / 17 * 17) << text << " at " << i;
      }
    }
  }
}

TEST(font_packer, puts_the_baseline_under_the_capitals) {
  const test_host host;
  // A negative size asks for the cell height in pixels, so -20 gives 20 rows.
  const tstr8 blob = *packfont({"Arial", -20});
  EXPECT_EQ(fontblobheight(blob), 20);
  tbasicimage image(32, 100, 20);
  drawfonttext(image, blob, "ABCD", {}, {.color = white_color, .clip = hugerect(), .area = hugerect()});
  // The baseline counts rows from the top: capitals have ink in the row just above it and none in
  // the row at that index.
  EXPECT_THAT(map_of(image)[fontblobbaseline(blob) - 1], testing::HasSubstr("#"));
  EXPECT_EQ(map_of(image)[fontblobbaseline(blob)], std::string(100, '.'));
}

TEST(font_packer, raises_tiny_sizes_and_refuses_enormous_ones) {
  test_look look;
  EXPECT_EQ(*packfont({"Arial", 0}), *packfont({"Arial", 5}));
  EXPECT_EQ(packfont({"Arial", max_int}).text(), "Task failed");
  // A failed make still names a slot, and that slot holds an empty blob, so callers have to look
  // at ok.
  const font_answer failed = fontdirective("make", {.font = {"Arial", min_int}});
  EXPECT_FALSE(failed.ok);
  EXPECT_TRUE(fontblob(failed.slot).empty());
}

TEST(font_cache, packs_a_font_once_under_any_of_its_names) {
  test_look look;
  const int packed_before = packed_font_count();
  // Sizes 3, 5, 1 and 4 all end up as the minimum of 5, and the names all resolve to Arial, so
  // four requests share one slot and one pack.
  const font_slot slot = makefont("Arial", 3);
  EXPECT_EQ(makefont("ARIAL", 5), slot);
  EXPECT_EQ(makefont("$FontName", 1), slot);
  EXPECT_EQ(makefont("", 4), slot);
  EXPECT_EQ(makefont("$fontname", 10), regular_font_slot);
  EXPECT_EQ(packed_font_count(), packed_before + 1);
  EXPECT_NE(makefontbold("Arial", 5, true), slot);
  EXPECT_GT(fonttextwidth(bold_font_slot, "Feather width"), fonttextwidth(regular_font_slot, "Feather width"));

  EXPECT_EQ(makesysfont("ROOT", "Times", 20, true), root_font_slot);
  // Size 0 of the alias selects the root font, unlike size 1 above.
  EXPECT_EQ(makefont("$fontname", 0), root_font_slot);
  EXPECT_EQ(makesysfont("other", "Arial", 7, false), spare_font_slot);
}

TEST(font_cache, gives_the_oldest_ordinary_slot_to_the_37th_font) {
  test_look look;
  clear_font_cache();
  for (int i = 0; i < 36; ++i) {
    // Moving the clock gives each slot its own time of use; without it there would be no single
    // oldest slot.
    look.host().step_clock(1);
    ASSERT_EQ(makefont("Arial", -5 - i), 4 + i);
  }
  look.host().step_clock(1);
  // Rebuilding slot 4 counts as a use, so slot 5 becomes the oldest and is the one replaced.
  EXPECT_TRUE(rebuildfontslot(4, false));
  EXPECT_EQ(makefont("Courier New", -7), 5);
  EXPECT_EQ(fontheight(5), 7);
  // A slot number past the end is brought back to 39, the last slot.
  EXPECT_EQ(fontdatacheck(57), 39);
}

TEST(font_cache, packs_an_expired_font_again_when_it_is_needed) {
  test_look look;
  const font_slot slot = makefont("Arial", -20);
  const int packed_before = packed_font_count();
  look.host().step_clock(60'000);
  fontdirective("timeouts", {});
  EXPECT_EQ(fontheight(slot), 20);
  EXPECT_EQ(packed_font_count(), packed_before);

  // One tick beyond 60,000 expires the font, even though its height was read a moment ago. The
  // regular font is not packed again, so the count rises by one.
  look.host().step_clock(1);
  fontdirective("TimeOuts", {});
  EXPECT_EQ(fontheight(slot), 20);
  EXPECT_GT(fontheight(regular_font_slot), 0);
  EXPECT_EQ(packed_font_count(), packed_before + 1);
}

TEST(font_cache, answers_directives_and_reports_unknown_ones) {
  test_look look;
  EXPECT_THAT(fontdirective("sysfind", {.slot_name = "FB"}), testing::FieldsAre(true, bold_font_slot));
  EXPECT_THAT(fontdirective("sysfind", {.slot_name = "x"}), testing::FieldsAre(false, spare_font_slot));
  EXPECT_THAT(fontdirective("datacheck", {.slot = 57}), testing::FieldsAre(false, 39));
  EXPECT_FALSE(fontdirective("DRAW", {}).ok);
  EXPECT_THAT(look.host().errors(), ElementsAre("Undefined font directive \"draw\""));
}

TEST(font_names, resolve_aliases) {
  EXPECT_EQ(fontaliaswith("$FONTNAME", "Verdana", "Mono"), "Verdana");
  EXPECT_EQ(fontaliaswith("$fontname2", "Verdana", "Mono"), "Mono");
  EXPECT_EQ(fontaliaswith("$fontname", "", ""), "Arial");
  EXPECT_EQ(fontaliaswith("$fontname2", "", ""), "Courier New");
  // A setting that is itself an alias is not followed further; it gives Arial.
  EXPECT_EQ(fontaliaswith("$fontname2", "", "$brisa.x"), "Arial");
  EXPECT_EQ(fontaliaswith("$BRISA.Header1", "Verdana", ""), "Arial");
  EXPECT_EQ(fontaliaswith("", "Verdana", ""), "Arial");
  // No value means the name is no alias and can be used as it stands.
  EXPECT_EQ(fontaliaswith("Tahoma", "Verdana", ""), std::nullopt);
}

TEST(font_names, are_listed_clean_sorted_and_once) {
  // Control characters are removed before sorting, which ignores case, and of two spellings the
  // first one stays.
  EXPECT_THAT(listfontsfrom({"Zeta", "al\tpha\r\n", "", "ZETA", "Beta"}), ElementsAre("alpha", "Beta", "Zeta"));
  EXPECT_THAT(listfontsfrom({"\n"}), ElementsAre("Arial", "Courier New", "System"));
  const test_host host;
  EXPECT_THAT(listfonts(), testing::Contains("Liberation Sans"));
  EXPECT_THAT(listfonts(), testing::Each(testing::Not(testing::EndsWith("]")))) << "a foundry is no part of a name";
}

}  // namespace
}  // namespace orvin
