// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "board_surface.h"
#include "form1.h"

// Small helpers for driving a real Form1 the way a learner does.

inline QPushButton* buttonOf(const Form1& window, const QString& name)
{
    auto* button = window.findChild<QPushButton*>(name);
    if (button == nullptr) {
        qFatal("no button %s", qPrintable(name));
    }
    return button;
}

inline QPushButton* commandOf(const Form1& window, int command)
{
    return buttonOf(window, QStringLiteral("Command%1").arg(command));
}

inline QLineEdit* textBinOf(const Form1& window)
{
    return window.findChild<QLineEdit*>(QStringLiteral("TextBin"));
}

// Makes `window` a fresh window, loaded, shown and holding the keyboard, as a test of the
// window starts; false when the window system did not show or activate it.
[[nodiscard]] inline bool openWindow(std::unique_ptr<Form1>& window)
{
    window = std::make_unique<Form1>();
    window->Form_Load();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        return false;
    }
    window->activateWindow();
    return QTest::qWaitForWindowActive(window.get());
}

// A real click: through the window system at the centre of the child, or at a point of the surface.
inline void clickAt(Form1& window, QPoint surfacePoint)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      window.surface()->mapTo(&window, surfacePoint));
}

inline void click(Form1& window, QWidget* child)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      child->mapTo(&window, child->rect().center()));
}

inline void pressKey(Form1& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

// Everything a learner can see change, to compare before and after an event.
struct VisibleState {
    std::vector<float> upperTops, lowerTops;
    QStringList captions;
    QList<bool> labelsVisible;
    bool labBase = false, labHex = false, comHex = false, comBase = false;
    QString text;
    friend bool operator==(const VisibleState&, const VisibleState&) = default;
};

inline VisibleState visibleState(const Form1& window)
{
    VisibleState state;
    const BoardSurface* surface = window.surface();
    for (int i = 0; i < kUpperBeadCount; ++i) {
        state.upperTops.push_back(surface->beadTop(BeadArray::Shape1, i));
    }
    for (int i = 0; i < kLowerBeadCount; ++i) {
        state.lowerTops.push_back(surface->beadTop(BeadArray::Shape2, i));
    }
    for (int rod = 0; rod < kRodCount; ++rod) {
        state.captions.push_back(surface->labelCaption(rod));
        state.labelsVisible.push_back(surface->isLabelVisible(rod));
    }
    state.labBase = surface->isLabBaseVisible();
    state.labHex = surface->isLabHexVisible();
    state.comHex = buttonOf(window, QStringLiteral("ComHex"))->isVisible();
    state.comBase = buttonOf(window, QStringLiteral("ComBase"))->isVisible();
    state.text = textBinOf(window)->text();
    return state;
}

// The window as it is at rest: every bead home, labels "0" and shown, decimal mode, box empty.
inline bool isAtRest(const Form1& window)
{
    const VisibleState state = visibleState(window);
    for (int i = 0; i < kUpperBeadCount; ++i) {
        if (state.upperTops[static_cast<std::size_t>(i)] != restingTop(BeadArray::Shape1, i)) {
            return false;
        }
    }
    for (int i = 0; i < kLowerBeadCount; ++i) {
        if (state.lowerTops[static_cast<std::size_t>(i)] != restingTop(BeadArray::Shape2, i)) {
            return false;
        }
    }
    const bool labels = std::all_of(state.captions.begin(), state.captions.end(),
                                    [](const QString& c) { return c == QStringLiteral("0"); }) &&
                        !state.labelsVisible.contains(false);
    return labels && state.labBase && !state.labHex && state.comHex && !state.comBase && state.text.isEmpty();
}

// Runs `steps` inside the application's own event loop, as the program runs, and returns
// what exec() returned; -1 when a watchdog had to stop a loop that did not end.
inline int runProgram(const std::function<void()>& steps, int watchdogMs = 30000)
{
    QTimer::singleShot(0, steps);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    watchdog.start(watchdogMs);
    return QApplication::exec();
}

// Hands the modal message box to `inspect` once, as soon as it shows; `poll` looks for it
// every 20 ms from now on and must outlive the box.
inline void whenMessageBoxShows(QTimer& poll, const std::function<void(QMessageBox*)>& inspect)
{
    QObject::connect(&poll, &QTimer::timeout, [&poll, inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        poll.stop();
        inspect(box);
    });
    poll.start(20);
}
