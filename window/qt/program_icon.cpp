#include "window/qt/program_icon.h"

#include <QIconEngine>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <memory>
#include <utility>
#include <vector>

namespace {

// The sizes the icon offers: title bars, trays and the About box.
constexpr int kSides[] = {16, 22, 24, 32, 48, 64, 128};

// The program's picture, drawn from its SVG at a size when that size is first
// asked for, so a start pays only for the sizes that are shown.
class DrivePicture final : public QIconEngine {
 public:
  explicit DrivePicture(std::shared_ptr<QSvgRenderer> picture) : picture_(std::move(picture)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    picture_->render(painter, rect);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    for (const QPixmap& drawn : drawn_) {
      if (drawn.size() == size) return drawn;
    }
    QPixmap drawn(size);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    paint(&painter, drawn.rect(), mode, state);
    painter.end();
    drawn_.push_back(drawn);
    return drawn;
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int side : kSides) sizes.append(QSize(side, side));
    return sizes;
  }

  QIconEngine* clone() const override { return new DrivePicture(*this); }

 private:
  std::shared_ptr<QSvgRenderer> picture_;
  std::vector<QPixmap> drawn_;
};

}  // namespace

QIcon ProgramIcon() {
  // Drawn here rather than through an icon plug-in, so the icon is there on every
  // installation.
  auto picture = std::make_shared<QSvgRenderer>(QStringLiteral(":/icons/spacewarden.svg"));
  if (!picture->isValid()) return QIcon();
  return QIcon(new DrivePicture(std::move(picture)));
}
