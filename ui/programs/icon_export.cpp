// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Build tool: writes the program's icon as PNG files for the desktop's icon theme, at
// its own 32 x 32 and enlarged by whole factors pixel for pixel (no blur), and, when a
// third argument names it, as a Windows .ico file.
// Usage: icon_export <output folder> <icon name> [<file.ico>]
#include <cstdio>

#include <QDir>
#include <QImage>

#include "korvinel.xpm"

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <output folder> <icon name> [<file.ico>]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QImage icon(korvinel_xpm);
    for (const int size : {32, 64, 128, 256}) {
        const QString sizeFolder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
        if (!QDir().mkpath(sizeFolder) ||
            !icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                 .save(QStringLiteral("%1/%2.png").arg(sizeFolder, name))) {
            std::fprintf(stderr, "cannot write the %dx%d icon\n", size, size);
            return 1;
        }
    }
    if (argc == 4 && !icon.save(QString::fromLocal8Bit(argv[3]), "ICO")) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
