// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The fields, labels, buttons and reasons of a teacher's dialogs.

#include "dialog_parts.h"

#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "qt_layout.h"
#include "spoken_feedback.h"

// Builds the captioned parts of the dialogs and reports reasons beside their fields. Labels and
// buttons take their text from caption(), and their accessible names from that same text through
// spokenCaption(). A reason label starts hidden until showReason() fills it; sayReason() is a
// separate call that changes no widget.
void FieldEdit::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    // QLineEdit selects its text itself on a Tab or shortcut reason, so it is told a neutral one.
    QFocusEvent told(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&told);
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
        // Runs once this event has been handled; by then the focus may have moved on, hence the
        // check.
        QTimer::singleShot(0, this, [this] {
            if (hasFocus()) {
                selectAll();
            }
        });
    }
}

QString caption(TeacherControl control)
{
    return translatedPhrase({teacherCaption(control), {}, -1});
}

QLabel* captionLabel(QWidget* parent, TeacherControl control, QWidget* buddy)
{
    auto* label = new QLabel(caption(control), parent);
    label->setBuddy(buddy);
    label->setAccessibleName(spokenCaption(label->text()));
    buddy->setAccessibleName(spokenCaption(label->text()));
    return label;
}

QPushButton* captionButton(QWidget* parent, TeacherControl control, const char* name)
{
    auto* button = new QPushButton(caption(control), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(spokenCaption(button->text()));
    // In a QDialog a push button is auto-default, so Enter in a field could press it.
    button->setAutoDefault(false);
    return button;
}

QLabel* reasonLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Keeps a reason containing markup characters from being shown as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->hide();
    return label;
}

QFrame* rule(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

void showReason(QWidget* field, QLabel* label, const QString& reason, const QString& hint)
{
    label->setText(reason);
    label->setVisible(!reason.isEmpty());
    const QString description = reason.isEmpty() ? hint : reason;
    // Only a repeated reason is cleared first; an unchanged hint is simply set again.
    if (!reason.isEmpty() && field->accessibleDescription() == description) {
        field->setAccessibleDescription(QString());
    }
    field->setAccessibleDescription(description);
}

void sayReason([[maybe_unused]] QWidget* field, [[maybe_unused]] const QString& reason)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!reason.isEmpty()) {
        SpokenFeedback::sayInDialog(field->window(), reason);
    }
#endif
}

std::string typed(const QLineEdit* field)
{
    return field->text().toStdString();
}
