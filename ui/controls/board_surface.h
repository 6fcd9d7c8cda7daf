// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include <QAccessible>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "board.h"
#include "layout.h"
#include "paint_order.h"

class QPainter;

// The client area's painted elements: background, icon, bars, rods, beads, rod labels
// and mode captions, in the fixed paint order. Each change repaints only the area it
// touched (the element's old and new rectangles), and only when something changed.
class BoardSurface : public QWidget {
    Q_OBJECT
public:
    explicit BoardSurface(QWidget* parent = nullptr);

    void setBeadTop(BeadArray array, int index, float top);
    void setLabelCaption(int rod, const QString& caption);
    // label: a painted label's number (Label1(0..14), kLabBaseLabel, kLabHexLabel).
    void setPaintedLabelVisible(int label, bool visible);
    // The practice task's mark under rod `rod` (0..14); -1: no mark.
    void setMarkedRod(int rod);
    int markedRod() const { return m_markedRod; }
    QRect markRect(int rod) const;

    float beadTop(BeadArray array, int index) const;
    QString labelCaption(int rod) const;
    bool isLabelVisible(int rod) const;
    bool isLabBaseVisible() const { return m_labelsShown[kLabBaseLabel]; }
    bool isLabHexVisible() const { return m_labelsShown[kLabHexLabel]; }

    // The element's rectangle in logical pixels, as painted now (outline included).
    QRect elementRect(Element element) const;
    bool isElementShown(Element element) const;

    QSize sizeHint() const override;

signals:
    void labelClicked(int rod);
    void labBaseClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Tell assistive technology that a painted label was shown or hidden, or that a shown
    // rod label's caption changed.
    void notifyLabelShown(int label, bool shown);
    void notifyCaption(int rod, const QString& oldCaption);
    void paintElement(QPainter& painter, Element element) const;
    float& topOf(BeadArray array, int index);
    // The front-most shown clickable label under pos, if any.
    const Element* clickableAt(QPoint pos) const;

    // One bead of each colour, drawn once at the screen's pixel density and stamped 105 times.
    const QPixmap& beadImage(ElementKind kind, qreal devicePixelRatio) const;

    QPixmap m_icon;
    QFont m_labelFont;
    QFont m_modeCaptionFont;
    struct BeadImage {
        QPixmap pixmap;
        QColor outline;
    };
    mutable std::array<BeadImage, 2> m_beadImages;  // Shape1, Shape2
    std::array<float, kUpperBeadCount> m_upperTops{};
    std::array<float, kLowerBeadCount> m_lowerTops{};
    std::array<QString, kRodCount> m_captions;
    std::array<bool, kPaintedLabelCount> m_labelsShown{};  // by painted label number
    const Element* m_pressed = nullptr;
    int m_markedRod = -1;
};
