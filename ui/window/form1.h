// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Form1, the program's one window.
//
// How an event travels: a bead button's click reaches UpperClick or LowerClick of the
// board, which beeps, moves one bead and calls BaseView of the readouts. The logic
// talks back only through BoardView, which Form1 implements: a bead's new top goes to
// BoardSurface, which schedules a repaint of the rectangle the bead left and the one
// it now covers; a caption or visibility change schedules its label's rectangle, only
// when it changed; the box is the line edit TextBin. When the handler returns, Qt
// paints the scheduled areas in the surface's paint order. Reset, File > New, Exit and
// File > Exit go to the Shell, which owns the window's lifetime.
//
// Every action of the learner goes to the Conversation (conversation/), which moves the frame
// through this window's BoardView and gives back what is said, the practice strip's scene and
// where the keyboard goes: Form1 draws and says it (apply). While a round runs, the window
// grows by the task strip below the frame, whose 632 x 434 client area stays as it is. The
// round lives on across a Reset: the Shell hands it from the old window to the new one, which
// sets the task's start again. Stop practising gives back the window as it was. A lesson is
// drawn the same way, in its own strip (lesson_strip.h), and lives on across a Reset too.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <QMainWindow>

#include "board.h"
#include "board_state.h"
#include "board_view.h"
#include "conversation.h"
#include "layout.h"
#include "practice_round.h"
#include "practice_words.h"
#include "read_aloud.h"
#include "spoken_feedback.h"

class BoardSurface;
class BeadButton;
class LessonStrip;
class QTimer;
class PushButton;
class QAction;
class QLineEdit;
class QMenu;
class TaskStrip;

class Form1 : public QMainWindow, private BoardView {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    // Centres the window on its screen from its outer size; run once, before the first show.
    void Form_Load();

    const BoardState& boardState() const { return m_conversation.state(); }
    BoardSurface* surface() const { return m_surface; }
    const SpokenFeedback& spokenFeedback() const { return *m_spoken; }

    // Practice. Starts a round of `level` (kFirstLevel..kLastLevel), in place of any running.
    void startPractice(int level);
    // Starts a round of a teacher's list (a valid one, as teacher_tasks.h gives), in place
    // of any running.
    void startTeacherList(TaskList list);
    // The task editor and the open box, as the Practice menu opens them (modal).
    void openTaskEditor();
    void openTasksBox();
    // The list as the task editor was left, its title as typed; handed to a new window on
    // Reset, as the round is.
    const TaskList& madeTasks() const { return m_madeTasks; }
    void keepMadeTasks(TaskList made) { m_madeTasks = std::move(made); }
    // Ends the round: the strip and the mark go, the labels and the box show, the window is
    // back at the size it had before the strip opened.
    void stopPractice();
    // Hands the running round over (null when none runs), to a new window on Reset.
    std::unique_ptr<RoundInProgress> takePractice();
    // Goes on with a round handed over from another window: the strip opens and the task at
    // hand starts again from its frame. Said nothing: the task is not new.
    void continuePractice(std::unique_ptr<RoundInProgress> practice);
    // The running round, or null.
    const RoundInProgress* practice() const { return m_conversation.progress(); }
    // The strip while a round runs, or null.
    TaskStrip* taskStrip() const { return m_strip; }

    // Lessons. Starts lesson `number` (1..kLessonCount), in place of any round or lesson.
    void startLesson(int number);
    // Hands the running lesson over (null when none runs), to a new window on Reset, and
    // goes on there with the step at hand from its start.
    std::unique_ptr<StepPlayer> takeLesson();
    void continueLesson(std::unique_ptr<StepPlayer> lesson);
    // The strip while a lesson runs, or null.
    LessonStrip* lessonStrip() const { return m_lessonStrip; }

protected:
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;

signals:
    void resetRequested(Form1* window);  // ComReset_Click and New_Click
    void exitRequested(Form1* window);   // ComExit_Click and Exit_Click

private:
    void setBeadTop(BeadArray array, int index, float top) override;
    void setLabelCaption(int rod, const std::string& caption) override;
    std::string textBinText() const override;
    void setTextBinText(const std::string& text) override;
    void setModeControlVisible(ModeControl control, bool visible) override;
    void setLabelVisible(int rod, bool visible) override;
    void beep() override;

    void buildMenu();
    void buildPracticeMenu();
    void buildLessonsMenu();
    void buildControls();
    void setKeyboardOrder();
    // A mode button's click; when the keyboard clicked it, its twin in the same place takes the focus.
    void modeButtonClicked(SideButton clicked, SideButton twin);

    void ComReset_Click();
    void ComExit_Click();
    void File_Click(std::int16_t index);
    void New_Click(std::int16_t index);
    void Exit_Click(std::int16_t index);

    // Draws and says a turn of the conversation: the bead buttons' decks when the frame moved,
    // the strip's scene, the answer box, the focus, then the sentences.
    void apply(const Turn& turn);
    void showScene(const StripScene& scene, const Turn& turn);
    void openStrip(bool teacherList);
    void closeStrip();
    void placeStrip();
    void markRod(int rod);
    void refreshBeadButtons();
    // The widget a turn's focus names, or null to leave the focus where it is.
    QWidget* focusTarget(const Turn& turn) const;
    QWidget* firstFocus() const;  // kFirstFocus's control
    void practiceCheck();
    void copyResult();
    void lessonClicked(StripControl button);
    void showLessonScene(const StripScene& scene, const Turn& turn);
    void openLessonStrip();
    void closeLessonStrip();
    // Show me's next move, once the pause after the one before has passed.
    void showNextMove();

    // Read aloud (form1_read_aloud.cpp).
    void buildReadAloudItems(QMenu* practice);
    void showReadAloud();  // the switch's item and button as the switch is
    void switchReadAloud();
    void answerSwitch(const Switched& switched);
    void readAloud(const Turn& turn);
    void sayAgain();

    BoardSurface* m_surface = nullptr;
    std::optional<SpokenFeedback> m_spoken;  // what a screen reader hears of the learner's actions
    QLineEdit* m_textBin = nullptr;
    std::array<BeadButton*, 2 * kRodCount> m_commands{};        // Command1..Command30
    std::array<PushButton*, kSideButtons.size()> m_sideButtons{};  // by SideButton
    bool m_holdFocusForTwin = false;  // a keyboard mode switch is hiding the focused button

    Conversation m_conversation{*this};  // every action of the learner, and what it shows and says
    TaskStrip* m_strip = nullptr;       // the strip below the frame while it is open
    TaskStrip* m_spareStrip = nullptr;  // hidden, made ready for the next round (openStrip)
    QAction* m_stopPractising = nullptr;
    LessonStrip* m_lessonStrip = nullptr;  // the strip below the frame while a lesson runs
    QAction* m_stopLesson = nullptr;
    QTimer* m_showMeTimer = nullptr;       // the pause between two of Show me's moves
    QAction* m_readAloudItem = nullptr;
    QAction* m_sayAgainItem = nullptr;
    bool m_awaitingVoice = false;  // the switch pressed, its answer waits for the voice
    QSize m_sizeWithoutStrip;  // the window's size when the strip opened
    TaskList m_madeTasks;      // the task editor's list, kept for its next opening
};
