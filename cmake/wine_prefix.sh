# Sourced with the Wine prefix's path: sets up Wine headless and quiet for the
# prefix, makes the prefix on first use, and leaves `sw_wine` (the command that
# runs a Windows program) and `sw_wineserver` defined. A lock keeps programs
# started in parallel from making it twice.
export WINEPREFIX=$1
export WINEDEBUG=-all
export WINEARCH=win64
# No Mono or Gecko installer prompts: the tests need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
# A Japanese system, as the program assumes: Wine takes the ANSI code page
# (CP932) and the user's language from the locale.
sw_wine=(env LC_ALL=ja_JP.UTF-8)
# Wine keeps an address of every process for itself (the shared user data at
# 0x7ffe0000). Debian's Wine has no preloader to claim it before the kernel
# lays the process out, and the kernel puts the heap anywhere in the GiB above
# Wine's loader (0x7d000000): now and then over that address, and Wine ends at
# once ("failed to map the shared user data", status 1). Without address
# randomization the heap starts right after the loader, below Wine's address.
if setarch "$(uname -m)" -R true 2>/dev/null; then
  sw_wine+=(setarch "$(uname -m)" -R)
fi
sw_wine+=(/usr/lib/wine/wine64)
sw_wineserver=(env LC_ALL=ja_JP.UTF-8 /usr/lib/wine/wineserver)

# The Japanese system fonts the program asks for by name, drawn with the
# Japanese font installed here. regedit takes a UTF-16 file: `wine reg add`
# would mangle the names in the command line.
sw_write_font_replacements() {
  {
    printf '\xff\xfe'
    iconv -f UTF-8 -t UTF-16LE <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"ＭＳ ゴシック"="VL Gothic"
"ＭＳ Ｐゴシック"="VL PGothic"
"MS Gothic"="VL Gothic"
"MS PGothic"="VL PGothic"
REG
  } >"$1"
}

# The prefix is complete once its server has written it out and ended; the
# mark says so (Wine's own files appear while it is still being made). A mark
# older than this file belongs to a prefix made another way: it is made again.
sw_ready="$WINEPREFIX.ready"
sw_setup="${BASH_SOURCE[0]}"
if [ ! "$sw_ready" -nt "$sw_setup" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! "$sw_ready" -nt "$sw_setup" ]; then
      unset DISPLAY WAYLAND_DISPLAY
      "${sw_wineserver[@]}" -k 2>/dev/null || true
      rm -rf "$WINEPREFIX" "$sw_ready"
      mkdir -p "$WINEPREFIX"
      "${sw_wine[@]}" wineboot --init >/dev/null 2>&1
      sw_write_font_replacements "$WINEPREFIX/drive_c/fonts.reg"
      "${sw_wine[@]}" regedit /S 'C:\fonts.reg' >/dev/null 2>&1
      "${sw_wineserver[@]}" -w
      rm -f "$WINEPREFIX/drive_c/fonts.reg"
      touch "$sw_ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
