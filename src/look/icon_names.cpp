// Finds icons by their names and by file types.

#include <string>

#include "core/text/text.h"
#include "look/icons.h"

namespace orvin {
namespace {

// Ties one name to its icon. The view points at a string literal, so an entry owns no memory and
// stays valid for the whole run.
struct named_icon {
  // Has to be in lower case: iconidbyname lowers the name it is given and compares whole strings,
  // so an entry with a capital letter could not be found.
  std::string_view name;
  icon_id id;
};

// Searched from the top, so if two rows had the same name the first would count. Several names may
// lead to one icon, as "save20" and "saveas20" do. The ending is part of the name: "up20" gives
// icon_id::up while "up" gives icon_id::arrow_up.
constexpr named_icon named_icons[] = {
    {"unknown20", icon_id::unknown},
    {"new20", icon_id::new_document},
    {"home20", icon_id::home},
    {"yesblank20", icon_id::unticked},
    {"yes20", icon_id::ticked},
    {"ok20", icon_id::ok},
    {"open20", icon_id::open},
    {"save20", icon_id::save},
    {"saveas20", icon_id::save},
    {"disk20", icon_id::disk},
    {"cut20", icon_id::cut},
    {"copy20", icon_id::copy},
    {"paste20", icon_id::paste},
    {"close20", icon_id::close},
    {"edit20", icon_id::edit},
    {"undo20", icon_id::undo},
    {"redo20", icon_id::redo},
    {"options20", icon_id::options},
    {"nav20", icon_id::navigate},
    {"invert20", icon_id::invert},
    {"upper20", icon_id::upper_case},
    {"lower20", icon_id::lower_case},
    {"name20", icon_id::name_case},
    {"less20", icon_id::less},
    {"more20", icon_id::more},
    {"bw20", icon_id::black_and_white},
    {"help20", icon_id::help},
    {"um20", icon_id::unit_of_measure},
    {"max20", icon_id::maximise},
    {"settings20", icon_id::settings},
    {"about20", icon_id::about},
    {"kw20", icon_id::maker},
    {"refresh20", icon_id::refresh},
    {"folder20", icon_id::folder},
    {"color20", icon_id::color},
    {"font20", icon_id::font},
    {"desktop20", icon_id::desktop},
    {"programs20", icon_id::programs},
    {"menu20", icon_id::menu},
    {"play20", icon_id::play},
    {"colors20", icon_id::colors},
    {"colormatrix20", icon_id::color_matrix},
    {"colorpal20", icon_id::color_palette},
    {"prev20", icon_id::previous},
    {"next20", icon_id::next},
    {"upone20", icon_id::up_one},
    {"fav20", icon_id::favourite},
    {"newfolder20", icon_id::new_folder},
    {"add20", icon_id::add},
    {"stop20", icon_id::stop},
    {"vol20", icon_id::volume},
    {"rewind20", icon_id::rewind},
    {"fastforward20", icon_id::fast_forward},
    {"selectall20", icon_id::select_all},
    {"favedit20", icon_id::favourite_edit},
    {"favadd20", icon_id::favourite_add},
    {"colorhistory20", icon_id::color_history},
    {"tick20", icon_id::chosen},
    {"untick20", icon_id::unchosen},
    {"eye20", icon_id::eye},
    {"helpdoc20", icon_id::help_document},
    {"book20", icon_id::book},
    {"up20", icon_id::up},
    {"cd20", icon_id::optical_disc},
    {"removable20", icon_id::removable_drive},
    {"folderimage20", icon_id::folder_image},
    {"startmenu20", icon_id::start_menu},
    {"schemes20", icon_id::schemes},
    {"sub20", icon_id::subtract},
    {"zoom20", icon_id::zoom},
    {"sizeto20", icon_id::size_to},
    {"ticktwo20", icon_id::box_ticked},
    {"unticktwo20", icon_id::box_unticked},
    {"rec20", icon_id::record},
    {"preview20", icon_id::preview},
    {"screen20", icon_id::preview},
    {"ontop20", icon_id::on_top},
    {"hide20", icon_id::hide},
    {"wrap20", icon_id::wrap},
    {"wine20", icon_id::wine},
    {"frame20", icon_id::frame},
    {"left20", icon_id::align_left},
    {"right20", icon_id::align_right},
    {"top20", icon_id::align_top},
    {"bottom20", icon_id::align_bottom},
    {"blank20", icon_id::blank},
    {"clock20", icon_id::clock},
    {"alert20", icon_id::alert},
    {"bell20", icon_id::bell},
    {"sonnerie20", icon_id::chime},
    {"notes20", icon_id::notes},
    {"fnew20", icon_id::plain_document},
    {"back20", icon_id::back},
    {"forw20", icon_id::forward},
    {"power20", icon_id::power},
    {"addl20", icon_id::add_large},
    {"subl20", icon_id::subtract_large},
    {"panel20", icon_id::panel},
    {"xxx20", icon_id::file_generic},
    {"bmp20", icon_id::file_picture},
    {"wma20", icon_id::file_sound},
    {"ini20", icon_id::file_text},
    {"txt20", icon_id::file_text},
    {"exe20", icon_id::file_program},
    {"kwd20", icon_id::file_kwd},
    {"kwp20", icon_id::file_kwp},
    {"mid20", icon_id::file_midi},
    {"kcs20", icon_id::file_scheme},
    {"r20", icon_id::file_r},
    {"xml20", icon_id::file_xml},
    {"htm20", icon_id::file_web_page},
    {"b2p20", icon_id::file_b2p},
    {"b2v20", icon_id::file_b2v},
    {"zip20", icon_id::file_zip},
    {"7z20", icon_id::file_7z},
    {"rtf20", icon_id::file_rtf},
    {"min", icon_id::window_minimise},
    {"max", icon_id::window_maximise},
    {"maximise", icon_id::window_maximise},
    {"nor", icon_id::window_normal},
    {"clo", icon_id::window_close},
    {"inf", icon_id::window_information},
    {"up", icon_id::arrow_up},
    {"down", icon_id::arrow_down},
    {"left", icon_id::arrow_left},
    {"right", icon_id::arrow_right},
    {"on", icon_id::switch_on},
    {"off", icon_id::switch_off},
    {"helphint", icon_id::help_hint},
    {"bullet", icon_id::bullet},
    {"sep", icon_id::separator},
    {"helpbanner", icon_id::help_banner},
    {"icon32", icon_id::program},
    {"info32", icon_id::dialog_information},
    {"query32", icon_id::dialog_question},
    {"error32", icon_id::dialog_error},
    {"color32", icon_id::dialog_color},
    {"folderimage32", icon_id::dialog_folder_image},
    {"newfolder32", icon_id::dialog_new_folder},
};

// One row serves all the types that share an icon; has_word takes its list apart.
struct file_type_icon {
  // Kept in lower case and without doubled, leading or trailing spaces, which has_word would read
  // as an empty word that an empty type matches.
  std::string_view types;  ///< Extensions and filter groups, with a space between each two.
  icon_id id;
};

// The first row that holds the type decides. A filter group is one word and is compared as it
// stands, so "cur+ani" is found and "ani+cur" is not. Where a list runs over two literals, the
// space that ends the first keeps the words apart; without it "t24" and "atep" would become one
// word.
constexpr file_type_icon file_type_icons[] = {
    {"bmp vbmp wmf emf jpg jpeg jpgt jif lig gif ico yuv gr8 bw1 b04 b12 ppm pgm pbm xbm tea teb tem tep tec teh t24 "
     "atep omi san can ean aan aas raw24 png ztr png+gif+jpg+jif+jpeg+bmp+tea jpg+jif+jpeg",
     icon_id::file_picture},
    {"cur ani cscript cur+ani cur+ani+ico+png+gif", icon_id::file_cursor},
    {"wav mp1 mp2 mp3 wma", icon_id::file_sound},
    {"mid midi rmi", icon_id::file_midi},
    {"m3u", icon_id::notes},
    {"b2v", icon_id::file_b2v},
    {"b2p", icon_id::file_b2p},
    {"ini txt footnote", icon_id::file_text},
    {"kwd txt+kwd+kwp", icon_id::file_kwd},
    {"kwp", icon_id::file_kwp},
    {"rtf", icon_id::file_rtf},
    {"htm html", icon_id::file_web_page},
    {"xml", icon_id::file_xml},
    {"exe", icon_id::file_program},
    {"bat", icon_id::file_generic},
    {"kcs", icon_id::file_scheme},
    {"r", icon_id::file_r},
    {"zip", icon_id::file_zip},
    {"7z", icon_id::file_7z},
    {"alarms", icon_id::clock},
    {"reminders", icon_id::alert},
};

// Compares whole words, so "b2" does not match "b2v". For "midi" in "mid midi rmi" the first pass
// compares "mid", cuts four characters off the front and then finds "midi". The view is passed by
// value, so cutting it leaves the caller's list as it was.
bool has_word(std::string_view words, std::string_view wanted) {
  while (true) {
    const std::size_t space = words.find(' ');
    // For the last word no space is found, and substr with npos takes all that is left.
    if (words.substr(0, space) == wanted) return true;
    // Has to stand between the comparison and the cut: earlier, the last word would go untested;
    // later, npos + 1 would wrap to 0, nothing would be cut off and the loop would not end.
    if (space == std::string_view::npos) return false;
    words.remove_prefix(space + 1);
  }
}

}  // namespace

std::optional<icon_id> iconidbyname(std::string_view name) {
  // The table is in lower case, so lowering the request once makes the search ignore case.
  const std::string wanted = lowertext(name);
  for (const auto& [known, id] : named_icons) {
    if (known == wanted) return id;
  }
  // An unknown name gives no value rather than icon_id::unknown, which is itself a result, that of
  // "unknown20". The caller can thus tell the two apart.
  return std::nullopt;
}

std::optional<icon_id> extensioniconid(std::string_view name) {
  // A plus sign alone does not make a group, since file names may contain one: "a+b.txt" has a dot
  // and is treated as a file name, "cur+ani" has none and is looked up whole.
  const bool bare_group = name.find('.') == std::string_view::npos && name.find('+') != std::string_view::npos;
  // A group skips typeextlower and is merely lowered, because the table lists it complete with its
  // plus signs.
  const std::string type = bare_group ? lowertext(name) : typeextlower(name);
  for (const auto& [types, id] : file_type_icons) {
    if (has_word(types, type)) return id;
  }
  // Differs from a row that gives the generic icon: "bat" returns file_generic as a value of its
  // own, while an unlisted type returns nothing and gets that icon only through extensionicon.
  return std::nullopt;
}

}  // namespace orvin
