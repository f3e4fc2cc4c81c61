#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of what `cmake --install` and the Debian package hold.
#   tests/install/check.sh BUILD_DIR VERSION CHECK     CHECK: desktop, metainfo, man, options, package
set -euo pipefail
build=$1 version=$2 check=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The check's own home and XDG folders: the tools it runs keep their caches there, not in the user's.
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_CACHE_HOME=$tmp/home/.cache \
  XDG_DATA_HOME=$tmp/home/.local/share XDG_STATE_HOME=$tmp/home/.local/state
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"
root=$tmp/root/usr
id=org.calcora.Calcora

fail() { echo "FAIL: $*" >&2; exit 1; }
install_tree() { cmake --install "$build" --prefix "$root" >/dev/null; }
# A program run here has neither a display nor the user's settings.
bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$tmp/home" "$@"; }

case $check in
desktop)
  install_tree
  entry=$root/share/applications/$id.desktop
  out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
  [[ -z $out ]] || fail "desktop-file-validate reports: $out"
  grep -qx 'Exec=calcora' "$entry" || fail "the entry does not start calcora"
  # One main category, so that the menu shows the entry once.
  grep -qx 'Categories=Education;Math;Chemistry;Physics;' "$entry" || fail "categories"
  grep -qx "Icon=$id" "$entry" || fail "icon name"
  [[ -x $root/bin/calcora ]] || fail "no program in bin/"
  [[ -s $root/share/icons/hicolor/scalable/apps/$id.svg ]] || fail "no scalable icon"
  for size in 16 22 24 32 48 64 128 256; do
    png=$root/share/icons/hicolor/${size}x$size/apps/$id.png
    [[ -s $png ]] || fail "no $size px icon"
    file "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not $size x $size: $(file "$png")"
  done
  ;;
metainfo)
  install_tree
  appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo does not name the desktop entry"
  grep -q "<release version=\"$version\"" "$root/share/metainfo/$id.metainfo.xml" || fail "release $version"
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$root/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo names no project licence"
  grep -q '<metadata_license>CC0-1.0</metadata_license>' "$root/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo's own licence is not CC0-1.0"
  # Calcora has no web page or mailbox: the metainfo names no address to check on the network.
  ! grep -Eq '://|@' "$root/share/metainfo/$id.metainfo.xml" || fail "the metainfo names an address"
  ;;
man)
  install_tree
  page=$root/share/man/man1/calcora.1.gz
  text=$(MANWIDTH=80 man --warnings -l "$page" 2>"$tmp/warnings") || fail "man -l"
  [[ ! -s $tmp/warnings ]] || fail "man warns: $(cat "$tmp/warnings")"
  for heading in NAME SYNOPSIS DESCRIPTION WINDOWS KEYS OPTIONS "EXIT STATUS" FILES AUTHORS COPYRIGHT "SEE ALSO"; do
    grep -q "^$heading" <<<"$text" || fail "the page has no $heading"
  done
  grep -q -- '--version' <<<"$text" || fail "the page does not tell --version"
  grep -q 'GPL-3.0-or-later' <<<"$text" || fail "the page does not name the licence"
  ;;
options)
  install_tree
  program=$root/bin/calcora
  [[ $(bare "$program" --version) == "Calcora $version" ]] || fail "--version prints: $(bare "$program" --version)"
  [[ $(bare "$program" -v) == "Calcora $version" ]] || fail "-v"
  help=$(bare "$program" --help) || fail "--help status"
  grep -q -- '--version' <<<"$help" || fail "--help does not list --version"
  # Without a display (also with a platform named that needs one): one line that says so and how to
  # start it, status 1, no abort of Qt's.
  for platform in "" xcb "wayland;xcb"; do
    status=0
    bare env ${platform:+QT_QPA_PLATFORM="$platform"} "$program" >"$tmp/out" 2>"$tmp/err" || status=$?
    ((status == 1)) || fail "without a display ($platform) calcora ends with status $status, not 1: $(cat "$tmp/err")"
    [[ ! -s $tmp/out && $(wc -l <"$tmp/err") -eq 1 ]] || fail "without a display, not one line: $(cat "$tmp/out" "$tmp/err")"
    grep -q "no display.*desktop" "$tmp/err" || fail "without a display calcora says: $(cat "$tmp/err")"
  done
  for wrong in --bogus -platform stray; do
    status=0
    bare "$program" "$wrong" >"$tmp/out" 2>"$tmp/err" || status=$?
    ((status == 2)) || fail "$wrong ends with status $status, not 2"
    [[ ! -s $tmp/out && $(wc -l <"$tmp/err") -eq 1 ]] || fail "$wrong: not one line of error: $(cat "$tmp/err")"
  done
  ;;
package)
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >/dev/null 2>"$tmp/cpack" || fail "cpack: $(cat "$tmp/cpack")"
  deb=$(echo "$tmp"/pkg/calcora_"$version"_*.deb)
  [[ -f $deb ]] || fail "no package calcora_${version}_*.deb"
  files=$(dpkg-deb -c "$deb" | awk '{print $6}')
  for f in ./usr/bin/calcora ./usr/share/applications/$id.desktop ./usr/share/icons/hicolor/scalable/apps/$id.svg \
    ./usr/share/icons/hicolor/48x48/apps/$id.png ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/man/man1/calcora.1.gz ./usr/share/doc/calcora/copyright ./usr/share/doc/calcora/changelog.gz; do
    grep -qx -- "$f" <<<"$files" || fail "the package lacks $f"
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  for d in fonts-liberation2 libcups2 libqt6widgets6 libqt6printsupport6 libqt6svg6 libc6; do
    grep -q "\b$d\b" <<<"$depends" || fail "the package does not depend on $d: $depends"
  done
  # The print stack (libcups and what it needs: GnuTLS, Kerberos, Avahi ...) is loaded on the first
  # print, not at start-up: nothing the program is linked with brings it.
  dpkg-deb -x "$deb" "$tmp/unpacked"
  linked=$(ldd "$tmp/unpacked/usr/bin/calcora") || fail "ldd: $linked"
  ! grep -Eq 'libcups|libgnutls' <<<"$linked" || fail "the program is linked with the print stack: $linked"
  # The copyright file carries Calcora's licence and the whole licence of the font compiled into it.
  dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/calcora/copyright >"$tmp/copyright"
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$tmp/copyright" ||
    fail "the copyright file is not machine-readable"
  for licence in GPL-3.0-or-later OFL-1.1; do
    grep -qx "License: $licence" "$tmp/copyright" || fail "the copyright file has no licence $licence"
  done
  grep -q 'SIL OPEN FONT LICENSE Version 1.1' "$tmp/copyright" && grep -q 'DEALINGS IN THE FONT SOFTWARE' "$tmp/copyright" ||
    fail "the copyright file lacks the text of the font's licence"
  # Calcora has no web page.
  [[ -z $(dpkg-deb -f "$deb" Homepage) ]] || fail "the package names a homepage: $(dpkg-deb -f "$deb" Homepage)"
  # Every tag lintian has, the pedantic and informational ones too, but the spelling "Millenium" the
  # Time table's unit carries and, for a build without Debian's hardening flags (not scripts/package.sh's),
  # the tags that say so, of the program and of its print module. Lintian keeps its temporary files in a
  # folder of the check's.
  mkdir "$tmp/lintian-tmp"
  TMPDIR=$tmp/lintian-tmp lintian --pedantic --display-info --display-experimental --tag-display-limit 0 \
    --fail-on error,warning "$deb" >"$tmp/lintian" 2>&1 || fail "lintian: $(grep -v 'root privileges' "$tmp/lintian")"
  allowed='^I: calcora: spelling-error-in-binary Millenium Millennium \[usr/bin/calcora\]$'
  grep -q -- -D_FORTIFY_SOURCE "$build/CMakeCache.txt" ||
    allowed+='|^I: calcora: hardening-no-(fortify-functions|bindnow) \[usr/(bin/calcora|lib/.*/calcora-print\.so)\]$'
  tags=$(grep -E '^[EWIPXO]: ' "$tmp/lintian" | grep -Ev "$allowed" || true)
  [[ -z $tags ]] || fail "lintian: $tags"
  ;;
*)
  fail "no check $check"
  ;;
esac
echo "$check: ok"
