#!/usr/bin/env bash
# Usage: installer.sh SETUP PROGRAM DRIVER VERSION PUBLISHER
# The Windows installer as a user meets it, under Wine in a fresh prefix on a
# virtual display of its own: a silent install puts the program (PROGRAM, as
# built), its shortcut and its Apps & features entry in place; the installed
# widget starts (DRIVER sees its window); an update with the start at sign-in
# closes the running widget, which saves its settings, and starts it again; the
# silent uninstall leaves nothing but the settings folders; an install with its
# pages shown fits every button's caption and shows the program's picture.
set -euo pipefail
setup=$1 program=$2 driver=$3 version=$4 publisher=$5
source "$(dirname "$0")/../../scripts/virtual_display.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d)
# Wine keeps to the test's own folders: its prefix, and a home of its own for
# the folders it links into the prefix; no menu entries for the desktop.
export HOME=$work/home WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
mkdir -p "$HOME"
widget_pid=
cleanup() {
  [ -d "$WINEPREFIX" ] && /usr/lib/wine/wineserver -k 2>/dev/null || true
  [ -n "$widget_pid" ] && wait "$widget_pid" 2>/dev/null || true
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT

# A Japanese system, as the program assumes (the ANSI code page is CP932).
# Without address randomization, as the build's programs run (cmake/wine_prefix.sh):
# otherwise Wine now and then fails to map its shared user data and ends at once.
no_randomization=()
if setarch "$(uname -m)" -R true 2>/dev/null; then no_randomization=(setarch "$(uname -m)" -R); fi
wine() { env LC_ALL=ja_JP.UTF-8 "${no_randomization[@]}" /usr/lib/wine/wine64 "$@"; }
# wait_for_wine: until every program of the prefix has ended (bounded).
wait_for_wine() { timeout 120 /usr/lib/wine/wineserver -w; }
# windows_path VARIABLE: the value of a Windows environment variable.
windows_path() { wine cmd /c echo "%$1%" | tr -d '\r'; }
unix_path() { wine winepath -u "$1" | tr -d '\r'; }

start_virtual_display
wine wineboot --init >/dev/null 2>&1
wait_for_wine

local_app_data=$(windows_path LOCALAPPDATA)
install_win="$local_app_data\\Programs\\Spacewarden"
install=$(unix_path "$install_win")
shortcut="$(unix_path "$(windows_path APPDATA)")/Microsoft/Windows/Start Menu/Programs/Spacewarden.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Spacewarden'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'

# registry_value KEY NAME: the value's data as `wine reg query` prints it; fails when absent.
registry_value() {
  local line
  line=$(wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | grep -E "^ +$2 +REG_") || return 1
  sed -E "s/^ +$2 +REG_[A-Z_]+ +//" <<<"$line"
}

# start_installed_widget: the widget from the install folder, its window shown.
start_installed_widget() {
  wine "$install_win\\spacewarden.exe" >/dev/null 2>&1 &
  widget_pid=$!
  wine "$driver" 30 || fail "the installed widget's window did not appear"
}

# expect_widget_closed WHAT: the widget ended with status 0 after WHAT.
expect_widget_closed() {
  local status=0
  timeout 60 tail --pid="$widget_pid" -f /dev/null || fail "the widget still runs after $1"
  wait "$widget_pid" || status=$?
  widget_pid=
  [ "$status" -eq 0 ] || fail "the widget ended with status $status after $1"
}

echo "install, silent"
wine "$setup" /S || fail "the silent install failed"
wait_for_wine
for file in spacewarden.exe uninstall.exe readme.txt copyright.txt; do
  [ -f "$install/$file" ] || fail "no $file in $install"
done
cmp -s "$program" "$install/spacewarden.exe" || fail "the installed spacewarden.exe is not the program built"
[ -f "$shortcut" ] || fail "no Start menu shortcut at $shortcut"
grep -aqF 'Programs\Spacewarden\spacewarden.exe' "$shortcut" || fail "the shortcut does not start the installed program"

expected_values=(
  "DisplayName=Spacewarden"
  "DisplayVersion=$version"
  "Publisher=$publisher"
  "DisplayIcon=$install_win\\spacewarden.exe,0"
  "InstallLocation=$install_win"
  "UninstallString=\"$install_win\\uninstall.exe\""
  "QuietUninstallString=\"$install_win\\uninstall.exe\" /S"
  "NoModify=0x1"
  "NoRepair=0x1"
)
for expected in "${expected_values[@]}"; do
  name=${expected%%=*}
  value=$(registry_value "$uninstall_key" "$name") || fail "the uninstall entry has no $name"
  [ "$value" = "${expected#*=}" ] || fail "the uninstall entry's $name is '$value', not '${expected#*=}'"
done
size=$(registry_value "$uninstall_key" EstimatedSize) || fail "the uninstall entry has no EstimatedSize"
program_kb=$(($(stat -c %s "$program") / 1024))
((size >= program_kb)) || fail "EstimatedSize $size KB is less than the program's $program_kb KB"
if registry_value "$run_key" Spacewarden >/dev/null; then
  fail "a plain install starts the widget at sign-in"
fi

echo "the installed widget starts"
start_installed_widget

echo "update, silent, with the start at sign-in, while the widget runs"
wine "$setup" /S /STARTATSIGNIN=1 || fail "the silent update failed"
expect_widget_closed "the update"
value=$(registry_value "$run_key" Spacewarden) || fail "no start at sign-in after /STARTATSIGNIN=1"
[ "$value" = "\"$install_win\\spacewarden.exe\"" ] || fail "the start at sign-in runs '$value'"
settings=("$install"/*/Volumewarden.ini)
[ -f "${settings[0]}" ] || fail "the widget closed by the update saved no settings in $install"
account_folder=$(dirname "${settings[0]}")
saved_by_update=$(cat "${settings[0]}")
wine "$driver" 30 || fail "the silent update did not start the widget it closed again"

echo "uninstall, silent, while the widget the update started runs"
# Settings of an account whose program folder could not be written.
local_settings="$(unix_path "$local_app_data")/Spacewarden/someone"
mkdir -p "$local_settings"
echo "[Setting]" >"$local_settings/Volumewarden.ini"
wine "$install_win\\uninstall.exe" /S || fail "the silent uninstall failed"
# The uninstaller goes on as a copy of itself outside the folder it removes.
wait_for_wine
if wine "$driver" 1 2>/dev/null; then fail "a widget still runs after the uninstall"; fi
# The widget the update started ran with the settings the update's close saved,
# and its own close (by the uninstall) saved them unchanged.
[ "$(cat "${settings[0]}")" = "$saved_by_update" ] ||
  fail "the widget started by the update did not keep the settings it was closed with"
left=$(cd "$install" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./$(basename "$account_folder") ./$(basename "$account_folder")/Volumewarden.ini " ] ||
  fail "the uninstall left '$left' in the install folder, not the settings folder alone"
[ -f "$local_settings/Volumewarden.ini" ] || fail "the uninstall removed the settings in %LOCALAPPDATA%"
[ ! -e "$shortcut" ] || fail "the uninstall left the Start menu shortcut"
if wine reg query "$uninstall_key" >/dev/null 2>&1; then fail "the uninstall left its Apps & features entry"; fi
if registry_value "$run_key" Spacewarden >/dev/null; then fail "the uninstall left the start at sign-in"; fi

echo "install with its pages shown"
wine "$setup" >/dev/null 2>&1 &
wine "$driver" --captions 30 "次へ(N) >" || fail "a caption of the components page does not fit its button"
xdotool key Return
wine "$driver" --captions 10 "インストール(I)" || fail "a caption of the folder page does not fit its button"
xdotool key Return
wine "$driver" --captions 60 "完了(F)" || fail "a caption of the finish page does not fit its button"
# The finish page: the program's picture on the panel's light blue fills the
# page's left band (NSIS's own picture is dark blue), once the page is drawn.
picture_shown() {
  local window share
  for window in $(xdotool search --onlyvisible --name '^Spacewarden'); do
    import -window "$window" "$work/finish.png" 2>/dev/null || continue
    share=$(convert "$work/finish.png" -crop 30x200+10+60 +repage -fill black +opaque 'rgb(128,128,255)' \
      -fill white -opaque 'rgb(128,128,255)' -format '%[fx:mean]' info:)
    awk -v s="$share" 'BEGIN { exit !(s > 0.5) }' && return 0
  done
  return 1
}
end=$((SECONDS + 20))
until picture_shown; do
  ((SECONDS < end)) || fail "the finish page does not show the program's picture"
  sleep 0.2
done
echo "PASS"
