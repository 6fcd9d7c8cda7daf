// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A bare Qt window replaced on F1 the way the program's shell replaces its window on Reset:
// the old window is closed (deleted later, once the event loop is back) and a fresh one is
// shown and activated. It has a menu bar and four push buttons, named as the program's first
// four stops of the Tab order are for a screen reader ("View Answers", then two more, then
// "Rod 1 upper beads"); Space on the last one changes its description as a bead press does.
// Nothing of the program is in it: the same driver (bench/listening_reset_memory.py) runs it
// and the program, to tell Qt's and the accessibility bus's share of memory growth from ours.
// With BARE_RESET_XSYNC=1 in the environment (and Xlib at build time), each replacement ends
// with an XSync on Qt's Xlib display, which lets Xlib forget the requests it keeps count of.
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#ifdef BARE_RESET_HAVE_XLIB
#include <X11/Xlib.h>
#endif

namespace {

constexpr auto kTitle = "Korvinel Version 1.03 - By Dremmit";

class BareWindow : public QMainWindow {
public:
    BareWindow()
    {
        setWindowTitle(QString::fromLatin1(kTitle));
        QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("&New"), this, &BareWindow::replace);
        file->addAction(QStringLiteral("E&xit"), qApp, &QApplication::quit);
        menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

        auto* central = new QWidget(this);
        auto* layout = new QHBoxLayout(central);
        QPushButton* first = nullptr;
        for (const char* name : {"View Answers", "Base 10", "Hexadecimal", "Rod 1 upper beads"}) {
            auto* button = new QPushButton(QString::fromLatin1(name), central);
            layout->addWidget(button);
            first = first ? first : button;
        }
        auto* bead = static_cast<QPushButton*>(layout->itemAt(3)->widget());
        bead->setAccessibleDescription(QStringLiteral("0 of 2 upper beads at the beam"));
        connect(bead, &QPushButton::clicked, bead, [bead] {
            static int presses = 0;
            bead->setAccessibleDescription(QStringLiteral("%1 of 2 upper beads at the beam").arg(++presses % 3));
        });
        setCentralWidget(central);
        first->setFocus();
        auto* reset = new QShortcut(QKeySequence(Qt::Key_F1), this);
        connect(reset, &QShortcut::activated, this, &BareWindow::replace);
        resize(640, 200);
    }

    static void showNew()
    {
        auto* window = new BareWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        window->activateWindow();
    }

private:
    void replace()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        close();  // deleted later, once the event loop is back
        showNew();
        QGuiApplication::setQuitOnLastWindowClosed(true);
#ifdef BARE_RESET_HAVE_XLIB
        static const bool xsync = qEnvironmentVariableIntValue("BARE_RESET_XSYNC") == 1;
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (xsync && x11 != nullptr && x11->display() != nullptr) {
            XSync(x11->display(), False);
        }
#endif
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow::showNew();
    return QApplication::exec();
}
