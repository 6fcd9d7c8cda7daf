// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "opaque.h"

// A push button of the window. Enter, Return and keypad Enter click it while it has the
// focus, as Space does (a plain push button outside a dialog takes only Space). It also
// tells whether the click it is sending came from the mouse.
class PushButton : public OpaqueOverSurface<QPushButton> {
public:
    using OpaqueOverSurface<QPushButton>::OpaqueOverSurface;

    // True while the clicked signal of a mouse click is being delivered.
    bool clickedByMouse() const { return m_mouseClick; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!event->isAutoRepeat()) {
                click();
            }
            event->accept();
            return;
        }
        OpaqueOverSurface<QPushButton>::keyPressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        m_mouseClick = true;
        OpaqueOverSurface<QPushButton>::mouseReleaseEvent(event);
        m_mouseClick = false;
    }

private:
    bool m_mouseClick = false;
};
