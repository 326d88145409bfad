/*
 * Sets Qt's switch against X11 shared memory on construction and unsets it in DisplayOpened, both
 * only if the environment did not already have it.
 */
#include "platform/qt/display_pictures.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform::qt {
namespace {

constexpr char kSharedMemoryOff[] = "QT_XCB_NO_MITSHM";

}  // namespace

PicturesThroughTheDisplayConnection::PicturesThroughTheDisplayConnection()
    : own_(!qEnvironmentVariableIsSet(kSharedMemoryOff)) {
  if (own_) qputenv(kSharedMemoryOff, QByteArrayLiteral("1"));
}

void PicturesThroughTheDisplayConnection::DisplayOpened() const {
  if (own_) qunsetenv(kSharedMemoryOff);
}

}  // namespace platform::qt
