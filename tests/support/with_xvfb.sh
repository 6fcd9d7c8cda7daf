#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command on the real X11 platform: a virtual X server (Xvfb) of its own, no window
# manager, Qt's xcb platform. Usage: with_xvfb.sh <command> [arguments...]
set -euo pipefail

source "$(dirname "$0")/x11_session.sh"
start_xvfb
export QT_QPA_PLATFORM=xcb

status=0
"$@" || status=$?
exit "$status"
