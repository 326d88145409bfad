#include "platform/qt/first_frame.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/qt/x11_connection.h"

namespace platform::qt {
namespace {

template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

// Whether the server takes pixels of `depth` and `visual` as Qt's RGB32 images
// hold them: 24-bit true colour, 32 bits a pixel in this machine's byte order,
// red, green and blue in the third, second and first byte.
bool TakesRgb32(xcb_connection_t* connection, std::uint8_t depth, xcb_visualid_t visual) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const auto native =
      std::endian::native == std::endian::little ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
  if (depth != 24 || setup->image_byte_order != native) return false;
  bool wholeWords = false;
  for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem > 0; xcb_format_next(&format)) {
    if (format.data->depth == depth) wholeWords = format.data->bits_per_pixel == 32 && format.data->scanline_pad == 32;
  }
  if (!wholeWords) return false;
  for (auto screen = xcb_setup_roots_iterator(setup); screen.rem > 0; xcb_screen_next(&screen)) {
    for (auto depths = xcb_screen_allowed_depths_iterator(screen.data); depths.rem > 0; xcb_depth_next(&depths)) {
      for (auto type = xcb_depth_visuals_iterator(depths.data); type.rem > 0; xcb_visualtype_next(&type)) {
        if (type.data->visual_id != visual) continue;
        return type.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && type.data->red_mask == 0xFF0000 &&
               type.data->green_mask == 0x00FF00 && type.data->blue_mask == 0x0000FF;
      }
    }
  }
  return false;
}

// Sets the native window's background to `pixmap` (none: XCB_BACK_PIXMAP_NONE).
void SetBackground(xcb_connection_t* connection, xcb_window_t window, xcb_pixmap_t pixmap) {
  xcb_change_window_attributes(connection, window, XCB_CW_BACK_PIXMAP, &pixmap);
  xcb_flush(connection);
}

// Takes the background away at the window's first expose: by then the server
// has painted it, and Qt paints the window itself.
class FirstExpose final : public QObject {
 public:
  explicit FirstExpose(QWindow& window) : QObject(&window) { window.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = static_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && window->isExposed()) {
      if (xcb_connection_t* connection = X11Connection())
        SetBackground(connection, static_cast<xcb_window_t>(window->winId()), XCB_BACK_PIXMAP_NONE);
      window->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }
};

// A pixmap on the server holding `frame`, sent in strips that each fit in one request.
xcb_pixmap_t ServerPixmap(xcb_connection_t* connection, xcb_window_t window, const QImage& frame) {
  const xcb_pixmap_t pixmap = xcb_generate_id(connection);
  const auto width = static_cast<std::uint16_t>(frame.width());
  xcb_create_pixmap(connection, 24, pixmap, window, width, static_cast<std::uint16_t>(frame.height()));
  const xcb_gcontext_t context = xcb_generate_id(connection);
  xcb_create_gc(connection, context, pixmap, 0, nullptr);
  const auto line = static_cast<std::uint32_t>(frame.bytesPerLine());
  // A request's length is counted in 4-byte units; a put-image request's header is 24 bytes.
  const std::uint32_t room = xcb_get_maximum_request_length(connection) * 4 - 24;
  const int strip = std::max(1, static_cast<int>(room / line));
  for (int top = 0; top < frame.height(); top += strip) {
    const int rows = std::min(strip, frame.height() - top);
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, context, width, static_cast<std::uint16_t>(rows), 0,
                  static_cast<std::int16_t>(top), 0, 24, line * static_cast<std::uint32_t>(rows),
                  frame.constScanLine(top));
  }
  xcb_free_gc(connection, context);
  return pixmap;
}

}  // namespace

void PresetFirstFrame(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  QWindow* handle = window.windowHandle();
  if (connection == nullptr || handle == nullptr) return;
  const auto native = static_cast<xcb_window_t>(handle->winId());
  const ReplyOf<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, native), nullptr), &std::free);
  const ReplyOf<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, native), nullptr), &std::free);
  if (!geometry || !attributes || !TakesRgb32(connection, geometry->depth, attributes->visual)) return;
  const QImage frame = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // A frame of another size than the native window (a scaled screen) would be
  // shown tiled or cut: the window is left as Qt makes it.
  if (frame.width() != geometry->width || frame.height() != geometry->height) return;
  const xcb_pixmap_t pixmap = ServerPixmap(connection, native, frame);
  SetBackground(connection, native, pixmap);
  // The window holds the pixmap as long as it is its background.
  xcb_free_pixmap(connection, pixmap);
  new FirstExpose(*handle);
}

}  // namespace platform::qt
