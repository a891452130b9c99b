/*
 * The link asks the X server directly and receives its answers in a small input-only window, the
 * mailbox. The constructor looks up the atoms, creates the mailbox and then compares the clocks,
 * which gives own_time its offset. For the clipboard, offer first collects an answer that has come
 * in since the last call and asks again only after note_clipboard_change. The connection's events
 * are read by take_answer, which throws away those that are not selection answers.
 */
#include "platform/desktop/x11.h"

#include <poll.h>

#include <QDeadlineTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string_view>

#include "platform/system/clock.h"

// Last, because its macros break Qt's headers.
#include <X11/XKBlib.h>

namespace orvin::platform {
namespace {

constexpr int offer_patience = 100;  // milliseconds
// xcb_get_property counts in units of 4 bytes, so this limits the answer to 1024 atoms.
constexpr std::uint32_t most_targets = 1024;
/// The size in bits of each item of a property that lists atoms.
constexpr std::uint8_t atom_list_format = 32;

/// An event that seems older than this, or lies ahead, only shows that the two clocks have drifted apart.
constexpr std::uint32_t longest_delay = 600'000;

// xcb hands over replies and events in memory from malloc, which the caller has to free.
template <typename Reply>
auto own(Reply* reply) {
  return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

xcb_atom_t atom_named(xcb_connection_t* connection, std::string_view name) {
  // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE comes back only for
  // a request that failed.
  const auto request = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
  const auto reply = own(xcb_intern_atom_reply(connection, request, nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool includes_any(std::span<const xcb_atom_t> offered, std::span<const xcb_atom_t> wanted) {
  return std::find_first_of(offered.begin(), offered.end(), wanted.begin(), wanted.end()) != offered.end();
}

}  // namespace

std::unique_ptr<x11_link> x11_link::open() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  // xcb_connect returns an object even when it fails, and that too has to be given to
  // xcb_disconnect.
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    return nullptr;
  }
  return std::make_unique<x11_link>(connection, xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root);
}

x11_link::x11_link(xcb_connection_t* connection, xcb_window_t root)
    : connection_(connection),
      root_(root),
      mailbox_(xcb_generate_id(connection)),
      clipboard_(atom_named(connection, "CLIPBOARD")),
      targets_(atom_named(connection, "TARGETS")) {
  for (const char* name : {"UTF8_STRING", "STRING", "TEXT", "text/plain", "text/plain;charset=utf-8"}) {
    text_targets_.push_back(atom_named(connection, name));
  }
  for (const char* name : {"image/png", "image/bmp", "image/jpeg", "image/gif"}) {
    picture_targets_.push_back(atom_named(connection, name));
  }
  // Without this mask the change made in compare_clocks would bring no notice, and its wait would
  // not end.
  const std::uint32_t wanted_events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, mailbox_, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &wanted_events);
  compare_clocks();
}

x11_link::~x11_link() {
  xcb_disconnect(connection_);
}

// A window manager is whoever has the root's map and configure requests redirected to itself.
bool x11_link::has_window_manager() const {
  const auto root =
      own(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, root_), nullptr));
  // all_event_masks joins what all clients have selected on the root, so the bit shows although
  // another program set it.
  return root && (root->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
}

bool x11_link::shows_desktop() const {
  constexpr std::string_view xwayland = "XWAYLAND";
  const auto request = xcb_query_extension(connection_, xwayland.size(), xwayland.data());
  const auto extension = own(xcb_query_extension_reply(connection_, request, nullptr));
  return extension && extension->present == 0;
}

// No request asks the server for the time, but its notice of a changed property carries it (ICCCM 2.1).
void x11_link::compare_clocks() {
  // Replacing the property with no items still counts as a change and brings the notice.
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, mailbox_, targets_, XCB_ATOM_ATOM, atom_list_format, 0,
                      nullptr);
  xcb_flush(connection_);
  const auto notice = own(xcb_wait_for_event(connection_));
  if (!notice || notice->response_type != XCB_PROPERTY_NOTIFY) return;
  // If now() is 5000 when the server's stamp reads 2000, the offset is 3000.
  clock_offset_ = now() - reinterpret_cast<const xcb_property_notify_event_t&>(*notice).time;
}

std::int64_t x11_link::own_time(xcb_timestamp_t stamp) const {
  // With an offset of 3000, a stamp of 2900 seen at 6000 has a delay of 6000 - 3000 - 2900 = 100
  // and becomes 5900. A stamp of 3010 lies ahead, so its delay wraps to a huge number and the
  // result is 6000.
  const std::int64_t moment = now();
  // Unsigned, so that it stays right when the server's 32-bit clock wraps.
  const std::uint32_t delay = static_cast<xcb_timestamp_t>(moment - clock_offset_) - stamp;
  return delay <= longest_delay ? moment - delay : moment;
}

clipboard_offer x11_link::offer() {
  take_answer();
  if (offer_is_stale_) ask_for_offer();
  return offer_;
}

void x11_link::ask_for_offer() {
  // This is cleared even if no answer comes, so that later calls do not wait again. Until one
  // does, the offer is empty.
  offer_is_stale_ = false;
  offer_ = {};
  xcb_convert_selection(connection_, mailbox_, clipboard_, targets_, targets_, XCB_CURRENT_TIME);
  // The request has to leave xcb's buffer before the wait, or no answer could come.
  xcb_flush(connection_);

  const QDeadlineTimer deadline(offer_patience);
  // The loop calls take_answer before it polls, because xcb may already have read the answer into
  // its own queue, where poll does not see it.
  pollfd socket = {.fd = xcb_get_file_descriptor(connection_), .events = POLLIN, .revents = 0};
  while (!take_answer() && !deadline.hasExpired()) poll(&socket, 1, static_cast<int>(deadline.remainingTime()));
}

bool x11_link::take_answer() {
  constexpr int sent_by_client = 0x80;
  bool answered = false;
  // The queue is emptied completely, so when several answers have come the last one stands.
  while (const auto event = own(xcb_poll_for_event(connection_))) {
    // The top bit marks events sent by another client, as an owner's answer is; the server itself
    // answers when there is no owner.
    if ((event->response_type & ~sent_by_client) != XCB_SELECTION_NOTIFY) continue;
    const bool refused = reinterpret_cast<const xcb_selection_notify_event_t&>(*event).property == XCB_ATOM_NONE;
    offer_ = refused ? clipboard_offer{} : read_offer();
    answered = true;
  }
  return answered;
}

clipboard_offer x11_link::read_offer() const {
  const auto request = xcb_get_property(connection_, 0, mailbox_, targets_, XCB_GET_PROPERTY_TYPE_ANY, 0, most_targets);
  const auto property = own(xcb_get_property_reply(connection_, request, nullptr));
  // value_len counts items of the property's own format: 12 items of 8 bits are 12 bytes, but read
  // as atoms they would span 48.
  if (!property || property->format != atom_list_format) return {};
  const std::span offered(static_cast<const xcb_atom_t*>(xcb_get_property_value(property.get())), property->value_len);
  return {.text = includes_any(offered, text_targets_), .picture = includes_any(offered, picture_targets_)};
}

void repeat_presses_only() {
  // The setting belongs to one client's connection, so it is made on Qt's display and not on an
  // x11_link.
  Display* display = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
  if (display != nullptr) XkbSetDetectableAutoRepeat(display, True, nullptr);
}

}  // namespace orvin::platform
