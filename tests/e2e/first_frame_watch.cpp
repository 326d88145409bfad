// Watches a display for the first window a program maps on the root (menus and
// other windows that bypass the window manager aside) and writes what the
// server shows in it right at that map: the watch reads the window's pixels as
// soon as it hears of the map, with the server held meanwhile, so a window
// that is painted only once its program has seen the map is read unpainted.
// Usage: first_frame_watch FILE (DISPLAY names the display). Prints "ready"
// once it watches; then writes the pixels to FILE as raw RGB, 8 bits each,
// prints "WIDTHxHEIGHT" and ends.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using Owned = std::unique_ptr<Reply, FreeReply>;

int Fail(const char* why) {
  std::fprintf(stderr, "first frame watch: %s\n", why);
  return 1;
}

// Whether the server hands pixels of `depth` out 32 bits wide.
bool WholeWords(const xcb_setup_t* setup, std::uint8_t depth) {
  for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem > 0; xcb_format_next(&format)) {
    if (format.data->depth == depth) return format.data->bits_per_pixel == 32;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: first_frame_watch FILE");
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) return Fail("cannot open the display");
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
  const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  if (Owned<xcb_generic_error_t> error{xcb_request_check(
          connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &events))})
    return Fail("cannot watch the root window");
  std::printf("ready\n");
  std::fflush(stdout);

  while (Owned<xcb_generic_event_t> event{xcb_wait_for_event(connection)}) {
    if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) continue;
    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
    if (map->override_redirect) continue;
    xcb_grab_server(connection);
    const Owned<xcb_get_geometry_reply_t> geometry{
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, map->window), nullptr)};
    Owned<xcb_get_image_reply_t> image;
    if (geometry) {
      image.reset(xcb_get_image_reply(connection,
                                      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, map->window, 0, 0,
                                                    geometry->width, geometry->height, ~0u),
                                      nullptr));
    }
    xcb_ungrab_server(connection);
    xcb_flush(connection);
    if (!image) return Fail("the mapped window could not be read");
    if (image->depth != 24 || !WholeWords(setup, image->depth) || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
      return Fail("the window's pixels are not 24-bit colour in 32-bit words, low byte first");
    const std::uint8_t* pixels = xcb_get_image_data(image.get());
    const int count = geometry->width * geometry->height;
    if (xcb_get_image_data_length(image.get()) < count * 4) return Fail("the window's pixels came short");
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(count) * 3);
    for (int i = 0; i < count; ++i) {
      const std::uint8_t* pixel = pixels + static_cast<std::ptrdiff_t>(i) * 4;
      rgb.insert(rgb.end(), {pixel[2], pixel[1], pixel[0]});
    }
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr || std::fwrite(rgb.data(), 1, rgb.size(), file) != rgb.size() || std::fclose(file) != 0)
      return Fail("the pixels could not be written");
    std::printf("%dx%d\n", geometry->width, geometry->height);
    xcb_disconnect(connection);
    return 0;
  }
  return Fail("the display closed before a window was mapped");
}
