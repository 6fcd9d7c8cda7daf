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
# No error, no warning, and of the notes only what cannot be helped: the id's capital
# letters (it is the desktop entry's id too), and, in AppStream before 1.0, not knowing
# the developer element that 1.0 asks for in place of developer_name.
appstreamcli validate --no-net --pedantic "$metainfo" >"$prefix/validate.out" 2>&1 \
    || { cat "$prefix/validate.out"; fail "metainfo does not validate"; }
notes=$(grep -E '^[EWIP]: ' "$prefix/validate.out" \
    | grep -vE '^P: [^ ]+ cid-contains-uppercase-letter ' \
    | grep -vE '^I: [^ ]+ unknown-tag developer$' || true)
[ -z "$notes" ] || { cat "$prefix/validate.out"; fail "appstreamcli $(appstreamcli --version): $notes"; }
grep -q '<developer id="[a-z][a-z0-9.-]*">' "$metainfo" || fail "developer element with an id missing"
grep -q '<url type="homepage">https://' "$metainfo" || fail "homepage missing"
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
