#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package, unpacks it into a scratch root and checks what it carries,
# then lets lintian judge it with Debian's default profile, as a distribution would: no
# error and no warning may remain.
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build_dir" && cpack -G DEB -B "$work/out" >/dev/null)
deb="$work/out/korvinel_1.0.0.3_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"); found: $(ls "$work/out")"

[ "$(dpkg-deb -f "$deb" Package)" = korvinel ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = 1.0.0.3 ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins fonts-liberation2 libqt6dbus6; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# The sound library is loaded only where the beep needs it, and the program starts without it.
! grep -q libcanberra <<<"$depends" || fail "Depends names a sound library: $depends"
recommends=$(dpkg-deb -f "$deb" Recommends)
# The beep on Wayland, and Qt's own texts (the farewell box's button) in the learner's language.
for wanted in qt6-wayland sound-theme-freedesktop libcanberra0 libcanberra-pulse qt6-translations-l10n; do
    grep -q "$wanted" <<<"$recommends" || fail "Recommends lacks $wanted: $recommends"
done

dpkg-deb -x "$deb" "$work/root"
for path in usr/bin/korvinel usr/share/applications/org.korvinel.Korvinel.desktop \
            usr/share/metainfo/org.korvinel.Korvinel.metainfo.xml \
            usr/share/icons/hicolor/32x32/apps/org.korvinel.Korvinel.png \
            usr/share/icons/hicolor/256x256/apps/org.korvinel.Korvinel.png; do
    [ -e "$work/root/$path" ] || fail "$path missing from the package"
done
[ -x "$work/root/usr/bin/korvinel" ] || fail "usr/bin/korvinel is not executable"
echo "package: $(basename "$deb") with its dependencies and files"

status=0
lintian --fail-on error,warning --display-info --no-tag-display-limit "$deb" >"$work/lintian.out" 2>&1 || status=$?
cat "$work/lintian.out"
grep -E '^[EW]: ' "$work/lintian.out" && fail "lintian reports errors or warnings"
[ "$status" -eq 0 ] || fail "lintian ended with status $status"
echo "lintian: $(basename "$deb") has no error and no warning"
