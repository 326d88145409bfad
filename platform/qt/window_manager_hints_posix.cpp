#include "platform/qt/window_manager_hints.h"

#include <xcb/xcb.h>

#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/qt/x11_connection.h"

namespace platform::qt {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
  const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
  return geometry ? geometry->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The atoms the window's state property holds now.
std::vector<xcb_atom_t> StateAtoms(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t state) {
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 1024),
                             nullptr),
      &std::free);
  if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM) return {};
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  return {atoms, atoms + xcb_get_property_value_length(reply.get()) / static_cast<int>(sizeof(xcb_atom_t))};
}

}  // namespace

void SkipTaskbar(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;  // not on X11: Qt::Tool already keeps it off the taskbar
  const auto native = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
  const std::array<xcb_atom_t, 2> skip{Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                       Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
  // An unmapped window carries the state in its property (Qt merges its own
  // states into it when it maps the window); a mapped one asks the window
  // manager with a client message, as the window-manager hints prescribe.
  // States already in the property are not added a second time.
  const std::vector<xcb_atom_t> present = StateAtoms(connection, native, state);
  for (const xcb_atom_t atom : skip) {
    if (std::find(present.begin(), present.end(), atom) != present.end()) continue;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, native, state, XCB_ATOM_ATOM, 32, 1, &atom);
  }
  if (window.isVisible()) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = native;
    message.type = state;
    message.data.data32[0] = 1;  // add
    message.data.data32[1] = skip[0];
    message.data.data32[2] = skip[1];
    message.data.data32[3] = 1;  // request from an application
    xcb_send_event(connection, 0, RootOf(connection, native),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
  }
  xcb_flush(connection);
}

void FlushWindowRequests() {
  if (xcb_connection_t* connection = X11Connection()) xcb_flush(connection);
}

}  // namespace platform::qt
