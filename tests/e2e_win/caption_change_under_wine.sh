#!/usr/bin/env bash
# A line whose drive's figures change shows its new caption on the screen
# exactly as a full repaint of the panel draws it: once with a caption of the
# same width (drawn at once, without a paint message) and once with a narrower
# one (the line resized, the frame's strip beside it painted again).
source "$(dirname "$0")/lib.sh"

start_widget

mkdir "$WORK/e"
mount -t tmpfs -o size=64m tmpfs "$WORK/e"
driver drive E "$WORK/e" || fail "drive E: was not given"
lines_are() { [ "$(driver lines | tr -d '\r')" = "$1" ]; }
wait_until 6 lines_are CDE || fail "no line for drive E: after it came: $(driver lines | tr -d '\r')"

read -r x y width height < <(driver rect | tr -d '\r')
shot() { import -window root -crop "${width}x${height}+${x}+${y}" "$1"; }
# The panel as the screen shows it once it stands still: two shots a driver's
# round apart (far longer than Wine takes to put a window's drawing on the
# screen) that are the same.
settled_shot() {
  shot "$WORK/before.png"
  driver texts >/dev/null
  shot "$1"
  cmp -s "$WORK/before.png" "$1"
}
e_caption_has() { driver texts | tr -d '\r' | grep -q "^Eドライブ容量：$1/"; }

# FIGURES: E:'s line shows them, and its pixels are those of a full repaint.
drawn_as_repainted() {
  wait_until 10 e_caption_has "$1" || fail "E:'s line did not come to show $1: $(driver texts | tr -d '\r')"
  wait_until 10 settled_shot "$WORK/changed.png" || fail "the panel did not stand still after E: showed $1"
  driver repaint || fail "the panel was not painted anew"
  wait_until 10 settled_shot "$WORK/repainted.png" || fail "the panel did not stand still after its repaint"
  cmp -s "$WORK/changed.png" "$WORK/repainted.png" ||
    fail "with $1 on E: the screen showed what a repaint does not draw"
}

read -r _ _ wide _ < <(driver line-rect 2 | tr -d '\r')
# 64 MB free to 44 MB: the caption keeps its width.
fallocate -l 20M "$WORK/e/filling"
drawn_as_repainted 44MB
read -r _ _ same _ < <(driver line-rect 2 | tr -d '\r')
[ "$same" = "$wide" ] || fail "E:'s line changed its width from $wide to $same for a caption as wide"
# 44 MB to 4 MB: one digit fewer, a narrower line.
fallocate -l 60M "$WORK/e/filling"
drawn_as_repainted 4MB
read -r _ _ narrow _ < <(driver line-rect 2 | tr -d '\r')
[ "$narrow" -lt "$wide" ] || fail "E:'s line kept its width $wide for a narrower caption"

driver drive E || fail "drive E: was not taken away"
driver close || fail "the panel took no WM_CLOSE"
expect_clean_exit "WM_CLOSE"
