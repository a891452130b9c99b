#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "imaging/image.h"
#include "windowing/base/control_passes.h"
#include "windowing/control_ref.h"
#include "windowing/system/mask8.h"

namespace orvin {

class host_form;
class tchildlist;
class tdisplaylist;
class window_drag;

/// The off-screen buffer that all windows are painted into, and what is waiting to be laid out and painted.
///
/// Each window paints only the pixels that the owner mask gives it, so any one can be repainted alone. There are three
/// ways to paint, all of which leave the same pixels: everything; only the controls that asked; and, while a window is
/// dragged, only that window over a kept picture of the others.
class surface {
public:
  surface(host_form& host, const tchildlist& toplevel, const tdisplaylist& display, const window_drag& drag);

  /// The host's client size at the last layout.
  [[nodiscard]] extent size() const { return size_; }

  void repaint() { repaintlevel_ = level::everything; }
  void invalidate();
  void relayout() { relayoutlevel_ = level::everything; }
  void relayoutlight();

  /// Lays out and paints what was asked for, and hands the changed pixels to the host. What it may not do just now is
  /// kept for a later call.
  void formpaint();

private:
  enum class level { none, marked, everything };

  /// All that the owner mask depends on, for one display position.
  struct stacked_window {
    control_ref<> window;
    rect bounds;
    bool visible = false;
    mask_corners corners = mask_corners::square;

    friend bool operator==(const stacked_window&, const stacked_window&) = default;
  };
  using window_stack = std::vector<stacked_window>;

  /// Everything but the dragged window.
  struct drag_background {
    window_stack stack;  ///< as it was painted, with the dragged window hidden
    tbasicimage pixels;
    rect movingrect;  ///< where the dragged window was painted last
  };

  [[nodiscard]] bool may_paint();
  void fit_buffer(extent client);
  void lay_out(extent client);
  [[nodiscard]] std::vector<rect> paint(bool everything);
  [[nodiscard]] std::vector<rect> paint_marked();
  void paint_whole(const window_stack& stack);
  [[nodiscard]] rect paint_dragged(const window_stack& stack, std::size_t position, bool everything);
  std::vector<rect> paint_window(const window_stack& stack, std::size_t position, pass_reach reach);
  void build_mask(const window_stack& stack);

  [[nodiscard]] window_stack current_stack() const;
  [[nodiscard]] static int count_marks(const window_stack& stack);
  [[nodiscard]] rect client() const { return rect::at({}, size_); }

  host_form& host_;
  const tchildlist& toplevel_;
  const tdisplaylist& display_;
  const window_drag& drag_;

  extent size_;
  level repaintlevel_ = level::everything;
  level relayoutlevel_ = level::everything;
  bool inpaint_ = false;
  bool hostshown_ = false;
  std::int64_t ecodue_ = 0;
  std::int64_t buffershrinkdue_ = 0;

  tbmp screenbuffer_;
  tmask8 ownermask_;
  bool maskinuse_ = false;
  window_stack masksnapshot_;
  std::optional<drag_background> background_;
};

}  // namespace orvin
