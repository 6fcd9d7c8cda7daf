/*
 * Gives assistive technology a tree for a surface whose labels are drawn, not built as widgets.
 * The factory wraps a BoardSurface in an interface that creates one child per painted label and
 * registers it with Qt under an id. The labels come first in the child numbering and the real
 * child widgets follow, an order that counting, lookup by index and reverse lookup must share.
 * Label children keep no text, visibility or position of their own: each query asks the surface
 * through the parent.
 */
#include "surface_accessible.h"

#include <QCoreApplication>

#include "board_surface.h"
#include "qt_layout.h"

namespace {

// Holds only its parent and its place in the paint order. The parent pointer is not owned, so a
// label must not outlive the parent.
class PaintedLabelAccessible : public QAccessibleInterface {
public:
    PaintedLabelAccessible(BoardSurfaceAccessible* parent, int index) : m_parent(parent), m_index(index) {}

    bool isValid() const override { return m_parent->isValid(); }
    // No QObject stands behind a painted label, so Qt knows it by its registered id instead.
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
        const BoardSurface* surface = m_parent->surface();
        // The two mode labels have a fixed caption and answer Name alone; rod labels go on to the
        // switch below.
        if (element.kind != ElementKind::Label1) {
            const std::string_view caption = element.kind == ElementKind::LabBase ? kLabBaseCaption : kLabHexCaption;
            return t == QAccessible::Name ? translatedText("Form1", caption) : QString();
        }
        switch (t) {
        case QAccessible::Name:
            // Element indexes start at 0 and spoken rods at 1, so index 0 is read as "Rod 1".
            return QCoreApplication::translate("BoardSurface", "Rod %1").arg(element.index + 1);
        case QAccessible::Value:
            return surface->labelCaption(element.index);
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
        state.invisible = !m_parent->surface()->isElementShown(paintedLabel(m_index));
        state.readOnly = true;
        return state;
    }

    QRect rect() const override
    {
        const BoardSurface* surface = m_parent->surface();
        const QRect local = surface->elementRect(paintedLabel(m_index));
        // Accessibility rectangles are in screen coordinates; only the corner needs mapping, as
        // the size stays the same.
        return {surface->mapToGlobal(local.topLeft()), local.size()};
    }

private:
    BoardSurfaceAccessible* m_parent;
    int m_index;
};

} // namespace

BoardSurfaceAccessible::BoardSurfaceAccessible(BoardSurface* surface)
    : QAccessibleWidget(surface, QAccessible::Client, QCoreApplication::translate("BoardSurface", "Counting frame"))
{
    for (int i = 0; i < kPaintedLabelCount; ++i) {
        m_labels[static_cast<std::size_t>(i)] = new PaintedLabelAccessible(this, i);
        m_ids[static_cast<std::size_t>(i)] = QAccessible::registerAccessibleInterface(m_labels[static_cast<std::size_t>(i)]);
    }
}

BoardSurfaceAccessible::~BoardSurfaceAccessible()
{
    // Deleting by id takes each label out of Qt's registry and frees it, while the parent it
    // points to still exists.
    for (const QAccessible::Id id : m_ids) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

BoardSurface* BoardSurfaceAccessible::surface() const
{
    return static_cast<BoardSurface*>(widget());
}

int BoardSurfaceAccessible::childCount() const
{
    return kPaintedLabelCount + QAccessibleWidget::childCount();
}

QAccessibleInterface* BoardSurfaceAccessible::child(int index) const
{
    if (index < 0) {
        return nullptr;
    }
    if (index < kPaintedLabelCount) {
        return m_labels[static_cast<std::size_t>(index)];
    }
    // With 17 labels, index 17 becomes the base class's child 0.
    return QAccessibleWidget::child(index - kPaintedLabelCount);
}

int BoardSurfaceAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < kPaintedLabelCount; ++i) {
        if (m_labels[static_cast<std::size_t>(i)] == child) {
            return i;
        }
    }
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    // A miss must stay -1: adding the offset to it would give 16, the last label's index.
    return widgetIndex < 0 ? -1 : kPaintedLabelCount + widgetIndex;
}

QAccessibleInterface* BoardSurfaceAccessible::childAt(int x, int y) const
{
    if (QAccessibleInterface* widgetChild = QAccessibleWidget::childAt(x, y)) {
        return widgetChild;
    }
    // Hidden labels are skipped, since their rectangle alone would still match the point.
    for (QAccessibleInterface* label : m_labels) {
        if (!label->state().invisible && label->rect().contains(x, y)) {
            return label;
        }
    }
    return nullptr;
}

QAccessibleInterface* BoardSurfaceAccessible::factory(const QString& /*className*/, QObject* object)
{
    if (auto* surface = qobject_cast<BoardSurface*>(object)) {
        return new BoardSurfaceAccessible(surface);
    }
    // Null tells Qt that this factory does not handle the object, so it can try others.
    return nullptr;
}
