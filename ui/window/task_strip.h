// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QString>
#include <QWidget>

#include "layout.h"
#include "practice_round.h"
#include "practice_strip.h"
#include "practice_words.h"

class QLabel;
class QLineEdit;
class PushButton;

// A phrase of the practice round in the learner's language: its text translated in the
// context "Practice" (with its count choosing the plural form), then %1, %2 ... filled
// with its values and, after them, with its inner phrases, each translated the same way,
// in one pass, so that a value is never read as a marker.
QString translatedPhrase(const Phrase& phrase);

// Phrases said or shown together, each translated, joined by one blank.
QString joinedPhrases(const std::vector<Phrase>& phrases);

// The result line of a finished round of a teacher's list (resultPhrases), as the round's
// end shows it and Copy Result copies it.
QString resultLine(const PracticeRound& round);

// The strip below the frame while a practice round runs: the task (or the round's tally),
// "Task 3 of 10", the answer box where the task is typed, Check, Show me, the feedback,
// and at the round's end Practise again and Next level. It shows what it is given and
// decides nothing: Form1 asks the round.
// A teacher's list has the strip taller (layout/practice_strip.h): its title above the
// task, the feedback's place two lines high, where the round's end shows the result line,
// and Copy Result in the place of Next level.
class TaskStrip : public QWidget {
    Q_OBJECT
public:
    explicit TaskStrip(QWidget* parent);

    // The control's widget (the labels included); each has the control's name as its
    // object name ("Task", "Check" ...).
    QWidget* control(StripControl control) const;
    QLineEdit* answerBox() const;
    // A teacher's list: the label with its title, and Copy Result.
    QLabel* listTitle() const { return m_listTitle; }
    PushButton* copyResult() const { return m_copyResult; }

    // Places the controls for a round of a teacher's list, or of a level.
    void setTeacherList(bool teacherList);
    bool isTeacherList() const { return m_teacherList; }
    // The strip's height in twips for such a round.
    static int heightFor(bool teacherList);

    // Shows the task at hand or, when the round is finished, its tally, with the controls
    // that go with it, and the last feedback (empty: none yet). `moveFocus`, when given, is
    // called once the controls that come have shown and before those that go are hidden,
    // so that the focus moves once, straight to where it goes, and never passes through
    // whatever follows a control hidden under it.
    void present(const PracticeRound& round, const QString& feedback, const std::function<void()>& moveFocus = {});

signals:
    void checkClicked();  // Check, or Enter in the answer box
    void showMeClicked();
    void againClicked();
    void nextLevelClicked();
    void copyResultClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place(QWidget* widget, TwipRect rect);

    std::array<QWidget*, 9> m_controls{};  // by StripControl
    QLineEdit* m_answerBox = nullptr;
    QLabel* m_listTitle = nullptr;
    PushButton* m_copyResult = nullptr;
    bool m_teacherList = false;
};
