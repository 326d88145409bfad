#include "panel/capacity_text.h"

#include "runtime/number.h"

namespace panel {
namespace {

constexpr double kUnit = 1024.0;

// A unit is too large for a figure when the figure, written with one decimal in
// that unit, starts with the digit 0 (below 0.95 of the unit).
bool StartsWithZero(const rt::Text& text) { return !text.empty() && text.front() == u'0'; }

// What follows a drive's letter before "ドライブ容量": a space after a mount
// point longer than "/", so the eye sees where a path such as "/media/user/写真
// ドライブ (USB)" ends; nothing after "/" or after a Windows drive letter ("C").
rt::Text LetterPart(const rt::Text& letter) {
  return letter.size() > 1 && letter.front() == u'/' ? letter + u" " : letter;
}

}  // namespace

rt::Text F_GetSizeText(double bytes) {
  // Each figure is divided afresh from the byte count, as the unit tests compare
  // against the figure of the next larger unit.
  const double megabytes = bytes / kUnit / kUnit;
  if (StartsWithZero(rt::NumberText(rt::RoundHalfEven(megabytes, 1)))) {
    return rt::NumberText(rt::RoundHalfEven(bytes / kUnit)) + u"KB";
  }
  const rt::Text gigabytes = rt::NumberText(rt::RoundHalfEven(bytes / kUnit / kUnit / kUnit, 1));
  if (StartsWithZero(gigabytes)) return rt::NumberText(rt::RoundHalfEven(megabytes)) + u"MB";
  return gigabytes + u"GB";
}

bool ShowsName(const rt::Text& name, std::uint8_t nameCheck) { return !name.empty() && nameCheck == 1; }

rt::Text F_GetDiskCaption(const rt::Text& letter, const rt::Text& name, std::uint8_t nameCheck, double freeBytes,
                          double totalBytes) {
  const rt::Text figures = F_GetSizeText(freeBytes) + u"/" + F_GetSizeText(totalBytes);
  if (ShowsName(name, nameCheck)) return name + u"：" + figures;
  return LetterPart(letter) + u"ドライブ容量：" + figures;
}

rt::Text F_GetNoMediumCaption(const rt::Text& letter) {
  return LetterPart(letter) + u"ドライブ容量：ディスクが入っていません";
}

}  // namespace panel
