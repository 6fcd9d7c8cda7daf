// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface_accessible.h"

#include <algorithm>

#include <QCoreApplication>
#include <QWidget>

#include "board_surface.h"
#include "qt_layout.h"

namespace {

// A painted label: a rod label (name "Rod n", its caption as its text) or a mode caption
// (its caption as name and text). A hidden label has no text at all, so that no answer
// reaches a screen reader while the learner practises without them.
class PaintedLabelAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    PaintedLabelAccessible(BoardSurfaceAccessible* parent, int index) : m_parent(parent), m_index(index) {}

    bool isValid() const override { return m_parent->isValid(); }
    // A painted label has no QObject behind it, so Qt cannot look it up by object; it is known by
    // the id that the frame's constructor registers.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_parent->window(); }
    QAccessibleInterface* parent() const override { return m_parent; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        const Element element = paintedLabel(m_index);
        // Whatever is not a rod label is one of the two mode captions. These keep their name while
        // hidden; only a rod's caption is an answer.
        if (element.kind != ElementKind::Label1) {
            const std::string_view caption = element.kind == ElementKind::LabBase ? kLabBaseCaption : kLabHexCaption;
            return t == QAccessible::Name ? translatedText("Form1", caption) : QString();
        }
        switch (t) {
        case QAccessible::Name:
            // Element index 0, the rightmost rod, reads "Rod 1", and index 14 reads "Rod 15".
            return QCoreApplication::translate("BoardSurface", "Rod %1").arg(element.index + 1);
        case QAccessible::Value:
            // Goes through shownText(), so a hidden rod label gives an empty value while its name
            // and description stay.
            return shownText();
        case QAccessible::Description:
            return QCoreApplication::translate("BoardSurface", "The value of rod %1, counting from the right")
                .arg(element.index + 1);
        default:
            return {};
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Asked of the surface at each query, so it follows Hide Answers without being told.
        // childAt() relies on this flag to pass over hidden labels.
        state.invisible = !m_parent->surface()->isElementShown(paintedLabel(m_index));
        state.readOnly = true;
        return state;
    }

    QRect rect() const override
    {
        const BoardSurface* surface = m_parent->surface();
        const QRect local = surface->elementRect(paintedLabel(m_index));
        // elementRect() is in the surface's own coordinates, while accessibility works in screen
        // coordinates. Only the corner needs mapping; the size stays the same.
        return {surface->mapToGlobal(local.topLeft()), local.size()};
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The text interface is the second base class, so its address differs from that of the
        // object. The cast to it must come before the conversion to void*, or Qt would call
        // through the wrong table.
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    // A rod label is controlled by the two bead buttons of its rod.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related;
        const Element element = paintedLabel(m_index);
        // `match` is a mask of the relations asked for. The search for buttons is skipped when
        // controllers are not among them, and for the mode captions.
        if (element.kind != ElementKind::Label1 || !(match & QAccessible::Controller)) {
            return related;
        }
        // The two button numbers of a rod lie kRodCount apart: element index 2 gives Command3 and
        // Command18.
        for (const int command : {element.index + 1, element.index + 1 + kRodCount}) {
            auto* button = m_parent->surface()->findChild<QWidget*>(QStringLiteral("Command%1").arg(command),
                                                                    Qt::FindDirectChildrenOnly);
            // When no direct child has the name, button is null, the query answers null, and the
            // relation is left out.
            if (QAccessibleInterface* buttonInterface = QAccessible::queryAccessibleInterface(button)) {
                related.append({buttonInterface, QAccessible::Controller});
            }
        }
        return related;
    }

    // The text: the caption while shown, nothing while hidden.
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = shownText();
        // The offsets come from the screen reader and may lie outside the text. The start is
        // clamped first because it is the lower bound for the end, and std::clamp needs its bounds
        // in order. With "12", offsets 1 and 9 give "2", while 2 and 1 give an empty text.
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    // Nothing can be selected, so both results are set to an empty range at 0.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        return {};
    }

private:
    // The one gate for the label's content: the value, the text and the character count all read
    // it, so a hidden label does not even tell how long its caption is.
    QString shownText() const
    {
        const Element element = paintedLabel(m_index);
        const BoardSurface* surface = m_parent->surface();
        if (!surface->isElementShown(element)) {
            return {};
        }
        switch (element.kind) {
        case ElementKind::Label1:
            return surface->labelCaption(element.index);
        case ElementKind::LabBase:
            return toQString(kLabBaseCaption);
        default:
            return toQString(kLabHexCaption);
        }
    }

    // Not owned. The frame's destructor deletes the labels, so the pointer holds for as long as
    // they live.
    BoardSurfaceAccessible* m_parent;
    // The place in the painted order, 0 to kPaintedLabelCount - 1; paintedLabel() turns it into an
    // element at each call.
    int m_index;
};

// A part of the status region: the region itself (a status bar, nothing of it drawn), its
// notification (shown while it holds the sentence last said) or the notification's message
// (a text holding that sentence). Screen readers read a notification out as it shows, and
// one inside a status bar without saying "notification" first.
class StatusPartAccessible : public QAccessibleInterface {
public:
    // Outermost first, the same order as in the frame's m_statusParts, where announce() finds the
    // notification at 1 and the message at 2.
    enum class Part { Region, Notification, Message };

    // Parent and child stay null until link(), because the parts point at one another and must all
    // exist first.
    StatusPartAccessible(BoardSurfaceAccessible* frame, Part part) : m_frame(frame), m_part(part) {}

    // The part above this one (the frame, for the region) and the one below (none, for the message).
    void link(QAccessibleInterface* parent, QAccessibleInterface* child)
    {
        m_parent = parent;
        m_child = child;
    }

    bool isValid() const override { return m_frame->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_frame->window(); }
    QAccessibleInterface* parent() const override { return m_parent; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? m_child : nullptr; }
    int childCount() const override { return m_child ? 1 : 0; }
    // The check for null matters for the message: its m_child is null, so a null argument would
    // otherwise match and be answered with 0.
    int indexOfChild(const QAccessibleInterface* child) const override { return child && child == m_child ? 0 : -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    // Nothing is drawn, so there is no place on the screen to report.
    QRect rect() const override { return {}; }

    QAccessible::Role role() const override
    {
        switch (m_part) {
        case Part::Region:
            return QAccessible::StatusBar;
        case Part::Notification:
            return QAccessible::Notification;
        default:
            return QAccessible::StaticText;
        }
    }

    QString text(QAccessible::Text t) const override
    {
        if (m_part == Part::Message && (t == QAccessible::Name || t == QAccessible::Value)) {
            // Read from the frame at each query, so announce() changes what the message says by
            // replacing that one string.
            return m_frame->status().sentence;
        }
        return {};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // The region itself stays invisible; the notification and its message follow the flag that
        // announce() lowers and raises.
        state.invisible = m_part == Part::Region || !m_frame->status().shown;
        state.readOnly = true;
        return state;
    }

private:
    BoardSurfaceAccessible* m_frame;
    Part m_part;
    QAccessibleInterface* m_parent = nullptr;
    QAccessibleInterface* m_child = nullptr;
};

} // namespace

BoardSurfaceAccessible::BoardSurfaceAccessible(BoardSurface* surface)
    : QAccessibleWidget(surface, QAccessible::Client, QCoreApplication::translate("BoardSurface", "Counting frame"))
{
    for (int i = 0; i < kPaintedLabelCount; ++i) {
        // Registering hands the object to Qt's cache, which deletes it by its id. The pointer is
        // kept for finding children, the id for the destructor.
        m_labels[static_cast<std::size_t>(i)] = new PaintedLabelAccessible(this, i);
        m_ids[static_cast<std::size_t>(i)] = QAccessible::registerAccessibleInterface(m_labels[static_cast<std::size_t>(i)]);
    }
    if constexpr (kHasStatusRegion) {
        using Part = StatusPartAccessible::Part;
        std::array<StatusPartAccessible*, 3> parts{new StatusPartAccessible(this, Part::Region),
                                                   new StatusPartAccessible(this, Part::Notification),
                                                   new StatusPartAccessible(this, Part::Message)};
        // Builds the chain frame, region, notification, message before the parts are registered,
        // so that each has its parent by the time Qt knows it.
        parts[0]->link(this, parts[1]);
        parts[1]->link(parts[0], parts[2]);
        parts[2]->link(parts[1], nullptr);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            m_statusParts[i] = parts[i];
            m_statusIds[i] = QAccessible::registerAccessibleInterface(parts[i]);
        }
    }
}

// The children are deleted by id and not with delete, which would leave Qt's cache holding
// pointers to freed objects.
BoardSurfaceAccessible::~BoardSurfaceAccessible()
{
    for (const QAccessible::Id id : m_ids) {
        QAccessible::deleteAccessibleInterface(id);
    }
    if constexpr (kHasStatusRegion) {
        for (const QAccessible::Id id : m_statusIds) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

void BoardSurfaceAccessible::announce(const QString& sentence)
{
    if constexpr (!kHasStatusRegion) {
        Q_UNUSED(sentence);
        return;
    }
    QAccessibleInterface* notification = m_statusParts[1];
    QAccessibleInterface* message = m_statusParts[2];
    // Read once, so that the steps below keep to one answer for the whole sentence.
    const bool listening = QAccessible::isActive();
    // Hidden, renamed, shown again: a screen reader reads the notification out as it shows.
    if (m_status.shown && listening) {
        // The flag changes before its event goes out, because a screen reader may ask for the
        // state in reply. The first sentence finds nothing shown and skips this step.
        m_status.shown = false;
        QAccessibleEvent hide(notification, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hide);
    }
    m_status.shown = false;
    // Stored even when nobody listens, so a screen reader that starts later finds the current
    // sentence.
    m_status.sentence = sentence;
    if (listening) {
        QAccessibleEvent renamed(message, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    m_status.shown = true;
    if (listening) {
        QAccessibleEvent show(notification, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&show);
    }
}

// The cast needs no check: the constructor accepts nothing but a BoardSurface.
BoardSurface* BoardSurfaceAccessible::surface() const
{
    return static_cast<BoardSurface*>(widget());
}

// childCount(), child() and indexOfChild() share one order: painted labels, child widgets, then
// the status region if there is one. A change to the order in one of them must be made in all
// three.
int BoardSurfaceAccessible::childCount() const
{
    return kPaintedLabelCount + QAccessibleWidget::childCount() + (kHasStatusRegion ? 1 : 0);
}

QAccessibleInterface* BoardSurfaceAccessible::child(int index) const
{
    if (index < 0) {
        return nullptr;
    }
    if (index < kPaintedLabelCount) {
        return m_labels[static_cast<std::size_t>(index)];
    }
    // Counted at each call, since the region's index depends on it: with 17 labels and, say, 31
    // widgets, the region is child 48.
    const int widgetCount = QAccessibleWidget::childCount();
    if (index < kPaintedLabelCount + widgetCount) {
        return QAccessibleWidget::child(index - kPaintedLabelCount);
    }
    // An index past the last child gives null.
    return kHasStatusRegion && index == kPaintedLabelCount + widgetCount ? m_statusParts[0] : nullptr;
}

int BoardSurfaceAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < kPaintedLabelCount; ++i) {
        if (m_labels[static_cast<std::size_t>(i)] == child) {
            return i;
        }
    }
    // Only the region is a direct child. The notification and the message belong to the parts
    // above them and end in -1 here.
    if (kHasStatusRegion && child != nullptr && child == m_statusParts[0]) {
        return kPaintedLabelCount + QAccessibleWidget::childCount();
    }
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    // The base class answers -1 for a stranger. Adding the 17 labels to that would give 16, the
    // index of a label, so it is passed on unchanged.
    return widgetIndex < 0 ? -1 : kPaintedLabelCount + widgetIndex;
}

QAccessibleInterface* BoardSurfaceAccessible::childAt(int x, int y) const
{
    // Child widgets are asked first because they lie above whatever the surface paints.
    if (QAccessibleInterface* widgetChild = QAccessibleWidget::childAt(x, y)) {
        return widgetChild;
    }
    for (QAccessibleInterface* label : m_labels) {
        // Both the point and rect() are in screen coordinates. Where labels overlap, the first in
        // painted order is taken.
        if (!label->state().invisible && label->rect().contains(x, y)) {
            return label;
        }
    }
    return nullptr;
}

// Null for any other class lets Qt go on to another factory. Qt's cache takes over the interface
// returned.
QAccessibleInterface* BoardSurfaceAccessible::factory(const QString& /*className*/, QObject* object)
{
    if (auto* surface = qobject_cast<BoardSurface*>(object)) {
        return new BoardSurfaceAccessible(surface);
    }
    return nullptr;
}
