/*
 * Plays the sending side of a drag and drop between X programs, so that a test can drop files on a
 * window without a real file manager. The constructor makes a small window and claims the
 * selection through which the data is fetched. A drop then sends enter, position and drop messages
 * in turn, waiting for the target's answer after the position and again after the drop. While it
 * waits it also serves the target's request for the list of files. Each wait gives up after a
 * silence, so an unresponsive target ends in an empty result.
 */
#include "end_to_end/drag_source.h"

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace orvin {
namespace {

constexpr std::uint32_t protocol_version = 5;
// The server sets this bit in events that another client has sent. It has to be masked out before
// the kind is compared.
constexpr int sent_by_client = 0x80;

// Replies and events from xcb are allocated with malloc, so they have to go back through free and
// not delete.
struct free_reply {
  void operator()(void* reply) const { std::free(reply); }
};

template <typename Reply>
using owned = std::unique_ptr<Reply, free_reply>;

/// Null when the server stays silent for too long.
owned<xcb_generic_event_t> next_event(xcb_connection_t* connection) {
  constexpr int patience = 20'000;
  pollfd socket = {.fd = xcb_get_file_descriptor(connection), .events = POLLIN};
  // The queue is asked first, as xcb may have read the event from the socket already, and polling
  // the socket would then wait in vain.
  owned<xcb_generic_event_t> event(xcb_poll_for_event(connection));
  if (!event && poll(&socket, 1, patience) > 0) event.reset(xcb_wait_for_event(connection));
  return event;
}

// In both the status and the finished message the lowest bit of the second word says whether the
// target accepts.
bool accepts(const std::array<std::uint32_t, 5>& answer) {
  return (answer[1] & 1) != 0;
}

/// The server takes 32 bytes, however short the event.
template <typename Event>
void send_event(xcb_connection_t* connection, xcb_window_t target, const Event& event) {
  // The bytes behind a shorter event are zero. An event must not be larger than 32 bytes.
  std::array<char, 32> bytes{};
  std::copy_n(reinterpret_cast<const char*>(&event), sizeof event, bytes.begin());
  xcb_send_event(connection, 0, target, XCB_EVENT_MASK_NO_EVENT, bytes.data());
  // Without this the event could stay in the output buffer while we wait for an answer to it.
  xcb_flush(connection);
}

}  // namespace

drag_source::drag_source(std::string uri_list) : uri_list_(std::move(uri_list)) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  // The window is never mapped. It serves as the address for answers and as the owner of the
  // selection.
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  // Move is offered as well as copy, so that a target which would take the file away is found out.
  const std::array actions = {atom("XdndActionMove"), atom("XdndActionCopy")};
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, atom("XdndActionList"), XCB_ATOM_ATOM, 32,
                      actions.size(), actions.data());
  xcb_set_selection_owner(connection_, window_, atom("XdndSelection"), XCB_CURRENT_TIME);
}

drag_source::~drag_source() {
  xcb_disconnect(connection_);
}

std::optional<drop_action> drag_source::drop(xcb_window_t target, point place) {
  // The protocol wants x in the upper and y in the lower 16 bits: 130,140 becomes 8519820.
  const auto packed_place = static_cast<std::uint32_t>(place.x << 16 | place.y);
  send(target, "XdndEnter", {window_, protocol_version << 24, atom("text/uri-list")});
  send(target, "XdndPosition", {window_, 0, packed_place, XCB_CURRENT_TIME, atom("XdndActionMove")});
  const std::optional<message> status = await_message("XdndStatus");
  // A refusal or silence ends the drag here, before the drop message is sent.
  if (!status || !accepts(*status)) return std::nullopt;

  send(target, "XdndDrop", {window_, 0, XCB_CURRENT_TIME});
  const std::optional<message> finished = await_message("XdndFinished");
  if (!finished || !accepts(*finished)) return std::nullopt;
  const xcb_atom_t action = (*finished)[2];
  // Any action other than a copy is reported as a move, so a test that expects a copy fails on it.
  return action == atom("XdndActionCopy") ? drop_action::copy : drop_action::move;
}

xcb_atom_t drag_source::atom(std::string_view name) const {
  // The 0 asks the server to create the atom if it does not exist yet.
  const auto request = xcb_intern_atom(connection_, 0, name.size(), name.data());
  return owned<xcb_intern_atom_reply_t>(xcb_intern_atom_reply(connection_, request, nullptr))->atom;
}

void drag_source::send(xcb_window_t target, std::string_view type, const message& content) const {
  xcb_client_message_event_t event{
      .response_type = XCB_CLIENT_MESSAGE, .format = 32, .window = target, .type = atom(type)};
  // Words that the caller left out are zero, as the message has five in any case.
  std::ranges::copy(content, event.data.data32);
  send_event(connection_, target, event);
}

std::optional<drag_source::message> drag_source::await_message(std::string_view type) const {
  const xcb_atom_t wanted = atom(type);
  while (const owned<xcb_generic_event_t> event = next_event(connection_)) {
    const int kind = event->response_type & ~sent_by_client;
    // The target usually fetches the data before it reports that it has finished. If the request
    // were not served inside this loop, both sides would wait for each other.
    if (kind == XCB_SELECTION_REQUEST) hand_over(reinterpret_cast<const xcb_selection_request_event_t&>(*event));
    const auto& answer = reinterpret_cast<const xcb_client_message_event_t&>(*event);
    // Other events are dropped. The type is looked at only once the kind shows that this is a
    // client message.
    if (kind == XCB_CLIENT_MESSAGE && answer.type == wanted) return std::to_array(answer.data.data32);
  }
  return std::nullopt;
}

void drag_source::hand_over(const xcb_selection_request_event_t& request) const {
  // The data must be in the requestor's property before the notification goes out, since that is
  // the sign to read it.
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, request.property, request.target, 8,
                      uri_list_.size(), uri_list_.data());
  send_event(connection_, request.requestor,
             xcb_selection_notify_event_t{.response_type = XCB_SELECTION_NOTIFY,
                                          .time = request.time,
                                          .requestor = request.requestor,
                                          .selection = request.selection,
                                          .target = request.target,
                                          .property = request.property});
}

}  // namespace orvin
