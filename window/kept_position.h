#pragma once
// A window's position kept in the twips it was given. Twips turn into whole
// pixels when the window is placed, and pixels back into twips give another
// figure whenever the twips were no whole number of pixels (Left=12000 at 7.6
// twips a pixel). So the twips a window was placed at stand for its position
// for as long as it stays on the pixel they gave, at the same scale; a window
// that really moved (dragged, brought onto a screen, moved by the window
// manager) or whose scale changed is measured from its pixels again.

namespace window::twips {

struct Position final {
  float left;
  float top;
  friend bool operator==(const Position&, const Position&) = default;
};

class KeptPosition final {
 public:
  // The window was placed at `twips`, which put it on pixel `x`, `y` at `perPixel`.
  void Keep(Position twips, int x, int y, double perPixel);

  // The window's position when it stands on pixel `x`, `y` at `perPixel`: the
  // kept twips while they still describe it, otherwise the twips of the pixels.
  Position At(int x, int y, double perPixel) const;

  // Whether the window stands on the pixel it was last placed on (at any scale).
  bool Holds(int x, int y) const { return kept_ && x == x_ && y == y_; }

 private:
  bool kept_ = false;
  Position twips_{0, 0};
  int x_ = 0;
  int y_ = 0;
  double perPixel_ = 0;
};

}  // namespace window::twips
