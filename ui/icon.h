#pragma once

#include <QPixmap>

// The program's one picture, 32 x 32: window icon and the picture at the client area's corner.
QPixmap korvinelIcon();
