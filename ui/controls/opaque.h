// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <utility>

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "qt_layout.h"
#include "layout.h"

// A child widget that paints the window background under itself first, so that Qt
// need not repaint the surface beneath it whenever the widget changes. Every child
// stands on plain background, clear of the painted elements.
template <class Base>
class OpaqueOverSurface : public Base {
public:
    template <class... Args>
    explicit OpaqueOverSurface(Args&&... args) : Base(std::forward<Args>(args)...)
    {
    }

protected:
    bool event(QEvent* event) override
    {
        const bool handled = Base::event(event);
        if (event->type() == QEvent::Polish) {
            // The style's polish marks buttons and boxes as see-through; this one is not.
            this->setAttribute(Qt::WA_OpaquePaintEvent);
        }
        return handled;
    }

    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter painter(this);
            painter.fillRect(event->rect(), toQColor(kBackground, this->palette()));
        }
        Base::paintEvent(event);
    }
};
