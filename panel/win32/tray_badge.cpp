#include "panel/win32/tray_badge.h"

#include <algorithm>
#include <optional>

#include "panel/level_paint.h"
#include "window/win32/program_icon.h"
#include "window/win32/scoped_gdi.h"

namespace panel::win32 {
namespace {

// The disc takes this share of the icon's side, so it still reads at 16 pixels.
constexpr double kBadgeShare = 0.56;

void DrawDisc(HDC dc, int side, HBRUSH fill, HPEN ring) {
  const int disc = static_cast<int>(side * kBadgeShare);
  const window::win32::SelectedObject brush(dc, fill);
  const window::win32::SelectedObject pen(dc, ring);
  ::Ellipse(dc, side - disc, side - disc, side, side);
}

}  // namespace

// The colour picture is 24 bits a pixel, without alpha, so the shell takes the
// icon's shape from the mask, which the disc is drawn into as well. A picture
// of RGB colours needs no device context (under Wine the screen's asks the
// server for the displays).
HICON BadgedIcon(HICON base, int side, std::uint32_t fill, std::uint32_t ring) {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = side;
  format.bmiHeader.biHeight = side;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 24;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const window::win32::OwnedGdi<HBITMAP> colour(
      ::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  const window::win32::OwnedGdi<HBITMAP> mask(::CreateBitmap(side, side, 1, 1, nullptr));
  const window::win32::MemoryDc memory;
  const HDC dc = memory.Get();
  if (colour.Get() == nullptr || mask.Get() == nullptr || dc == nullptr) return nullptr;
  const int ringWidth = std::max(1, side / 16);
  {
    const window::win32::OwnedBrush fillBrush(::CreateSolidBrush(fill));
    const window::win32::OwnedPen ringPen(::CreatePen(PS_SOLID, ringWidth, ring));
    const window::win32::SelectedObject picture(dc, colour.Get());
    ::DrawIconEx(dc, 0, 0, base, side, side, 0, nullptr, DI_IMAGE);
    DrawDisc(dc, side, fillBrush.Get(), ringPen.Get());
  }
  {
    // In the mask black is the icon's own, white is see-through.
    const window::win32::SelectedObject shape(dc, mask.Get());
    ::DrawIconEx(dc, 0, 0, base, side, side, 0, nullptr, DI_MASK);
    DrawDisc(dc, side, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)),
             static_cast<HPEN>(::GetStockObject(BLACK_PEN)));
  }
  ICONINFO parts{};
  parts.fIcon = TRUE;
  parts.hbmMask = mask.Get();
  parts.hbmColor = colour.Get();
  return ::CreateIconIndirect(&parts);
}

HICON BadgedProgramIcon(warnings::SpaceLevel worst, int side) {
  const std::optional<LevelPaint> badge = BadgeOf(worst);
  if (!badge) return nullptr;
  return BadgedIcon(window::win32::ProgramIcon(side), side, badge->band, badge->text);
}

}  // namespace panel::win32
