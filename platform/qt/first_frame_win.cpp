#include "platform/qt/first_frame.h"

#include <QWidget>

namespace platform::qt {

// Windows has the window painted before it shows it.
void PresetFirstFrame(QWidget&) {}

}  // namespace platform::qt
