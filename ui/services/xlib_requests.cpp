// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xlib_requests.h"

#include <QGuiApplication>

#ifdef KORVINEL_HAVE_XLIB
#include <X11/Xlib.h>
#endif

void forgetXlibRequests()
{
#ifdef KORVINEL_HAVE_XLIB
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->display() != nullptr) {
        // Xlib's own reply drops the record of every request before it.
        XSync(x11->display(), False);
    }
#endif
}
