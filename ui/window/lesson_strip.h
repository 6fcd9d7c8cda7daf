// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>

#include <QWidget>

#include "conversation.h"
#include "layout.h"
#include "lesson_strip_layout.h"

class QLabel;
class QLineEdit;
class PushButton;

// The strip below the frame while a lesson runs (layout/lesson_strip_layout.h): the step's
// sentence in two lines, "Lesson 1, step 2 of 3", the answer to the last move in two lines,
// Show me, Again, Back, the large Next once the step is done, the answer box and Check in a
// step answered here, and at the lesson's end Next lesson and Practise this. It shows what
// the conversation's scene gives and decides nothing.
class LessonStrip : public QWidget {
    Q_OBJECT
public:
    explicit LessonStrip(QWidget* parent);

    // The control's widget; each has the control's name as its object name ("Next" ...).
    QWidget* control(StripControl control) const;
    QLineEdit* answerBox() const { return m_answerBox; }

    // Shows the scene; `moveFocus`, when given, is called once the controls that come have
    // shown and before those that go are hidden (as TaskStrip::present).
    void present(const StripScene& scene, const std::function<void()>& moveFocus = {});

signals:
    void clicked(StripControl button);  // a button, or Enter in the answer box (Check)

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QWidget*, kStripControlCount> m_controls{};  // by StripControl; null where none
    QLineEdit* m_answerBox = nullptr;
};
