// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <QStringList>

class BeadButton;

// What a screen reader sees of a bead button: a push button, its description read live
// from the deck (SpokenFeedback::deckState).
class BeadButtonAccessible : public QAccessibleWidget {
public:
    explicit BeadButtonAccessible(BeadButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // Creates the interface for a BeadButton; for QAccessible::installFactory.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

private:
    BeadButton* button() const;
};
