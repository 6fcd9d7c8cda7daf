// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>

// The program's one picture, 32 x 32: window icon and the picture at the client area's corner.
// Built once, on first use, and shared by every window for the life of the application:
// Qt keys the scaled copies of an icon in its process-wide pixmap cache by the picture,
// so a picture built anew for every window would leave a new cache entry behind each time.
const QPixmap& korvinelIcon();

// The same picture as a window icon, shared in the same way.
const QIcon& korvinelWindowIcon();
