// The floor of a Qt program for a changing tick: one line showing a drive's free
// and total space, drawn from glyphs looked up once (QRawFont: the digits and the
// fixed characters' glyph indexes and advances) with drawGlyphRun, no text layout,
// the drive read with statvfs every second and only the changed part repainted.
// Usage: bench_lean_qt_probe [mount point]
#include <sys/statvfs.h>

#include <QApplication>
#include <QGlyphRun>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <string>

namespace {

QString FreeOfTotal(const std::string& mountPoint) {
  struct statvfs figures {};
  if (statvfs(mountPoint.c_str(), &figures) != 0) return QStringLiteral("-");
  constexpr double kMegabyte = 1024.0 * 1024.0;
  const auto megabytes = [&](fsblkcnt_t blocks) {
    return static_cast<qint64>(static_cast<double>(blocks) * static_cast<double>(figures.f_frsize) / kMegabyte);
  };
  return QStringLiteral("%1MB/%2MB").arg(megabytes(figures.f_bavail)).arg(megabytes(figures.f_blocks));
}

class GlyphLine final : public QWidget {
 public:
  GlyphLine() : font_(QRawFont::fromFont(font())) {
    const QString known = QStringLiteral("0123456789MB/-");
    const QList<quint32> glyphs = font_.glyphIndexesForString(known);
    const QList<QPointF> advances = font_.advancesForGlyphIndexes(glyphs);
    for (qsizetype i = 0; i < known.size(); ++i) glyphs_.insert(known[i], {glyphs[i], advances[i].x()});
  }

  void Show(const QString& text) {
    if (text == text_) return;
    qsizetype same = 0;
    while (same < text.size() && same < text_.size() && text[same] == text_[same]) ++same;
    text_ = text;
    QList<quint32> indexes;
    QList<QPointF> positions;
    double x = 0;
    double changedAt = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (i == same) changedAt = x;
      const Glyph glyph = glyphs_.value(text[i]);
      indexes.push_back(glyph.index);
      positions.push_back(QPointF(x, 0));
      x += glyph.advance;
    }
    run_.setRawFont(font_);
    run_.setGlyphIndexes(indexes);
    run_.setPositions(positions);
    const QSize size(static_cast<int>(std::ceil(x)), static_cast<int>(std::ceil(font_.ascent() + font_.descent())));
    if (size != this->size()) {
      resize(size);
    } else {
      update(QRect(static_cast<int>(changedAt), 0, width(), height()));
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawGlyphRun(QPointF(0, font_.ascent()), run_);
  }

 private:
  struct Glyph {
    quint32 index = 0;
    double advance = 0;
  };
  QRawFont font_;
  QHash<QChar, Glyph> glyphs_;
  QString text_;
  QGlyphRun run_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::string mountPoint = argc > 1 ? argv[1] : "/";
  GlyphLine line;
  line.setWindowTitle(QStringLiteral("lean Qt probe"));
  line.Show(FreeOfTotal(mountPoint));
  line.show();
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, &line, [&] { line.Show(FreeOfTotal(mountPoint)); });
  tick.start(1000);
  return QApplication::exec();
}
