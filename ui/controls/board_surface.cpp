// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_surface.h"

#include <cmath>
#include <utility>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "icon.h"
#include "practice_strip.h"
#include "qt_layout.h"

namespace {

// Divides in floating point and only then rounds to the nearest whole pixel, so a bead between two
// pixels is not always pulled to the upper one, as integer division would do.
int topPixels(float twips)
{
    return static_cast<int>(std::lround(twips / static_cast<float>(kTwipsPerPixel)));
}

// A line of odd or even width, centred on its pixel, with square ends.
QRect lineRect(const LineGeometry& line)
{
    const PixelRect r = linePixels(line);
    return {r.left, r.top, r.width, r.height};
}

} // namespace

// Fills the arrays directly instead of through the setters: nothing is on screen yet, so neither a
// repaint nor an accessibility event is due.
BoardSurface::BoardSurface(QWidget* parent)
    : QWidget(parent), m_icon(korvinelIcon()), m_labelFont(toQFont(kRodLabelFont, Letters::Digits)),
      m_modeCaptionFont(toQFont(kModeCaptionFont))
{
    for (int i = 0; i < kUpperBeadCount; ++i) {
        m_upperTops[static_cast<std::size_t>(i)] = restingTop(BeadArray::Shape1, i);
    }
    for (int i = 0; i < kLowerBeadCount; ++i) {
        m_lowerTops[static_cast<std::size_t>(i)] = restingTop(BeadArray::Shape2, i);
    }
    m_captions.fill(QStringLiteral("0"));
    m_labelsShown.fill(true);
    m_labelsShown[kLabHexLabel] = false;  // decimal mode at start
    // Everything is painted here, opaque, from the background up.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Sends two events, both addressed to the child numbered `label`. The state passed in the first
// names which state changed, not its new value, so it is set for showing and hiding alike.
// setPaintedLabelVisible stores the new value before calling this, so a reader that asks back gets
// the current one.
void BoardSurface::notifyLabelShown(int label, bool shown)
{
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessible::State invisible;
    invisible.invisible = true;
    QAccessibleStateChangeEvent stateEvent(this, invisible);
    stateEvent.setChild(label);
    QAccessible::updateAccessibility(&stateEvent);
    // Over AT-SPI this is the change of the label's "showing" state.
    QAccessibleEvent showEvent(this, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    showEvent.setChild(label);
    QAccessible::updateAccessibility(&showEvent);
}

// Runs after the new caption is stored: the event takes the new text from m_captions, and the old
// one survives only in the argument. A rod's number is also its painted label number, so it can
// index m_labelsShown and name the accessible child.
void BoardSurface::notifyCaption(int rod, const QString& oldCaption)
{
    // A hidden label tells nothing: its text stays empty until it is shown again.
    if (!QAccessible::isActive() || !m_labelsShown[static_cast<std::size_t>(rod)]) {
        return;
    }
    QAccessibleTextUpdateEvent event(this, 0, oldCaption, m_captions[static_cast<std::size_t>(rod)]);
    event.setChild(rod);
    QAccessible::updateAccessibility(&event);
}

QSize BoardSurface::sizeHint() const
{
    return {px(kClientWidth), px(kClientHeight)};
}

// An index out of range throws std::out_of_range. Writing through the reference repaints nothing,
// so changes go through setBeadTop.
float& BoardSurface::topOf(BeadArray array, int index)
{
    return array == BeadArray::Shape1 ? m_upperTops.at(static_cast<std::size_t>(index))
                                      : m_lowerTops.at(static_cast<std::size_t>(index));
}

float BoardSurface::beadTop(BeadArray array, int index) const
{
    // The cast only lets the const getter share topOf's lookup; the value is read and copied,
    // never written.
    return const_cast<BoardSurface*>(this)->topOf(array, index);
}

void BoardSurface::setBeadTop(BeadArray array, int index, float top)
{
    float& stored = topOf(array, index);
    if (stored == top) {
        return;
    }
    const Element bead{array == BeadArray::Shape1 ? ElementKind::Shape1 : ElementKind::Shape2, index};
    // elementRect reads the stored top, so the order matters: this call marks the old place, the
    // one after the assignment the new place. With both after it, the bead's old image would stay
    // on screen.
    update(elementRect(bead));
    stored = top;
    update(elementRect(bead));
}

void BoardSurface::setLabelCaption(int rod, const QString& caption)
{
    QString& stored = m_captions.at(static_cast<std::size_t>(rod));
    if (stored == caption) {
        return;
    }
    const QString old = std::exchange(stored, caption);
    // A hidden label still takes the new caption but needs no repaint; showing it later repaints
    // its rectangle with the text stored by then.
    if (m_labelsShown[static_cast<std::size_t>(rod)]) {
        update(elementRect({ElementKind::Label1, rod}));
    }
    notifyCaption(rod, old);
}

void BoardSurface::setPaintedLabelVisible(int label, bool visible)
{
    bool& stored = m_labelsShown.at(static_cast<std::size_t>(label));
    if (stored != visible) {
        stored = visible;
        // A label's rectangle does not depend on whether it is shown, so one update serves both
        // ways: hiding uncovers what lies beneath, showing paints the label.
        update(elementRect(paintedLabel(label)));
        notifyLabelShown(label, visible);
    }
}

void BoardSurface::setMarkedRod(int rod)
{
    if (rod == m_markedRod) {
        return;
    }
    // Both the old and the new mark need repainting: going from rod 3 to rod 7 clears the first
    // and draws the second. A negative rod has no rectangle and is skipped.
    if (m_markedRod >= 0) {
        update(markRect(m_markedRod));
    }
    m_markedRod = rod;
    if (rod >= 0) {
        update(markRect(rod));
    }
}

QRect BoardSurface::markRect(int rod) const
{
    return toPixels(rodMarkRect(rod));
}

QString BoardSurface::labelCaption(int rod) const
{
    return m_captions.at(static_cast<std::size_t>(rod));
}

bool BoardSurface::isLabelVisible(int rod) const
{
    return m_labelsShown.at(static_cast<std::size_t>(rod));
}

// Painting, repaint requests and hit testing all use this rectangle, so they agree on where an
// element is. Only a bead's top varies with the widget's state.
QRect BoardSurface::elementRect(Element element) const
{
    switch (element.kind) {
    case ElementKind::Shape1:
    case ElementKind::Shape2: {
        const BeadArray array = element.kind == ElementKind::Shape1 ? BeadArray::Shape1 : BeadArray::Shape2;
        // Beads are numbered row by row across the rods, so the remainder is the rod: with 15
        // rods, bead 17 stands on rod 2.
        return {px(beadLeft(element.index % kRodCount)), topPixels(beadTop(array, element.index)),
                px(kBeadWidth), px(kBeadHeight)};
    }
    case ElementKind::Line:
        return lineRect(lineGeometry(element.index));
    case ElementKind::Label1:
        return toPixels(rodLabelRect(element.index));
    case ElementKind::LabBase:
        return toPixels(kLabBaseRect);
    case ElementKind::LabHex:
        return toPixels(kLabHexRect);
    }
    return {};
}

bool BoardSurface::isElementShown(Element element) const
{
    // Beads and lines have no painted label number; they get a negative one and count as shown.
    const int label = paintedLabelNumber(element);
    return label < 0 || m_labelsShown[static_cast<std::size_t>(label)];
}

// Qt does not erase an opaque widget first, so every rectangle of the region must be filled here
// before anything is drawn on it.
void BoardSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRegion& region = event->region();
    painter.setClipRegion(region);
    for (const QRect& rect : region) {
        painter.fillRect(rect, toQColor(kBackground, palette()));
    }
    const QRect iconRect(0, 0, m_icon.width(), m_icon.height());
    if (region.intersects(iconRect)) {
        painter.drawPixmap(iconRect, m_icon);
    }
    // kPaintOrder runs from front to back. Walking it in reverse draws the rearmost element first,
    // so nearer ones cover it.
    for (auto element = kPaintOrder.rbegin(); element != kPaintOrder.rend(); ++element) {
        if (isElementShown(*element) && region.intersects(elementRect(*element))) {
            paintElement(painter, *element);
        }
    }
    if (m_markedRod >= 0 && region.intersects(markRect(m_markedRod))) {
        painter.fillRect(markRect(m_markedRod), toQColor(kRodMarkColour, palette()));
    }
}

void BoardSurface::paintElement(QPainter& painter, Element element) const
{
    const QRect rect = elementRect(element);
    const QPalette& pal = palette();
    switch (element.kind) {
    case ElementKind::Shape1:
    case ElementKind::Shape2:
        painter.drawPixmap(rect.topLeft(), beadImage(element.kind, painter.device()->devicePixelRatio()));
        return;
    case ElementKind::Line:
        painter.fillRect(rect, toQColor(lineGeometry(element.index).colour, pal));
        return;
    case ElementKind::Label1:
        painter.fillRect(rect, toQColor(kWindowBackground, pal));
        painter.setFont(m_labelFont);
        painter.setPen(toQColor(kWindowText, pal));
        // A number stands under its rod in every language: left-aligned also from right to left.
        painter.drawText(rect, Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignTop,
                         m_captions[static_cast<std::size_t>(element.index)]);
        return;
    case ElementKind::LabBase:
    case ElementKind::LabHex: {
        const std::string_view caption = element.kind == ElementKind::LabBase ? kLabBaseCaption : kLabHexCaption;
        painter.fillRect(rect, toQColor(kBackground, pal));
        painter.setFont(m_modeCaptionFont);
        painter.setPen(toQColor(kButtonText, pal));
        // A word: from the leading edge, the right one in a language written from right to left.
        painter.drawText(rect, Qt::AlignLeading | Qt::AlignTop, translatedText("Form1", caption));
        return;
    }
    }
}

// Keeps one image per bead colour and redraws it when the pixel density or the outline colour
// differs from the cached one. At a ratio of 2 the pixmap has twice the pixels each way, while
// drawing still uses logical coordinates. The returned reference shows the new image after such a
// redraw.
const QPixmap& BoardSurface::beadImage(ElementKind kind, qreal devicePixelRatio) const
{
    const bool upper = kind == ElementKind::Shape1;
    const QColor outline = toQColor(kWindowText, palette());
    BeadImage& cached = m_beadImages[upper ? 0 : 1];
    if (cached.pixmap.isNull() || cached.pixmap.devicePixelRatio() != devicePixelRatio || cached.outline != outline) {
        const QSize size(px(kBeadWidth), px(kBeadHeight));
        QPixmap pixmap(size * devicePixelRatio);
        pixmap.setDevicePixelRatio(devicePixelRatio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(toQColor(upper ? kUpperBeadFill : kLowerBeadFill, palette()));
        painter.setPen(QPen(outline, 1.0));
        // The 1-pixel outline runs along the inside of the bead's rectangle.
        painter.drawEllipse(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0));
        // Painting must end before the pixmap is copied into the cache.
        painter.end();
        cached = {pixmap, outline};
    }
    return cached.pixmap;
}

// The front-most shown element under the point decides alone: a bead lying over a label yields
// null, not the label behind it. The result points into kPaintOrder, so two hits on the same
// element compare equal as pointers.
const Element* BoardSurface::clickableAt(QPoint pos) const
{
    for (const Element& element : kPaintOrder) {
        if (isElementShown(element) && elementRect(element).contains(pos)) {
            const bool clickable = element.kind == ElementKind::Label1 || element.kind == ElementKind::LabBase;
            return clickable ? &element : nullptr;
        }
    }
    return nullptr;
}

void BoardSurface::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left one is held clears the pending click.
    m_pressed = event->button() == Qt::LeftButton ? clickableAt(event->position().toPoint()) : nullptr;
}

void BoardSurface::mouseReleaseEvent(QMouseEvent* event)
{
    // Each release ends the pending press, whatever its button. A click needs press and release on
    // the same label: pressing label 3 and letting go over label 4 emits nothing, nor does a label
    // hidden in between.
    const Element* pressed = std::exchange(m_pressed, nullptr);
    if (event->button() != Qt::LeftButton || pressed == nullptr ||
        clickableAt(event->position().toPoint()) != pressed) {
        return;
    }
    if (pressed->kind == ElementKind::Label1) {
        emit labelClicked(pressed->index);
    } else {
        // clickableAt returns only Label1 and LabBase elements, so this branch is always LabBase.
        emit labBaseClicked();
    }
}
