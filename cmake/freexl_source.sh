#!/usr/bin/env bash
# Usage: freexl_source.sh FOLDER
# Fetches the source of Debian 12's FreeXL (the .xls reader, which Debian
# builds for Linux only) into FOLDER/freexl-<version>, for the cross build to
# compile for Windows. apt-get checks every file against the archive's signed
# index (the Release file signed with the Debian archive keys, the Sources
# index it lists, the hashes of the .dsc that index holds, the hashes of the
# tarballs the .dsc holds), over a private list of sources: nothing of the
# machine's apt set-up is changed, and no root is needed. Debian 12's 1.0.6
# is taken on every machine: FreeXL 2 needs expat and minizip, which mingw
# lacks, and 1.0.6 reads what the calendar workbook is (Excel 97-2003).
set -euo pipefail
folder=$1
mkdir -p "$folder/apt/lists/partial" "$folder/apt/cache/archives/partial" "$folder/download"
folder=$(cd "$folder" && pwd)
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
[ -r "$keyring" ] || { echo "freexl_source.sh: $keyring missing (package debian-archive-keyring)" >&2; exit 1; }
# The mirror the machine itself uses for Debian, else Debian's own.
mirror=$(grep -rhoE 'https?://[^ ]*/debian/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null |
  grep -v security | head -n 1 | tr -d ' ' || true)
echo "deb-src [signed-by=$keyring] ${mirror:-http://deb.debian.org/debian} bookworm main" >"$folder/apt/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$folder/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$folder/apt/lists" -o "Dir::Cache=$folder/apt/cache"
  -o "Dir::State::status=/dev/null" -o Debug::NoLocking=1 -q)
[ "$(id -u)" -ne 0 ] || apt_options+=(-o APT::Sandbox::User=root)
log=$folder/apt/fetch.log
if ! { apt-get "${apt_options[@]}" update &&
  (cd "$folder/download" && apt-get "${apt_options[@]}" source --download-only freexl/bookworm); } >"$log" 2>&1; then
  tail -n 20 "$log" >&2
  echo "freexl_source.sh: fetching FreeXL's source failed (log: $log)" >&2
  exit 1
fi
dsc=$(ls "$folder"/download/freexl_*.dsc)
rm -rf "$folder/source"
# dpkg-source checks the tarballs against the .dsc's hashes as it unpacks them.
if ! dpkg-source -x "$dsc" "$folder/source" >>"$log" 2>&1; then
  tail -n 20 "$log" >&2
  echo "freexl_source.sh: unpacking $dsc failed (log: $log)" >&2
  exit 1
fi
