// Draws the program's SVG picture as a PNG of one size, when the program is
// built, so the program itself carries finished pictures and needs no SVG
// renderer at run time.
//
//   render_icon <picture.svg> <side> <picture.png>

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_icon <picture.svg> <side> <picture.png>\n");
    return EXIT_FAILURE;
  }
  const QString svg = QString::fromLocal8Bit(argv[1]);
  const int side = std::atoi(argv[2]);
  const QString png = QString::fromLocal8Bit(argv[3]);

  QSvgRenderer picture(svg);
  if (!picture.isValid() || side <= 0) {
    std::fprintf(stderr, "render_icon: cannot draw %s at %s pixels\n", argv[1], argv[2]);
    return EXIT_FAILURE;
  }
  // The same premultiplied format a window's pixmap has, so the finished picture
  // matches what drawing it at run time gave.
  QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  QPainter painter(&drawn);
  picture.render(&painter, drawn.rect());
  painter.end();
  if (!drawn.save(png, "PNG")) {
    std::fprintf(stderr, "render_icon: cannot write %s\n", argv[3]);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
