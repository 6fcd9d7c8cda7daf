// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the dialogs of a teacher's own tasks (the task editor, the share box, the open box)
// are made of: their fields, labels, buttons and reasons, each captioned from the core's
// table (teacher_captions.h), and a refused field's reason shown beside it and said.

#pragma once

#include <string>

#include <QLineEdit>
#include <QString>

#include "teacher_captions.h"

class QFocusEvent;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// A field of the dialogs: reached by Tab or its access key, it chooses its text only once
// the focus is told (Qt 6.4 tells the choice first, which Orca 43 takes for the control left).
class FieldEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A control's caption, translated, with its access key after "&".
QString caption(TeacherControl control);

// A label for `buddy` with the caption's access key, and the buddy named by its words.
QLabel* captionLabel(QWidget* parent, TeacherControl control, QWidget* buddy);
QPushButton* captionButton(QWidget* parent, TeacherControl control, const char* name);
// A label for a field's reason, hidden while it has none.
QLabel* reasonLabel(QWidget* parent, const char* name);
// A line between the parts of a dialog.
QFrame* rule(QWidget* parent);

// A field's reason, or its hint where it has one and no reason: shown in `label` beside the
// field, and the field's accessible description. A changed description is said at once
// while the field holds the focus, so a reason given again is first taken away.
void showReason(QWidget* field, QLabel* label, const QString& reason, const QString& hint = {});
// The reason of the field that now holds the focus, said by its dialog as well (Qt 6.8 no
// longer tells Orca 48 of the focused field's changed description).
void sayReason(QWidget* field, const QString& reason);

// What a typed field holds, for the core.
std::string typed(const QLineEdit* field);
