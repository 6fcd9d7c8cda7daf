// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Prints "ready", then one line "bell" for every XKB bell the X server rings, until killed.
// The X11 sound test counts these lines against the bead clicks.
#include <cstdio>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

int main()
{
    int eventBase = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int reason = 0;
    Display* display = XkbOpenDisplay(nullptr, &eventBase, &errorBase, &major, &minor, &reason);
    if (!display) {
        std::fprintf(stderr, "xkb_bell_counter: cannot open the display with XKB (reason %d)\n", reason);
        return 1;
    }
    if (!XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask)) {
        std::fprintf(stderr, "xkb_bell_counter: cannot select bell events\n");
        return 1;
    }
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != eventBase)
            continue;
        const auto* xkbEvent = reinterpret_cast<const XkbAnyEvent*>(&event);
        if (xkbEvent->xkb_type == XkbBellNotify) {
            std::printf("bell\n");
            std::fflush(stdout);
        }
    }
}
