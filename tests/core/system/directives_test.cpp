/*
 * Runs shell directives by name and compares their answers with what the test host recorded as
 * opened or reported. The query helper asks for the address, path or state without carrying the
 * directive out, except that "showroot" opens its folder even then. A call without a mode acts.
 * Tests therefore often query first, check that nothing happened, and then act.
 */
#include "core/system/directives.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "core/files/files.h"
#include "core/system/hooks.h"
#include "support/worlds/test_host.h"

namespace orvin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string query(std::string_view directive, std::string_view value = {}) {
  return runshelldirective(directive, value, directive_mode::query);
}

TEST(directives, give_the_makers_addresses_and_open_them_only_when_acting) {
  const test_host host;
  const std::pair<const char*, const char*> addresses[] = {
      {"portal", "https://www.korvel-works.example"},
      {"instagram", "https://www.korvel-works.example/instagram"},
      {"facebook", "https://www.korvel-works.example/facebook"},
      {"TWITTER", "https://www.korvel-works.example/twitter"},
      {"software", "https://software.korvel-works.example"},
      {"vintage", "https://vintage.korvel-works.example"},
      {"nprogram", "https://software.korvel-works.example/orvin.html"},
      {"vprogramzip", "https://vintage.korvel-works.example/orvin.zip"},
  };
  for (const auto& [directive, address] : addresses) EXPECT_EQ(query(directive), address);
  EXPECT_THAT(host.opened(), IsEmpty());

  // The value becomes a file name: letters turn to lower case, blanks of all three kinds vanish
  // and the slash becomes "-".
  runshelldirective("programzip", "My\xA0Own \tTool/2");
  EXPECT_THAT(host.opened(), ElementsAre("https://software.korvel-works.example/myowntool-2.zip"));
}

TEST(directives, create_folders_only_when_acting_but_always_show_the_root) {
  const test_host host;
  const std::string maker = host.program_folder() + "Korvel Works/";
  EXPECT_EQ(query("FolderKW"), maker);
  EXPECT_EQ(query("folder"), maker + "Orvin/");
  // The queries above only named the folders; the call below makes the whole path.
  EXPECT_FALSE(folderexists(maker));
  EXPECT_TRUE(folderexists(runshelldirective("folder", "a/b")));

  EXPECT_EQ(query("showroot"), query("root"));
  // One entry shows that "showroot" opened the folder and that "root" did not.
  EXPECT_THAT(host.opened(), ElementsAre(host.program_folder()));
}

TEST(directives, save_the_settings_before_a_new_instance_starts) {
  const test_host host;
  int saves_before_start = 0;
  // A save counts only while nothing has been opened. Saving after the start would leave the count
  // at 0, and saving during the query would raise it to 2.
  corehooks().save_all_settings = [&] { saves_before_start += host.opened().empty() ? 1 : 0; };
  query("newinstance");
  runshelldirective("newinstance");
  EXPECT_EQ(saves_before_start, 1);
  EXPECT_THAT(host.opened(), ElementsAre(host.program_folder() + "orvin"));
}

TEST(directives, make_and_remove_shortcuts) {
  const test_host host;
  std::filesystem::remove_all(host.home_folder() + "Desktop");  // as on an account without a desktop of its own
  const std::pair<std::string, const char*> places[] = {{"startmenu", ".local/share/applications/"},
                                                        {"desktop", "Desktop/"}};
  for (const auto& [name, folder] : places) {
    const std::string link = host.home_folder() + folder + "Orvin by Korvel Works.desktop";
    // The query names the link but does not make it, as the next check confirms.
    EXPECT_EQ(query(name + ".toggle"), link);
    EXPECT_EQ(query(name + ".exists"), "0");

    runshelldirective(name + ".toggle");
    EXPECT_THAT(readtextfile(link).value_or(""), testing::HasSubstr("Exec=\"" + host.program_folder() + "orvin\"\n"));
    // The edit marks the file, so it would show if "create" wrote over a shortcut that exists or
    // if a mere query deleted it.
    ASSERT_TRUE(writetextfile(link, "edited by the user"));
    runshelldirective(name + ".create");
    query(name + ".del");
    EXPECT_EQ(readtextfile(link).value_or(""), "edited by the user");

    // The shortcut exists now, so the same directive that made it removes it.
    runshelldirective(name + ".toggle");
    EXPECT_FALSE(fileexists(link));
    // Without a sub, the directive creates the shortcut.
    runshelldirective(name);
    EXPECT_EQ(query(name + ".exists"), "1");
    runshelldirective(name + ".del");
    EXPECT_FALSE(fileexists(link));
  }
  // The value takes the program's place in the link's name. Its slash is replaced, so the link
  // stays in the desktop folder.
  EXPECT_EQ(query("desktop", "../x"), host.home_folder() + "Desktop/..-x by Korvel Works.desktop");
}

TEST(directives, report_unknown_names_and_subs) {
  const test_host host;
  // For an unknown directive the report leaves the sub out; for a known one with an unknown sub it
  // gives both.
  EXPECT_EQ(runshelldirective("Nowhere.else"), "");
  runshelldirective("desktop.blank");
  EXPECT_THAT(host.errors(),
              ElementsAre(R"(Unknown directive "nowhere" [007])", R"(Unknown directive "desktop.blank" [006])"));
  // The unknown sub must not have fallen back to creating a shortcut.
  EXPECT_EQ(query("desktop.exists"), "0");
}

}  // namespace
}  // namespace orvin
