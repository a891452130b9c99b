/*
 * Checks the built-in icon pictures and the ways to reach one: by id, by a handle to a custom
 * picture, by name, and by file extension. Lookups by id differ in how they fail, since some ids
 * fall back to a default picture and others give nothing. Custom icons live in a global store,
 * which the handle test empties again.
 */
#include "look/icons.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "imaging/codecs/tea/tea.h"
#include "look/places/custom_icons.h"

namespace orvin {
namespace {

bool shows_default_picture(int id) {
  // Comparing addresses tells whether the very same stored picture is returned, not merely an
  // equal one.
  return iconpicture(icon_id{id}).data() == iconpicture(icon_id::unknown).data();
}

int stored_pixels(const icon_header& icon) {
  int count = 0;
  // Adds up the decoded run lengths. The picture must have a valid header, because it is used
  // without a check.
  for (tea_runs runs(icon.picture, *teaheader(icon.picture)); const auto run = runs.next();) count += run->count;
  return count;
}

TEST(icons, every_built_in_icon_is_a_whole_picture_of_its_size) {
  struct group {
    int first;
    int last;
    extent size;
  };
  const group groups[] = {{1, 1, {13, 15}},     {2, 12, {20, 20}},   {14, 26, {20, 20}},    {30, 45, {20, 20}},
                          {46, 46, {40, 20}},   {47, 102, {20, 20}}, {170, 188, {20, 20}},  {200, 205, {17, 17}},
                          {206, 206, {13, 18}}, {210, 211, {10, 4}}, {212, 213, {4, 10}},   {220, 221, {21, 15}},
                          {222, 222, {18, 16}}, {223, 223, {8, 12}}, {224, 224, {196, 16}}, {225, 225, {302, 62}},
                          {500, 500, {32, 32}}, {505, 510, {32, 32}}};
  for (const auto& [first, last, size] : groups) {
    for (int id = first; id <= last; ++id) {
      SCOPED_TRACE(id);
      const auto icon = iconheader(icon_id{id}, false);
      ASSERT_TRUE(icon);
      EXPECT_EQ(icon->size, size);
      // Runs that cover width times height exactly show that the picture data is neither cut short
      // nor too long.
      EXPECT_EQ(stored_pixels(*icon), size.width * size.height);
      EXPECT_TRUE(icon->transparent && icon->system_colors);
    }
  }
}

TEST(icons, ids_without_a_picture_give_the_default_one_or_none) {
  // Gaps in the numbering, negative ids and 200000 give the default picture, whereas the ids in
  // the next loop have no header and a size of zero.
  for (const int id : {-1, 13, 27, 103, 503, 99999, 200000}) EXPECT_TRUE(shows_default_picture(id)) << id;
  for (const int id : {0, 501, 502, 504, 199999}) {
    EXPECT_FALSE(iconheader(icon_id{id}, false)) << id;
    EXPECT_EQ(iconpicturesizezoom(icon_id{id}, true), extent{}) << id;
  }
}

TEST(icons, a_handle_shows_its_picture_until_it_is_freed) {
  const byte_view picture = iconpicture(icon_id::bullet);
  const icon_id handle = addcustomicon(1, picture);
  EXPECT_TRUE(std::ranges::equal(iconpicture(handle), picture));
  clear_custom_icons();
  // A freed handle gives an empty picture and not the default one.
  EXPECT_TRUE(iconpicture(handle).empty());
}

TEST(icons, are_found_by_name_in_any_case) {
  EXPECT_EQ(iconidbyname("SAVEAS20"), icon_id::save);
  EXPECT_EQ(iconidbyname("helpbanner"), icon_id::help_banner);
  // The stored name is "saveas20"; the name of the constant is no key.
  EXPECT_EQ(iconidbyname("save"), std::nullopt);
  EXPECT_EQ(iconidbyname(""), std::nullopt);
}

TEST(icons, are_found_by_extension_or_filter_group) {
  // Only the last extension counts, so ".zip.tar" is unknown, and dots in folder names are passed
  // over. A filter group is recognised by its plus signs, which is why a bare "png" stays generic.
  const std::pair<const char*, icon_id> cases[] = {{"/a.b/photo.JPEG", icon_id::file_picture},
                                                   {".kwp", icon_id::file_kwp},
                                                   {"cur+ani+ico+png+gif", icon_id::file_cursor},
                                                   {".txt+kwd+kwp", icon_id::file_kwd},
                                                   {"backup.zip.tar", icon_id::file_generic},
                                                   {"photo.jp", icon_id::file_generic},
                                                   {"photo.", icon_id::file_generic},
                                                   {"png", icon_id::file_generic}};
  for (const auto& [name, id] : cases) EXPECT_EQ(extensionicon(name), id) << name;
  // The id lookup reports an unknown extension as no value, where the other function substitutes
  // the generic icon.
  EXPECT_EQ(extensioniconid("backup.tar"), std::nullopt);
}

}  // namespace
}  // namespace orvin
