#include "platform/qt/monitor_changes.h"

#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/qt/x11_connection.h"

namespace platform::qt {
namespace {

// RandR's events, counted from the extension's first event code:
// RRScreenChangeNotify and RRNotify (an output's or a CRTC's change).
constexpr std::uint8_t kScreenChangeNotify = 0;
constexpr std::uint8_t kNotify = 1;

// The first event code of the server's RandR extension, if it has one.
std::optional<std::uint8_t> RandrFirstEvent(xcb_connection_t* connection) {
  static constexpr char kName[] = "RANDR";
  const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
      xcb_query_extension_reply(connection, xcb_query_extension(connection, sizeof kName - 1, kName), nullptr),
      &std::free);
  if (!reply || reply->present == 0) return std::nullopt;
  return reply->first_event;
}

std::vector<xcb_window_t> RootWindows(xcb_connection_t* connection) {
  std::vector<xcb_window_t> roots;
  for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem > 0; xcb_screen_next(&it))
    roots.push_back(it.data->root);
  return roots;
}

// Hands every screen's figures as Qt's platform holds them to Qt, as its
// platform does itself when it reports a change: a QScreen whose geometry or
// available area differs takes them and emits its change signals; one that
// holds them already stays as it is.
void BringScreensUpToDate() {
  for (QScreen* screen : QGuiApplication::screens()) {
    const QPlatformScreen* platform = screen->handle();
    if (platform == nullptr) continue;
    QWindowSystemInterface::handleScreenGeometryChange(screen, platform->geometry(), platform->availableGeometry());
  }
}

}  // namespace

// The server tells of a change of its monitors (RandR 1.5's, which xrandr
// --setmonitor and --delmonitor define) by a ConfigureNotify of its root
// window, and of an output's, a CRTC's or the screen's change by RandR's own
// events. Qt reads the server's events first through the native event filters,
// then itself: a zero timer started by the filter runs once Qt has read the
// whole burst and changed its platform screens.
class MonitorChanges::Watch final : public QAbstractNativeEventFilter {
 public:
  Watch(xcb_connection_t* connection, std::function<void()> changed)
      : randrFirstEvent_(RandrFirstEvent(connection)), roots_(RootWindows(connection)) {
    pending_.setSingleShot(true);
    pending_.setInterval(0);
    QObject::connect(&pending_, &QTimer::timeout, [changed = std::move(changed)] {
      BringScreensUpToDate();
      changed();
    });
    qGuiApp->installNativeEventFilter(this);
  }
  ~Watch() override {
    if (qGuiApp != nullptr) qGuiApp->removeNativeEventFilter(this);
  }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType == "xcb_generic_event_t" && TellsOfMonitors(*static_cast<const xcb_generic_event_t*>(message)))
      pending_.start();
    return false;  // Qt reads it all the same
  }

 private:
  bool TellsOfMonitors(const xcb_generic_event_t& event) const {
    const auto code = static_cast<std::uint8_t>(event.response_type & 0x7f);
    if (code == XCB_CONFIGURE_NOTIFY) {
      const xcb_window_t window = reinterpret_cast<const xcb_configure_notify_event_t&>(event).window;
      return std::find(roots_.begin(), roots_.end(), window) != roots_.end();
    }
    return randrFirstEvent_ && (code == *randrFirstEvent_ + kScreenChangeNotify || code == *randrFirstEvent_ + kNotify);
  }

  const std::optional<std::uint8_t> randrFirstEvent_;
  const std::vector<xcb_window_t> roots_;
  QTimer pending_;
};

MonitorChanges::MonitorChanges(QObject& owner, std::function<void()> changed) : QObject(&owner) {
  if (xcb_connection_t* connection = X11Connection()) watch_ = std::make_unique<Watch>(connection, std::move(changed));
}

MonitorChanges::~MonitorChanges() = default;

}  // namespace platform::qt
