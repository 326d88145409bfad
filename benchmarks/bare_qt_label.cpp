// The floor the widget is measured against: a bare Qt label that shows the free
// and the total space of one drive (QStorageInfo), read again every second.
// Usage: bench_bare_qt_label [mount point]
#include <QApplication>
#include <QLabel>
#include <QStorageInfo>
#include <QTimer>

namespace {

QString FreeOfTotal(QStorageInfo& drive) {
  drive.refresh();
  constexpr qint64 kMegabyte = 1024 * 1024;
  return QStringLiteral("%1MB/%2MB").arg(drive.bytesAvailable() / kMegabyte).arg(drive.bytesTotal() / kMegabyte);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QStorageInfo drive(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/"));
  QLabel label(FreeOfTotal(drive));
  label.setWindowTitle(QStringLiteral("bare Qt label"));
  label.show();
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, &label, [&] { label.setText(FreeOfTotal(drive)); });
  tick.start(1000);
  return QApplication::exec();
}
