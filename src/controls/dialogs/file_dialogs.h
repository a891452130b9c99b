#pragma once

#include <optional>
#include <string>
#include <string_view>

// The modal dialogs that choose a file or a folder. Paths go in and come out as the bytes of the file system.
namespace orvin {

class tbasicsystem;

enum class navdialog_mode {
  open,
  save,    ///< asks before an existing file is chosen
  folder,  ///< favourites beside folders; the answer is the folder that is shown
  fav,     ///< only the favourites; the first pick is the answer
  nav,     ///< folders and files; the answer is the selected one
};

struct navdialog_options {
  navdialog_mode mode = navdialog_mode::open;
  /// Where the dialog starts. One without a folder starts at Home, the list of drives and special folders.
  std::string_view path = {};
  /// Type keys between ";", as in "png+gif;png;gif;*;". Keys joined by "+" are one choice, and "*" is all files.
  std::string_view formats = {};
  int formatindex = 0;  ///< the format that Open starts with; Save goes by the path's extension
  std::string_view commonfolder = {};
  /// These two have a default for each mode.
  std::string_view historyname = {};
  std::string_view caption = {};
  bool preview = false;
};

struct file_choice {
  std::optional<std::string> path;  ///< nothing when the dialog was cancelled
  int formatindex = 0;              ///< the format that was selected last, cancelled or not
};

file_choice navdialog(tbasicsystem& system, const navdialog_options& options);

// `folder` is where the "Common Folder" button leads; when empty, the program's own folder for such files.

file_choice openimage(tbasicsystem& system, std::string_view path, int formatindex, std::string_view folder = {});
std::optional<std::string> saveimage(tbasicsystem& system, std::string_view path, std::string_view folder = {},
                                     std::string_view caption_suffix = {});

enum class cursor_formats {
  cursors,
  extended,  ///< also the pictures that a cursor can be made of, with a preview
};

file_choice opencursor(tbasicsystem& system, std::string_view path, int formatindex, std::string_view folder = {},
                       cursor_formats formats = cursor_formats::cursors);

/// The caption is "Save", followed by `kind`. The chosen name has the extension of the chosen format.
std::optional<std::string> savefile(tbasicsystem& system, std::string_view path, std::string_view formats,
                                    std::string_view commonfolder, std::string_view kind = {});

std::optional<std::string> navigate(tbasicsystem& system, std::string_view path, std::string_view commonfolder,
                                    navdialog_mode mode);

/// The favourite that was picked. `folder` is the one that the dialog offers to add.
std::optional<std::string> favourites(tbasicsystem& system, std::string_view folder);

/// Asks for a name until a folder of that name could be made in `parent`, and gives its path.
std::optional<std::string> newfolder(tbasicsystem& system, std::string_view parent);

/// Lets the user edit the folder's own picture. True when the dialog ended with OK and any change was stored.
bool changefolderimage(tbasicsystem& system, std::string_view folder);

}  // namespace orvin
