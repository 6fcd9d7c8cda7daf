// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include <QString>

#include <QAccessibleWidget>

#include "paint_order.h"

class BoardSurface;

// What a screen reader sees of the surface: its painted labels as children of their own
// (the 15 rod labels, right to left, then "Base 10" and "Hexadecimal", each with its
// current text and visibility), followed by the buttons and the box. Before Qt 6.8, which
// has no announcement event, the status region follows them: nothing of it is drawn; it
// holds the sentence last said about the learner's action (SpokenFeedback) as a
// notification, which shows with each new sentence, as a live status region does.
class BoardSurfaceAccessible : public QAccessibleWidget {
public:
    static constexpr int kPaintedLabelCount = ::kPaintedLabelCount;
    static constexpr bool kHasStatusRegion = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

    explicit BoardSurfaceAccessible(BoardSurface* surface);
    ~BoardSurfaceAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    BoardSurface* surface() const;

    // Puts a sentence into the status region and, while a screen reader listens, shows it
    // there anew. Without a status region (Qt 6.8 and later) it does nothing.
    void announce(const QString& sentence);

    // Creates the interface for a BoardSurface; for QAccessible::installFactory.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

    // The status region's current sentence and whether it shows; for its parts.
    struct Status {
        QString sentence;
        bool shown = false;
    };
    const Status& status() const { return m_status; }

private:
    std::array<QAccessibleInterface*, kPaintedLabelCount> m_labels{};
    std::array<QAccessible::Id, kPaintedLabelCount> m_ids{};
    // The status region, its notification and the notification's message, in this order.
    std::array<QAccessibleInterface*, 3> m_statusParts{};
    std::array<QAccessible::Id, 3> m_statusIds{};
    Status m_status;
};
