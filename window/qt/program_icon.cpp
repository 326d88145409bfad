#include "window/qt/program_icon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <iterator>
#include <vector>

namespace window::qt {

namespace {

// The sizes drawn when the program is built (resources/CMakeLists.txt), smallest
// first: title bars, trays and the About box.
constexpr int kSides[] = {SW_ICON_SIDES};

// The picture drawn at `side` pixels when the program was built.
QPixmap BuiltPicture(int side) {
  QImageReader reader(QStringLiteral(":/icons/spacewarden-%1.png").arg(side), "png");
  // Read by Qt's own PNG reader: guessing the format would load and ask every
  // image plug-in installed, Qt Svg's among them.
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImageReader(&reader);
}

// The smallest built size that covers `size`, or the largest there is.
int CoveringSide(const QSize& size) {
  for (const int side : kSides) {
    if (side >= size.width() && side >= size.height()) return side;
  }
  return kSides[std::size(kSides) - 1];
}

// The program's picture, read at a size when that size is first asked for, so a
// start pays only for the sizes that are shown; a size between the built ones is
// scaled down from the next larger one.
class DrivePicture final : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    for (const QPixmap& shown : shown_) {
      if (shown.size() == size) return shown;
    }
    QPixmap shown = BuiltPicture(CoveringSide(size));
    if (shown.size() != size) shown = shown.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown_.push_back(shown);
    return shown;
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int side : kSides) sizes.append(QSize(side, side));
    return sizes;
  }

  QIconEngine* clone() const override { return new DrivePicture(*this); }

 private:
  std::vector<QPixmap> shown_;
};

}  // namespace

QIcon ProgramIcon() {
  // Pictures compiled into the program rather than an icon plug-in, so the icon
  // is there on every installation.
  return QIcon(new DrivePicture);
}

}  // namespace window::qt
