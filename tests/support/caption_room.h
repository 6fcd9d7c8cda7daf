// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QStyle>
#include <QStyleOptionButton>

// The room a push button gives its caption, as its style lays the caption out, and never
// closer than two pixels to the button's edge, whatever the style.
inline QSize captionRoom(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    QSize room = contents.intersected(button->rect().adjusted(2, 2, -2, -2)).size();
    if (!button->icon().isNull()) {
        // A picture before the words takes its width and the gap after it (QPushButton's 4 px).
        room.rwidth() -= button->iconSize().width() + 4;
    }
    return room;
}
