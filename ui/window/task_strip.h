// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QIcon>
#include <QString>
#include <QWidget>

#include "conversation.h"
#include "layout.h"
#include "practice_round.h"
#include "practice_strip.h"
#include "practice_words.h"

class QLabel;
class QLineEdit;
class PushButton;

// The strip below the frame while a practice round runs: the task (or the round's tally),
// "Task 3 of 10", the answer box where the task is typed, Check, Show me, the feedback,
// and at the round's end Practise again and Next level. It shows what it is given and
// decides nothing: the conversation's scene says.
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

    // Read aloud's switch pressed while `on`; Say again offered or not.
    void setReadAloud(bool on, bool sayAgainOffered);

    // Shows the strip's scene as the conversation gives it: the task or the tally, the
    // progress, the title, the feedback or result line, the controls it shows. `moveFocus`, when given, is
    // called once the controls that come have shown and before those that go are hidden,
    // so that the focus moves once, straight to where it goes, and never passes through
    // whatever follows a control hidden under it.
    void present(const StripScene& scene, const std::function<void()>& moveFocus = {});

signals:
    void checkClicked();  // Check, or Enter in the answer box
    void showMeClicked();
    void againClicked();
    void nextLevelClicked();
    void copyResultClicked();
    void readAloudClicked();  // the switch pressed; setReadAloud shows what became of it
    void sayAgainClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place(QWidget* widget, TwipRect rect);
    static QIcon speakerPicture(const QColor& colour);

    std::array<QWidget*, kStripControlCount> m_controls{};  // by StripControl
    QLineEdit* m_answerBox = nullptr;
    QLabel* m_listTitle = nullptr;
    PushButton* m_copyResult = nullptr;
    bool m_teacherList = false;
};
