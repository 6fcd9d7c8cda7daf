// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Resident memory after 10 and after 1,000 Resets (with bead clicks between them), on the
// offscreen platform, inside the application's event loop as the program runs.
#include <cstdio>
#include <random>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <unistd.h>

#include "form1.h"
#include "shell.h"

namespace {

// Measures how resident memory grows over 1,000 Resets, by reading the process's own figure from
// /proc after the tenth and after the last. The whole run sits in one zero-delay timer callback,
// so it starts only once exec() is running. The random seed is fixed, which makes each run press
// the same buttons.
long long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field counts resident pages: 2,000 pages of 4,096 bytes give 8,000 KiB.
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) / 1024 : -1;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setApplicationIdentity();
    Shell shell;
    shell.start();
    long long afterTen = 0;
    QTimer::singleShot(0, [&] {
        std::mt19937 random(3);
        for (int i = 1; i <= 1000; ++i) {
            Form1* window = shell.window();
            for (int clicks = static_cast<int>(random() % 4); clicks > 0; --clicks) {
                window->findChild<QPushButton*>(QStringLiteral("Command%1").arg(1 + random() % 30))->click();
            }
            window->findChild<QPushButton*>(QStringLiteral("ComReset"))->click();
            QCoreApplication::processEvents();
            // This callback does not return to the event loop between Resets, so deferred
            // deletions must be sent by hand or every replaced window would still count as memory
            // in use.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (i == 10) {
                afterTen = residentKiB();
            }
        }
        const long long afterThousand = residentKiB();
        std::printf("reset memory: RSS after 10 Resets %lld KiB, after 1000 %lld KiB, difference %lld KiB\n",
                    afterTen, afterThousand, afterThousand - afterTen);
        shell.window()->close();
    });
    return QApplication::exec();
}
