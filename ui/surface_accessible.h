// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include <QAccessibleWidget>

#include "paint_order.h"

class BoardSurface;

// What a screen reader sees of the surface: its painted labels as children of their own
// (the 15 rod labels, right to left, then "Base 10" and "Hexadecimal", each with its
// current text and visibility), followed by the buttons and the box.
class BoardSurfaceAccessible : public QAccessibleWidget {
public:
    static constexpr int kPaintedLabelCount = ::kPaintedLabelCount;

    explicit BoardSurfaceAccessible(BoardSurface* surface);
    ~BoardSurfaceAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    BoardSurface* surface() const;

    // Creates the interface for a BoardSurface; for QAccessible::installFactory.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

private:
    std::array<QAccessibleInterface*, kPaintedLabelCount> m_labels{};
    std::array<QAccessible::Id, kPaintedLabelCount> m_ids{};
};
