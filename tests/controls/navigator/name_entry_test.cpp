/*
 * Checks how name_entry turns text typed into a file dialog into a file name, and how it keeps an
 * offered name that the field cannot show in full.
 */
#include "controls/navigator/name_entry.h"

#include <gtest/gtest.h>

#include "controls/navigator/formats.h"

namespace orvin {
namespace {

TEST(name_entry, cleans_typed_names_and_gives_them_the_extension) {
  const struct {
    const char* formats;
    const char* typed;
    const char* name;
  } cases[] = {
      {"png", "photo", "photo.png"},   {"png", "photo.PNG", "photo.PNG"}, {"png", "photo.jpg", "photo.jpg.png"},
      {"png", "../up/a:b", "a-b.png"}, {"png", "caf\xE9", "café.png"},    {"png", "", ""},
      {"png", "folder/", ""},          {"cur+ani", "a@b", "a-b"},         {"*", "notes.txt", "notes.txt"},
      {"", "notes", "notes"},
  };
  // A fresh entry each time, so no offered name plays a part: "../up/a:b" loses its folders, the
  // colon becomes a dash and the single format adds ".png", while "cur+ani" adds nothing.
  for (const auto& each : cases) {
    EXPECT_EQ(name_entry().file_name(each.typed, format_list(each.formats), name_purpose::save), each.name);
  }
}

TEST(name_entry, saves_an_offered_name_under_the_format_and_opens_it_as_it_is) {
  const format_list formats("png");
  name_entry entry;
  const std::string text = entry.offer("写真@2x.jpg", formats);
  EXPECT_EQ(text, "??@2x");
  EXPECT_EQ(entry.file_name(text, formats, name_purpose::save), "写真@2x.png");
  EXPECT_EQ(entry.file_name(text, formats, name_purpose::open), "写真@2x.jpg");
  EXPECT_EQ(entry.file_name(text + "b", formats, name_purpose::save), "---2xb.png");
}

TEST(name_entry, loses_only_an_extension_of_the_formats_when_one_is_chosen) {
  format_list formats("png+gif+jpg+jif+jpeg+bmp+tea;nonsense;png");
  name_entry entry;
  const std::string picked = entry.offer("icon@2x.gif", formats);
  formats.select(7);
  // Index 7 is beyond the list and ends up as 1, whose format is png, as the saved name below
  // shows.
  ASSERT_EQ(formats.index(), 1);
  EXPECT_EQ(entry.follow_format(picked, formats), "icon@2x");
  EXPECT_EQ(entry.file_name("icon@2x", formats, name_purpose::save), "icon@2x.png");

  EXPECT_EQ(entry.follow_format("logo.v2", formats), "logo.v2");
  EXPECT_EQ(entry.follow_format("logo.JPG", formats), "logo");
}

}  // namespace
}  // namespace orvin
