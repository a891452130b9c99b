#pragma once

// The pages of the Options dialog that are plain stacks of option controls. Each adds itself and its tab to the dialog.
namespace orvin {

class tbasicint;
class tbasicscroll;

/// The two controls that both the frame page and the settings page have.
struct frame_controls {
  tbasicint& framesizeint;
  tbasicint& sparkleint;
};

frame_controls add_frame_page(tbasicscroll& dialog);
void add_font_page(tbasicscroll& dialog);
frame_controls add_settings_page(tbasicscroll& dialog);
void add_misc_page(tbasicscroll& dialog);

}  // namespace orvin
