#pragma once

#include <utility>

#include <QPaintEvent>
#include <QPainter>

#include "colours.h"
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
        this->setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter painter(this);
            painter.fillRect(event->rect(), toQColor(kBackground, this->palette()));
        }
        Base::paintEvent(event);
    }
};
