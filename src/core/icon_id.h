#pragma once

namespace orvin {

/// Names a built-in icon, or a picture in the small-picture store. The numbers are stored in menu lists and file
/// lists, so they are fixed. The pictures themselves belong to "look/icons.h".
enum class icon_id : int {
  none = 0,
  unknown = 1,  ///< Shows the default picture, as every id without a picture of its own does.

  // Toolbar and command icons, 20 pixels high.
  new_document = 2,
  home = 3,
  unticked = 4,  ///< A tick item of a menu that is off.
  ticked = 5,    ///< A tick item that is on; also the OK button of dialogs.
  ok = 6,
  open = 7,
  save = 8,
  disk = 9,
  cut = 10,
  copy = 11,
  paste = 12,
  close = 14,  ///< Also the Cancel button of dialogs.
  edit = 15,
  undo = 16,
  redo = 17,
  options = 18,
  navigate = 19,
  invert = 20,
  upper_case = 21,
  lower_case = 22,
  name_case = 23,
  less = 24,
  more = 25,
  black_and_white = 26,
  help = 30,
  unit_of_measure = 31,
  maximise = 32,
  settings = 33,
  about = 34,
  maker = 35,
  refresh = 36,
  folder = 37,
  color = 38,
  font = 39,
  desktop = 40,
  programs = 41,
  menu = 42,
  play = 43,
  colors = 44,
  color_matrix = 45,
  color_palette = 46,
  previous = 47,
  next = 48,
  up_one = 49,
  favourite = 50,
  new_folder = 51,
  add = 52,
  stop = 53,
  volume = 54,
  rewind = 55,
  fast_forward = 56,
  select_all = 57,
  favourite_edit = 58,
  favourite_add = 59,
  color_history = 60,
  chosen = 61,    ///< The chosen one of a group of choices.
  unchosen = 62,  ///< The other choices of the group.
  eye = 63,
  help_document = 64,
  book = 65,
  up = 66,
  optical_disc = 67,
  removable_drive = 68,
  folder_image = 69,
  start_menu = 70,
  schemes = 71,
  subtract = 72,
  zoom = 73,
  size_to = 74,
  box_ticked = 75,
  box_unticked = 76,
  small_switch_on = 77,
  small_switch_off = 78,
  record = 79,
  preview = 80,
  on_top = 81,
  hide = 82,
  wrap = 83,
  wine = 84,
  frame = 85,
  align_left = 86,
  align_right = 87,
  align_top = 88,
  align_bottom = 89,
  blank = 90,
  clock = 91,
  alert = 92,
  bell = 93,
  chime = 94,
  notes = 95,
  plain_document = 96,
  back = 97,
  forward = 98,
  power = 99,
  add_large = 100,
  subtract_large = 101,
  panel = 102,

  // File types, 20 pixels high.
  file_generic = 170,
  file_picture = 171,
  file_sound = 172,
  file_text = 173,
  file_program = 174,
  file_kwd = 175,
  file_kwp = 176,
  file_midi = 177,
  file_scheme = 178,
  file_r = 179,
  file_xml = 180,
  file_web_page = 181,
  file_b2p = 182,
  file_b2v = 183,
  file_zip = 184,
  file_7z = 185,
  file_package = 186,
  file_cursor = 187,
  file_rtf = 188,

  // Title-bar buttons.
  window_minimise = 200,
  window_maximise = 201,
  window_normal = 202,
  window_close = 203,
  window_shrink = 204,  ///< The "+" button of a maximised window.
  window_grow = 205,    ///< The "+" button of any other window.
  window_information = 206,

  // Parts of controls and documents.
  arrow_up = 210,
  arrow_down = 211,
  arrow_left = 212,
  arrow_right = 213,
  switch_on = 220,
  switch_off = 221,
  help_hint = 222,
  bullet = 223,
  separator = 224,
  help_banner = 225,

  // The program and its dialogs, 32 x 32.
  program = 500,
  // Set aside among the dialog symbols: they draw nothing, not even the default picture.
  set_aside_first = 501,
  set_aside_second = 502,
  set_aside_third = 504,
  dialog_information = 505,
  dialog_question = 506,
  dialog_error = 507,
  dialog_color = 508,
  dialog_folder_image = 509,
  dialog_new_folder = 510,

  // The handles of the small-picture store.
  first_custom = 100000,
  last_custom = 199999,
};

/// True for a handle of the small-picture store.
[[nodiscard]] constexpr bool is_custom_icon(icon_id id) {
  return id >= icon_id::first_custom && id <= icon_id::last_custom;
}

}  // namespace orvin
