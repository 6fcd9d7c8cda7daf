// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lets Xlib forget the requests it keeps a record of on the toolkit's X connection. The
// toolkit reads that connection's replies and events through XCB, so Xlib never learns that
// they were answered: it keeps a record (some 24 bytes) of each request sent after it last
// held the connection, for as long as the program runs (a dozen or so for each window
// created). One round trip to the X server drops them all. Does nothing on other platforms.
void forgetXlibRequests();
