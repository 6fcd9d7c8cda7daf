// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bead_button.h"

#include <QAccessible>

#include "spoken_feedback.h"

BeadButton::BeadButton(int command, QWidget* parent) : PushButton(parent), m_command(command)
{
    static const bool accessible = (QAccessible::installFactory(&BeadButton::factory), true);
    Q_UNUSED(accessible);
}

QString BeadButton::deckState() const
{
    return SpokenFeedback::deckState(m_command, m_beadsAtBeam);
}

void BeadButton::setBeadsAtBeam(int beads)
{
    m_beadsAtBeam = beads;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Before Qt 6.8 (Orca 43 alongside) the screen reader reads the description anew each time.
    if (QAccessible::isActive() && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
#endif
}

void BeadButton::focusInEvent(QFocusEvent* event)
{
    // Qt tells a screen reader of the new focus after this handler: the description it then
    // reads is the deck as it is now, also where it keeps what it was told before.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    PushButton::focusInEvent(event);
}

QAccessibleInterface* BeadButton::factory(const QString& /*className*/, QObject* object)
{
    if (auto* button = qobject_cast<BeadButton*>(object)) {
        return new BeadButtonAccessible(button);
    }
    return nullptr;
}

BeadButtonAccessible::BeadButtonAccessible(BeadButton* button) : QAccessibleWidget(button, QAccessible::Button)
{
    addControllingSignal(QStringLiteral("clicked()"));
}

BeadButton* BeadButtonAccessible::button() const
{
    return static_cast<BeadButton*>(widget());
}

QString BeadButtonAccessible::text(QAccessible::Text t) const
{
    // The description is the deck, not the tooltip (the longer help, for the eye).
    if (t == QAccessible::Description) {
        return button()->deckState();
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State BeadButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    return state;
}

QStringList BeadButtonAccessible::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled()) {
        names << pressAction();
    }
    return names + QAccessibleWidget::actionNames();
}

void BeadButtonAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && widget()->isEnabled()) {
        button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList BeadButtonAccessible::keyBindingsForAction(const QString& actionName) const
{
    // A bead button has no access key: it is reached with Tab.
    Q_UNUSED(actionName);
    return {};
}
