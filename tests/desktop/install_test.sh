#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the build into a scratch prefix and checks what a desktop needs from it.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
app=org.korvinel.Korvinel

[ -x "$prefix/bin/korvinel" ] || fail "bin/korvinel missing"
desktop="$prefix/share/applications/$app.desktop"
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
grep -qx 'Name=Korvinel' "$desktop" || fail "Name"
grep -qx 'Exec=korvinel' "$desktop" || fail "Exec must take no arguments"
grep -qx 'Categories=Education;Math;' "$desktop" || fail "Categories"
grep -qx "Icon=$app" "$desktop" || fail "Icon"

metainfo="$prefix/share/metainfo/$app.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "metainfo does not validate"
grep -q '<release version="1.0.0.3"' "$metainfo" || fail "release 1.0.0.3 missing"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo" || fail "launchable"

# Every language the program speaks, in the menu entry and the software-centre record too.
for ts in "$(dirname "$0")"/../../translations/korvinel_*.ts; do
    lang=$(basename "$ts" .ts)
    lang=${lang#korvinel_}
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=." "$desktop" || fail "$key[$lang] missing from the desktop entry"
    done
    grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "summary in $lang missing"
    grep -q "<p xml:lang=\"$lang\">" "$metainfo" || fail "description in $lang missing"
done

for size in 32 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "icon ${size}x${size}: $(file "$icon")"
done
echo "install: binary, desktop entry, metainfo and four icon sizes in place"
