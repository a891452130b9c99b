/*
 * Acts as the sending side of an XDND drop over an X connection of its own. drop_file claims the
 * drag selection, sends Enter and Position to the window, waits for its Status, then sends Drop
 * and waits for Finished. While it waits, await also serves requests for the selection's content,
 * which is how the window gets the file's name.
 */
#include "end_to_end/file_drop.h"

#include <algorithm>
#include <array>

#include "support/x_session.h"

// Last, because it defines common words as macros.
#include <X11/Xlib.h>

namespace orvin {
namespace {

class drag_source {
public:
  drag_source(Window target, std::string uri_list) : target_(target), uri_list_(std::move(uri_list)) {
    // The receiver asks the owner of this selection for the data, so it must be owned before the
    // first message goes out.
    XSetSelectionOwner(display_, atom("XdndSelection"), window_, CurrentTime);
  }
  ~drag_source() { XCloseDisplay(display_); }
  drag_source(const drag_source&) = delete;
  drag_source& operator=(const drag_source&) = delete;

  [[nodiscard]] Atom atom(const char* name) const { return XInternAtom(display_, name, False); }

  void send(const char* message, const std::array<unsigned long, 4>& words) const {
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = target_;
    event.xclient.message_type = atom(message);
    event.xclient.format = 32;
    // Word 0 names the sender's window, to which the receiver addresses its answers. The four
    // given words fill 1 to 4, and those left out are zero.
    event.xclient.data.l[0] = static_cast<long>(window_);
    std::ranges::copy(words, &event.xclient.data.l[1]);
    XSendEvent(display_, target_, False, NoEventMask, &event);
  }

  /// Hands the file's name to whoever asks meanwhile.
  [[nodiscard]] bool await(const char* message) const {
    // Each poll takes at most one event, and XPending flushes what send has queued. The window may
    // ask for the data before it sends XdndFinished, so SelectionRequest has to be served during
    // the wait.
    return eventually([&] {
      if (XPending(display_) == 0) return false;
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == SelectionRequest) hand_over(event.xselectionrequest);
      return event.type == ClientMessage && event.xclient.message_type == atom(message);
    });
  }

private:
  void hand_over(const XSelectionRequestEvent& request) const {
    // The property must be filled before the answer is sent, as the requestor reads it on
    // SelectionNotify.
    XChangeProperty(display_, request.requestor, request.property, request.target, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(uri_list_.data()), static_cast<int>(uri_list_.size()));
    XEvent answer = {};
    answer.xselection.type = SelectionNotify;
    answer.xselection.requestor = request.requestor;
    answer.xselection.selection = request.selection;
    answer.xselection.target = request.target;
    answer.xselection.property = request.property;
    answer.xselection.time = request.time;
    XSendEvent(display_, request.requestor, False, NoEventMask, &answer);
  }

  Display* display_ = XOpenDisplay(nullptr);
  Window window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
  Window target_;
  std::string uri_list_;
};

}  // namespace

bool drop_file(const std::string& window_id, point on_screen, const std::string& path) {
  constexpr unsigned long version = 5UL << 24;
  // The x goes above the lower 16 bits, which hold y: (800, 500) becomes 800 * 65536 + 500 =
  // 52429300. Neither may be negative.
  const auto position = static_cast<unsigned long>(on_screen.x << 16 | on_screen.y);

  const drag_source source(std::stoul(window_id), "file://" + path + "\r\n");
  source.send("XdndEnter", {version, source.atom("text/uri-list")});
  source.send("XdndPosition", {0, position, CurrentTime, source.atom("XdndActionCopy")});
  if (!source.await("XdndStatus")) return false;
  source.send("XdndDrop", {0, CurrentTime});
  return source.await("XdndFinished");
}

}  // namespace orvin
