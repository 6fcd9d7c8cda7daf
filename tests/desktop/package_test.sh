#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian source and binary packages from the committed tree as ./build.sh
# package does (the upstream tarball by git archive, debian/ around it, dpkg-buildpackage;
# the tests of the package's build are left to CI's .ci/package-root), checks what the
# binary packages carry (the program's, korvinel, and the page's, korvinel-web), lets
# blhc check the build log for hardening flags, and lets lintian judge the .changes
# (source and binaries) as a distribution would: no error and no warning may remain, and
# the informational tags are printed.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if ! command -v dpkg-buildpackage >/dev/null || ! command -v dh >/dev/null; then
    echo "SKIP: dpkg-buildpackage or debhelper is not installed (./build.sh test installs both)"
    exit 77
fi
git -C "$source_dir" rev-parse --verify -q HEAD >/dev/null || { echo "SKIP: not a git checkout: no committed tree to package"; exit 77; }

# The Debian version is the version record's, with the first Debian revision.
project_version=$(sed -n 's/^ *VERSION \([0-9.]*\)$/\1/p' "$source_dir/CMakeLists.txt" | head -n1)
debian_version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
[ "$debian_version" = "$project_version-1" ] || fail "debian/changelog has $debian_version, the version record $project_version"

DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" "$source_dir/build.sh" package "$work/out" -Pnocheck >/dev/null \
    || fail "the package build failed"
arch=$(dpkg --print-architecture)
deb="$work/out/korvinel_${debian_version}_$arch.deb"
web_deb="$work/out/korvinel-web_${debian_version}_all.deb"
changes="$work/out/korvinel_${debian_version}_$arch.changes"
orig="$work/out/korvinel_$project_version.orig.tar.gz"
for file in "$deb" "$web_deb" "$changes" "$orig" "$work/out/korvinel_$debian_version.dsc"; do
    [ -f "$file" ] || fail "no $(basename "$file"); found: $(ls "$work/out")"
done
if tar -tzf "$orig" | grep -q "^korvinel-$project_version/debian/"; then
    fail "the upstream tarball carries debian/"
fi

[ "$(dpkg-deb -f "$deb" Package)" = korvinel ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$debian_version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "section $(dpkg-deb -f "$deb" Section)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6dbus6 libc6 fonts-liberation fonts-dejavu-core fonts-ipaexfont-gothic fonts-wqy-microhei; do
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
            usr/share/icons/hicolor/256x256/apps/org.korvinel.Korvinel.png \
            usr/share/man/man1/korvinel.1.gz usr/share/doc/korvinel/copyright \
            usr/share/doc/korvinel/changelog.Debian.gz; do
    [ -e "$work/root/$path" ] || fail "$path missing from the package"
done
[ -x "$work/root/usr/bin/korvinel" ] || fail "usr/bin/korvinel is not executable"
cmp -s "$work/root/usr/share/doc/korvinel/copyright" "$source_dir/debian/copyright" || fail "the installed copyright file is not debian/copyright"
[ ! -e "$work/root/usr/share/korvinel-web" ] || fail "the program's package carries the page"
echo "package: $(basename "$deb") with its dependencies and files"
echo "Depends: $depends"

# The page's package: architecture-independent, the one page with its copyright,
# changelog and lintian overrides, nothing else, and the page as the installed package's
# test reads it.
[ "$(dpkg-deb -f "$web_deb" Package)" = korvinel-web ] || fail "the page's package name"
[ "$(dpkg-deb -f "$web_deb" Architecture)" = all ] || fail "korvinel-web's architecture $(dpkg-deb -f "$web_deb" Architecture)"
[ "$(dpkg-deb -f "$web_deb" Version)" = "$debian_version" ] || fail "korvinel-web's version $(dpkg-deb -f "$web_deb" Version)"
[ "$(dpkg-deb -f "$web_deb" Section)" = education ] || fail "korvinel-web's section $(dpkg-deb -f "$web_deb" Section)"
web_listing=$(dpkg-deb -c "$web_deb")
web_files=$(awk '$1 !~ /^d/ { print $6 }' <<<"$web_listing" | sort | tr '\n' ' ')
expected="./usr/share/doc/korvinel-web/changelog.Debian.gz ./usr/share/doc/korvinel-web/copyright ./usr/share/korvinel-web/korvinel.html ./usr/share/lintian/overrides/korvinel-web "
[ "$web_files" = "$expected" ] || fail "korvinel-web carries $web_files, expected $expected"
grep -q '^-rw-r--r-- root/root .* \./usr/share/korvinel-web/korvinel\.html$' <<<"$web_listing" \
    || fail "the page is not root's, readable by all: $(grep korvinel.html <<<"$web_listing")"
dpkg-deb -x "$web_deb" "$work/web-root"
cmp -s "$work/web-root/usr/share/doc/korvinel-web/copyright" "$source_dir/debian/copyright" || fail "korvinel-web's copyright file is not debian/copyright"
python3 "$source_dir/debian/tests/installed-page" "$work/web-root/usr/share/korvinel-web/korvinel.html" \
    || fail "the page in korvinel-web is not the page it should be"
echo "package: $(basename "$web_deb") with the page alone"

# Every compiler and linker call of the build got dpkg-buildflags' hardening flags.
blhc "$work/out/build.log" || fail "blhc finds compiler or linker calls without the hardening flags"
echo "blhc: every compiler and linker call has the hardening flags"

status=0
lintian --pedantic --display-info --fail-on error,warning --tag-display-limit 0 "$changes" >"$work/lintian.out" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/lintian.out" || true
grep -E '^[EW]: ' "$work/lintian.out" && fail "lintian reports errors or warnings"
[ "$status" -eq 0 ] || fail "lintian ended with status $status"
echo "lintian: $(basename "$changes") (source and binary) has no error and no warning"
