/*
 * Parses the compiled-in XPM data into a new pixmap on each call.
 */
#include "icon.h"

#include "korvinel.xpm"

QPixmap korvinelIcon()
{
    return QPixmap(korvinel_xpm);
}
