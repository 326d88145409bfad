/*
 * Maps two requested Japanese font names to the first installed font in each one's own preference
 * list, and registers nothing for a name when none of its candidates is installed.
 */
#include "app/qt/line_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace app::qt {

namespace {

// The first of the candidates that is installed; empty when none is.
QString FirstInstalled(const QStringList& candidates) {
  const QStringList installed = QFontDatabase::families();
  // The order of the candidates decides, not that of the installed list: with only TakaoGothic and
  // IPAGothic installed, IPAGothic is chosen for the first name.
  for (const QString& family : candidates) {
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
  }
  return {};
}

void Substitute(const QString& requested, const QStringList& candidates) {
  const QString family = FirstInstalled(candidates);
  if (!family.isEmpty()) QFont::insertSubstitution(requested, family);
}

}  // namespace

void SubstituteJapaneseFonts() {
  Substitute(QStringLiteral("ＭＳ ゴシック"), {QStringLiteral("VL Gothic"), QStringLiteral("IPAGothic"),
                                               QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("TakaoGothic")});
  Substitute(QStringLiteral("ＭＳ Ｐゴシック"),
             {QStringLiteral("VL PGothic"), QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
              QStringLiteral("TakaoPGothic"), QStringLiteral("VL Gothic")});
}

}  // namespace app::qt
