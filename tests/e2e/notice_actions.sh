#!/usr/bin/env bash
# What the real widget's notice does when it is clicked, on a real notification
# daemon (dunst, on a private session bus). The drive /mnt/b has 300 MB free and
# a kept history of a week, the last 6 hours losing 1 MB a minute, so it is
# full within a day:
# its notice tells when ("約5時間で満杯"), and a click on it (the action
# "default") opens the drive's week on a graph. The drive's trash (.Trash-$uid)
# holds 1.5 GB, as a file manager counts it: the notice says so and offers
# "ごみ箱を空にする", which asks first; No keeps the trash, Yes empties it (the
# files, their records and the trash's directorysizes), and the notice, still
# the one of the drive, no longer offers it. With SW_GRAPH_SCREENSHOT set
# (scripts/low_space_screenshot.sh) the graph window is written there as a PNG.
source "$(dirname "$0")/notification_daemon.bash"
on_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh"

start_virtual_display
# The daemon's "do action" invokes a notice's default action; its menu of a
# notice's actions is a dmenu, here one that picks "ごみ箱を空にする".
cat >"$PROGRAM_FOLDER/choose.sh" <<'CHOOSE'
#!/bin/sh
grep -m 1 -F 'ごみ箱を空にする'
CHOOSE
chmod +x "$PROGRAM_FOLDER/choose.sh"
start_notification_daemon "[global]
  dmenu = $PROGRAM_FOLDER/choose.sh
"

mkdir -p "$(dirname "$SETTINGS_FILE")"
# The history, as the widget keeps it: beyond the last 6 hours a sample every
# tenth minute of a drive filling by 180 MB a day and cleaned up each midnight, then
# one a minute down to the free space the drive has at the start, a minute ago.
mkdir -m 700 -p "$XDG_CACHE_HOME/spacewarden"
awk -v now="$(($(date +%s) / 60))" 'BEGIN {
  print "spacewarden free space history 1"
  for (minute = now - now % 10 - 7 * 1440 + 10; minute < now - 360; minute += 10)
    printf "/mnt/b\t%d\t%d\n", minute, 620 - 180 * (minute % 1440) / 1440
  for (ago = 360; ago >= 1; ago--) printf "/mnt/b\t%d\t%d\n", now - ago, 300 + ago
}' >"$XDG_CACHE_HOME/spacewarden/free-space-history"

# Inside the fixed drives, before the widget starts: /mnt/b filled to 300 MB free
# and a trash of the user's on it. Its disk image is sparse: 1.5 GB to whoever
# lists the trash, no space taken on the drive.
cat >"$PROGRAM_FOLDER/prepared.sh" <<'INSIDE'
read -r available block < <(stat -f -c '%a %S' /mnt/b)
head -c $((available * block - 300 * 1048576)) /dev/zero >/mnt/b/filler
trash=/mnt/b/.Trash-$(id -u)
mkdir -m 700 -p "$trash/files/photos" "$trash/info"
truncate -s 1536M "$trash/files/disk.img"
head -c 4096 /dev/zero >"$trash/files/photos/beach.jpg"
for name in disk.img photos; do
  printf '[Trash Info]\nPath=%s\nDeletionDate=2026-12-30T10:00:00\n' "$name" >"$trash/info/$name.trashinfo"
done
printf '4096 1798624800000 photos\n' >"$trash/directorysizes"
exec "$(dirname "$0")/spacewarden"
INSIDE
start_widget "$1" "$PROGRAM_FOLDER/prepared.sh"
# The trash is the user's as the widget runs: root in a user namespace of its own.
uid=$(id -u)
[[ $UNSHARE_OPTIONS == *--map-root-user* ]] && uid=0
trash=/proc/$WIDGET_PID/root/mnt/b/.Trash-$uid

# The notice goes at once, and again in place once the trash is measured.
offers_trash() { last_notice | grep -q 'string "empty-trash"'; }
wait_until 20 offers_trash || fail "no notice offered to empty the trash: $(cat "$PROGRAM_FOLDER/notify.log")"
notice=$(last_notice)
for part in '約5時間で満杯' 'ごみ箱に 1.5GB あります' 'string "default"' 'string "ごみ箱を空にする"'; do
  [[ $notice == *"$part"* ]] || fail "the notice lacks $part: $notice"
done
[ "$(dunstctl count displayed)" -eq 1 ] || fail "$(dunstctl count displayed) notices shown for one drive, not one"

# A click on the notice: the drive's graph.
graph_shown() { xdotool search --onlyvisible --name '^空き容量の推移 – /mnt/b$'; }
dunstctl action 0
wait_until 20 graph_shown || fail "a click on the notice opened no graph of /mnt/b"
graph=$(graph_shown | head -n 1)
if [ -n "${SW_GRAPH_SCREENSHOT:-}" ]; then
  import -display "$DISPLAY" -window "$graph" +repage -strip "png:$SW_GRAPH_SCREENSHOT" || fail "the picture was not written"
fi

# "ごみ箱を空にする": the question is a window of the widget's title beside its own.
asking() { [ "$(xdotool search --onlyvisible --name '^Spacewarden$' | wc -l)" -ge 2 ]; }
answered() { ! asking; }
question() { xdotool search --onlyvisible --name '^Spacewarden$' | grep -vx "$WIDGET_WINDOW" | head -n 1; }
# answer KEY: chooses the action from the daemon's menu and answers its question with KEY.
answer() {
  dunstctl context
  wait_until 20 asking || fail "ごみ箱を空にする asked nothing"
  xdotool windowfocus --sync "$(question)"
  xdotool key "$1"
  wait_until 20 answered || fail "the question did not close on $1"
}
# No is the default: Return keeps the trash.
answer Return
sent_before_yes=$(notices_sent)
[ -f "$trash/files/disk.img" ] && [ -f "$trash/files/photos/beach.jpg" ] && [ -f "$trash/info/disk.img.trashinfo" ] &&
  [ -f "$trash/directorysizes" ] || fail "No emptied the trash: $(ls -R "$trash")"

answer alt+y
emptied() { [ -z "$(ls -A "$trash/files")" ] && [ -z "$(ls -A "$trash/info")" ] && [ ! -e "$trash/directorysizes" ]; }
wait_until 20 emptied || fail "Yes left in the trash: $(ls -RA "$trash")"
updated() { [ "$(notices_sent)" -gt "$sent_before_yes" ]; }
wait_until 20 updated || fail "the notice was not updated once the trash was emptied"
notice=$(last_notice)
[[ $(grep -o 'uint32 [0-9]*' <<<"$notice") != 'uint32 0' ]] || fail "the update is a new notice, not the drive's: $notice"
[[ $notice != *'empty-trash'* && $notice != *'ごみ箱'* ]] || fail "the notice still offers the trash: $notice"
[[ $notice == *'約5時間で満杯'* ]] || fail "the updated notice lost its forecast: $notice"
[ "$(dunstctl count displayed)" -eq 1 ] || fail "$(dunstctl count displayed) notices shown for one drive, not one"
xdotool search --onlyvisible --name '^空き容量の推移 – /mnt/b$' | grep -qx "$graph" || fail "the graph window went"

stop_widget TERM
echo "notice actions: passed"
