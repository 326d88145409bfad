// Watches a display for the first top-level window that a program maps and for
// the first drawing into it, and prints the wall-clock time of each (µs since
// the epoch), as the X server sees them:
//   ready            the watch is in place; start the program now
//   map <µs>         the first window mapped on the root window
//   paint <µs>       the first drawing into that window after its map
// Drawing is seen through the DAMAGE extension, so the watch needs nothing from
// the program it times. A window's damage is asked for when it is created, so a
// program that draws right after its map cannot slip by. Qt's windows have no
// background of their own, so the server draws nothing into them at the map:
// the first damage is the program's first paint.
// Usage: bench_window_watch (DISPLAY names the display); ends after the paint.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

long long NowMicroseconds() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

}  // namespace

int main() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "window watch: cannot open the display\n");
    return 1;
  }
  const std::unique_ptr<xcb_damage_query_version_reply_t, FreeReply> version(xcb_damage_query_version_reply(
      connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
  if (!version || damage == nullptr || !damage->present) {
    std::fprintf(stderr, "window watch: the display has no DAMAGE extension\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &events));
  std::printf("ready\n");
  std::fflush(stdout);

  xcb_window_t mapped = XCB_NONE;
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const long long now = NowMicroseconds();
    const std::unique_ptr<xcb_generic_event_t, FreeReply> owned(event);
    const std::uint8_t type = event->response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      xcb_damage_create(connection, xcb_generate_id(connection), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
      xcb_flush(connection);
    } else if (type == XCB_MAP_NOTIFY && mapped == XCB_NONE) {
      mapped = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
      std::printf("map %lld\n", now);
      std::fflush(stdout);
    } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && mapped != XCB_NONE &&
               reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == mapped) {
      std::printf("paint %lld\n", now);
      std::fflush(stdout);
      break;
    }
  }
  xcb_disconnect(connection);
  return 0;
}
