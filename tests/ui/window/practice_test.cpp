// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A practice round played through the window's own controls: the Practice menu, the bead
// buttons, the strip's box and buttons, Reset, View Answers and Stop practising.

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <cmath>
#include <memory>

#include "board_surface.h"
#include "caption_room.h"
#include "offscreen_main.h"
#include "practice_strip.h"
#include "qt_layout.h"
#include "shell.h"
#include "task_strip.h"
#include "translations.h"
#include "window_helpers.h"

namespace {

// Expected texts go through the translation in use, so a comparison holds in whatever language is
// installed. Tests that compare with English literals instead need English to be installed.
QString said(const Phrase& phrase)
{
    return translatedPhrase(phrase);
}

// The cast is unchecked, so pass only controls that are labels, such as Task, Progress and
// Feedback; Check and the other buttons are no QLabel. A round must be running, because
// taskStrip() is null without one.
QString stripText(const Form1& window, StripControl control)
{
    return static_cast<QLabel*>(window.taskStrip()->control(control))->text();
}

QWidget* stripControl(const Form1& window, StripControl control)
{
    return window.taskStrip()->control(control);
}

// Finds the menu action by its object name, "Level3" for level 3, and triggers it, so the round
// starts along the same path as a pick from the menu. The result of the search is not checked, so
// the level has to be one that the menu holds.
void chooseLevel(Form1& window, int level)
{
    window.findChild<QAction*>(QStringLiteral("Level%1").arg(level))->trigger();
}

// The reference points into the window's running round. A test that ends the round, replaces the
// window or moves on while it still needs the task takes a copy instead. practice() is null when
// no round runs, so call this only after a level was chosen.
const Task& taskOf(const Form1& window)
{
    return window.practice()->round.task();
}

// Answers the task at hand right, as a learner does: types the answer and presses Enter, or
// clicks the bead buttons and then Check.
void answerRight(Form1& window)
{
    const Task& task = taskOf(window);
    if (task.way == AnswerWay::Typed) {
        QLineEdit* box = window.taskStrip()->answerBox();
        box->setFocus();
        // Selecting everything makes the typed text replace what the box holds, such as the wrong
        // number left by answerWrong. Otherwise the new digits would be added to the old ones.
        box->selectAll();
        QTest::keyClicks(box, QString::fromStdString(answerText(task)));
        QTest::keyClick(box, Qt::Key_Return);
        return;
    }
    // The clicks are worked out once, from the board as it stands before the first of them, and
    // the loop keeps that result alive to its end. Beads moved earlier in the same task are
    // therefore taken into account.
    for (const int command : solve(task, window.boardState()).clicks) {
        click(window, commandOf(window, command));
    }
    // The bead clicks alone answer nothing; the frame is judged only when Check is pressed.
    click(window, stripControl(window, StripControl::Check));
}

// Answers the task at hand wrong: a number one off, or a rod one bead off.
void answerWrong(Form1& window)
{
    const Task& task = taskOf(window);
    if (task.way == AnswerWay::Typed) {
        QLineEdit* box = window.taskStrip()->answerBox();
        box->setFocus();
        box->selectAll();
        // These are decimal digits whatever base the task asks for, and they are wrong in
        // hexadecimal too: for an answer of 15 the text is "16", which reads as 22 in base 16.
        // Read in either base, the digits of answer + 1 never come to less than answer + 1.
        QTest::keyClicks(box, QString::number(task.answer + 1));
        QTest::keyClick(box, Qt::Key_Return);
        return;
    }
    // Untouched, the named rod shows its start, which is never the answer.
    click(window, stripControl(window, StripControl::Check));
}

// Whether every rod shows what it shows in `expected`, deck by deck.
bool sameFrame(const BoardState& state, const BoardState& expected)
{
    // Both states must have the same number of rods, since the index runs over the first and is
    // used on both. The deck values are compared as well as the rod's value, so two frames with
    // equal sums but different beads do not pass as the same.
    for (std::size_t rod = 0; rod < state.rods.size(); ++rod) {
        const RodState& a = state.rods[rod];
        const RodState& b = expected.rods[rod];
        if (a.UpperValue != b.UpperValue || a.LowerValue != b.LowerValue || a.RodValue != b.RodValue) {
            return false;
        }
    }
    // Checked apart from the rods, so a total that was not brought up to date fails even when
    // every bead is right.
    return state.Total == expected.Total;
}

// Asks the accessibility interface, the way a screen reader does, so the test sees the text a
// learner would hear rather than a property of the widget.
QString descriptionOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// The contrast of two colours as WCAG 2 measures it: 1 (none) to 21.
double contrast(const QColor& a, const QColor& b)
{
    // Each sRGB channel is made linear before it is weighted. The weights add up to 1, so black
    // has luminance 0 and white 1, and their contrast is 1.05 / 0.05 = 21; two equal colours give
    // 1.
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    // The list form is needed: std::minmax with two plain arguments returns references, and these
    // would point to temporaries already gone on the next line. Sorting the two makes the result
    // the same whichever colour is passed first.
    const auto [dark, light] = std::minmax({luminance(a), luminance(b)});  // a pair of values
    return (light + 0.05) / (dark + 0.05);
}

} // namespace

// Plays rounds through a real window and checks that the round's state, the strip, the frame, the
// spoken sentence and the keyboard focus agree after every step. QtTest calls init and cleanup
// around each test and each data row, so a round never carries over from one to the next. A
// typical test chooses a level, answers with answerRight or answerWrong, and compares what the
// window shows with texts and verdicts worked out from the task itself. What outlives a test is
// the environment, the installed translations and the application palette, so a test that changes
// one of the last two puts it back.
class PracticeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void practiceMenuAfterFile();
    // QtTest pairs slots by name: the one ending in _data fills the table, and its partner then
    // runs once per row.
    void roundStartsWithItsFirstTask_data();
    void roundStartsWithItsFirstTask();
    void rightAnswerMovesOn_data();
    void rightAnswerMovesOn();
    void wrongAnswerSaysWhy_data();
    void wrongAnswerSaysWhy();
    void showMeAfterTwoWrongTries_data();
    void showMeAfterTwoWrongTries();
    void roundEndsWithItsTally_data();
    void roundEndsWithItsTally();
    void againStartsTheSameLevel();
    void stopGivesBackTheWindow();
    void viewAnswersCountsAsHelped();
    void hexadecimalCountsAsHelpedForHexadecimalAnswers();
    void stripJoinsTheTabOrderAfterTheBox();
    void rodMarkIsPaintedWhileTheTaskNamesTheRod();
    void resetKeepsTheRound();
    void stripCaptionsFit_data();
    void stripCaptionsFit();
    void stripWordsReadInEveryScheme_data();
    void stripWordsReadInEveryScheme();

private:
    // Owned by the fixture. It may be empty in the middle of a test: resetKeepsTheRound gives it
    // up because the Shell makes its own windows.
    std::unique_ptr<Form1> m_window;
};

void PracticeTest::initTestCase()
{
    dropOffscreenNotices();
    // Set before the first window is made, so the value is in the environment by the time any
    // round starts, and it is the same in every run.
    qputenv("KORVINEL_PRACTICE_SEED", "30");
}

void PracticeTest::init()
{
    // Fills m_window with a window ready for input. If this fails, QtTest does not run the test
    // itself, so the tests can use m_window without checking it.
    QVERIFY(openWindow(m_window));
}

void PracticeTest::cleanup()
{
    // Resetting an empty pointer does nothing, so tests that have already let their window go need
    // no special case.
    m_window.reset();
}

void PracticeTest::practiceMenuAfterFile()
{
    const QList<QAction*> titles = m_window->menuBar()->actions();
    // File, Practice, and Lessons after it.
    QCOMPARE(titles.size(), 3);
    QCOMPARE(titles[0]->menu()->objectName(), QStringLiteral("File"));
    QCOMPARE(titles[2]->menu()->objectName(), QStringLiteral("Lessons"));
    QMenu* practice = titles[1]->menu();
    QCOMPARE(practice->objectName(), QStringLiteral("Practice"));
    QCOMPARE(practice->title(), QStringLiteral("&Practice"));
    const QList<QAction*> items = practice->actions();
    // The levels; a teacher's own lists (made, or opened from a code); Read aloud and Say
    // again; Stop practising.
    QCOMPARE(items.size(), kLastLevel + 8);
    // Item numbers start at 0 and levels at 1, so level 1 is item 0 and the last level is item
    // kLastLevel - 1. The separator after them is item kLastLevel, and the items below it are
    // counted from there, up to kLastLevel + 7.
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        QCOMPARE(items[level - 1]->text(), toQString(levelTitle(level)));
        QVERIFY(items[level - 1]->isEnabled());
    }
    QVERIFY(items[kLastLevel]->isSeparator());
    QCOMPARE(items[kLastLevel + 1]->text(), QStringLiteral("&Make Tasks..."));
    QCOMPARE(items[kLastLevel + 2]->text(), QStringLiteral("&Open Tasks..."));
    QVERIFY(items[kLastLevel + 1]->isEnabled() && items[kLastLevel + 2]->isEnabled());
    QVERIFY(items[kLastLevel + 3]->isSeparator());
    QAction* readAloud = items[kLastLevel + 4];
    QCOMPARE(readAloud->text(), QStringLiteral("Read alo&ud"));
    QVERIFY(readAloud->isCheckable() && !readAloud->isChecked() && readAloud->isEnabled());
    QAction* sayAgain = items[kLastLevel + 5];
    QCOMPARE(sayAgain->text(), QStringLiteral("Sa&y again"));
    QCOMPARE(sayAgain->shortcut(), QKeySequence(Qt::Key_F9));
    QVERIFY(!sayAgain->isEnabled());  // offered while read aloud is on
    QVERIFY(items[kLastLevel + 6]->isSeparator());
    QAction* stop = items[kLastLevel + 7];
    QCOMPARE(stop->text(), QStringLiteral("&Stop practising"));
    QVERIFY(!stop->isEnabled());
    // The same action is watched through a whole round: choosing a level enables it, and
    // triggering it ends the round and disables it again.
    chooseLevel(*m_window, 1);
    QVERIFY(stop->isEnabled());
    stop->trigger();
    QVERIFY(!stop->isEnabled());
}

// Four other tests take their rows from here, so a change to this table reaches them all.
void PracticeTest::roundStartsWithItsFirstTask_data()
{
    QTest::addColumn<int>("level");
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        QTest::addRow("level %d", level) << level;
    }
}

void PracticeTest::roundStartsWithItsFirstTask()
{
    QFETCH(int, level);
    // The window has just been opened, so whatever the checks below find was set up by this one
    // trigger.
    chooseLevel(*m_window, level);
    QVERIFY(m_window->practice() != nullptr);
    const PracticeRound& round = m_window->practice()->round;
    const Task& task = round.task();
    QCOMPARE(round.level(), level);
    QCOMPARE(round.index(), 0);
    // The frame is the task's start, the labels and the box as the task wants them.
    QVERIFY(sameFrame(m_window->boardState(), startingState(task)));
    for (int rod = 0; rod < kRodCount; ++rod) {
        QCOMPARE(m_window->surface()->isLabelVisible(rod), task.labelsShown);
    }
    QCOMPARE(textBinOf(*m_window)->isVisible(), !hidesTotal(task));
    // The named rod is marked, and its bead buttons say so.
    QCOMPARE(m_window->surface()->markedRod(), task.rod);
    const QString note = said({kMarkedRod, {}, -1});
    // The bead buttons are commands 1 to 2 * kRodCount, two for each rod. Comparing two truth
    // values checks both directions: the buttons of the named rod must end with the note and all
    // others must not.
    for (int command = 1; command <= 2 * kRodCount; ++command) {
        QCOMPARE(descriptionOf(commandOf(*m_window, command)).endsWith(note), rodOfCommand(command) == task.rod);
    }
    // The strip: the task, its number, the box only for a typed task, Check; no Show me yet.
    QCOMPARE(stripText(*m_window, StripControl::Task), said(taskPhrase(task)));
    QCOMPARE(stripText(*m_window, StripControl::Progress), said(progressPhrase(0)));
    const bool typed = task.way == AnswerWay::Typed;
    QCOMPARE(stripControl(*m_window, StripControl::AnswerBox)->isVisible(), typed);
    QCOMPARE(stripControl(*m_window, StripControl::AnswerLabel)->isVisible(), typed);
    QVERIFY(stripControl(*m_window, StripControl::Check)->isVisible());
    QVERIFY(!stripControl(*m_window, StripControl::ShowMe)->isVisible());
    QVERIFY(!stripControl(*m_window, StripControl::Again)->isVisible());
    QCOMPARE(stripText(*m_window, StripControl::Feedback), QString());
    // Said once: the task's number and the task.
    QCOMPARE(m_window->spokenFeedback().lastSentence(),
             said(progressPhrase(0)) + QLatin1Char(' ') + said(taskPhrase(task)));
    // The focus on what the task needs.
    QWidget* expected = typed ? stripControl(*m_window, StripControl::AnswerBox) : commandOf(*m_window, task.rod + 1);
    // Commands count from 1 and rods from 0, so for a bead task on rod 0 the focus is expected on
    // command 1. A typed task expects it in the box, so the learner can answer without the mouse.
    QCOMPARE(QApplication::focusWidget(), expected);
    // The strip lies below the frame, which is untouched.
    QCOMPARE(m_window->surface()->size(), QSize(632, 434));
    // QRect's bottom is the last row inside the rectangle, one less than top plus height, hence
    // the extra 1. A surface 434 high with its top at 0 has its bottom at 433, and the strip
    // begins at 434.
    QCOMPARE(m_window->taskStrip()->geometry(),
             QRect(m_window->surface()->geometry().bottomLeft() + QPoint(0, 1), QSize(632, 100)));
}

void PracticeTest::rightAnswerMovesOn_data()
{
    roundStartsWithItsFirstTask_data();
}

void PracticeTest::rightAnswerMovesOn()
{
    QFETCH(int, level);
    chooseLevel(*m_window, level);
    answerRight(*m_window);
    const PracticeRound& round = m_window->practice()->round;
    QCOMPARE(round.index(), 1);
    // The index has already moved to 1, so the outcome of the task just answered is read at 0.
    QCOMPARE(round.outcome(0), TaskOutcome::RightFirstTry);
    const Task& task = round.task();
    QCOMPARE(stripText(*m_window, StripControl::Feedback), QStringLiteral("Right!"));
    QCOMPARE(stripText(*m_window, StripControl::Task), said(taskPhrase(task)));
    // The index counts from 0 and the learner's number from 1, so index 1 reads as task 2.
    QCOMPARE(stripText(*m_window, StripControl::Progress), QStringLiteral("Task 2 of 10"));
    QVERIFY(sameFrame(m_window->boardState(), startingState(task)));
    QCOMPARE(m_window->surface()->markedRod(), task.rod);
    // Praise, number and new task are expected as one sentence. Spoken separately, only the last
    // of them would be found here.
    QCOMPARE(m_window->spokenFeedback().lastSentence(),
             QStringLiteral("Right! Task 2 of 10 ") + said(taskPhrase(task)));
    QWidget* expected = task.way == AnswerWay::Typed ? stripControl(*m_window, StripControl::AnswerBox)
                                                     : commandOf(*m_window, task.rod + 1);
    QCOMPARE(QApplication::focusWidget(), expected);
    // The answer just typed must not stay in the box, where it would run into the next one.
    if (task.way == AnswerWay::Typed) {
        QCOMPARE(m_window->taskStrip()->answerBox()->text(), QString());
    }
}

void PracticeTest::wrongAnswerSaysWhy_data()
{
    roundStartsWithItsFirstTask_data();
}

void PracticeTest::wrongAnswerSaysWhy()
{
    QFETCH(int, level);
    chooseLevel(*m_window, level);
    // A copy, since the verdict is worked out again from the task after the window has handled the
    // answer.
    const Task task = taskOf(*m_window);
    QWidget* focusBefore = QApplication::focusWidget();
    answerWrong(*m_window);
    const PracticeRound& round = m_window->practice()->round;
    QCOMPARE(round.index(), 0);
    QCOMPARE(round.wrongTries(), 1);
    // The verdict is worked out here a second time from the same input: the text that answerWrong
    // types, or the frame it leaves untouched. The strip can then be compared with the exact
    // reason and not just with any message.
    const Verdict verdict = task.way == AnswerWay::Typed
                                ? checkTyped(task, std::to_string(task.answer + 1))
                                : checkFrame(task, m_window->boardState());
    // Makes sure that the answer really was wrong; without this the comparison below could also be
    // met by praise.
    QVERIFY(!verdict.isRight());
    const QString feedback = said(verdictPhrase(task, verdict));
    QVERIFY(!feedback.isEmpty());
    QVERIFY(feedback != QStringLiteral("Right!"));
    QCOMPARE(stripText(*m_window, StripControl::Feedback), feedback);
    QCOMPARE(m_window->spokenFeedback().lastSentence(), feedback);
    QVERIFY(!stripControl(*m_window, StripControl::ShowMe)->isVisible());
    if (task.way == AnswerWay::Typed) {
        QLineEdit* box = m_window->taskStrip()->answerBox();
        QCOMPARE(QApplication::focusWidget(), box);
        // The whole wrong answer stays selected, so the next key typed replaces it. The check
        // after this one rules out an empty box, where selection and text would be equal without
        // proving anything.
        QCOMPARE(box->selectedText(), box->text());
        QVERIFY(!box->text().isEmpty());
    } else {
        // Check was clicked with the mouse, which takes no focus from where it was.
        QVERIFY(QApplication::focusWidget() == focusBefore ||
                QApplication::focusWidget() == stripControl(*m_window, StripControl::Check));
    }
}

void PracticeTest::showMeAfterTwoWrongTries_data()
{
    roundStartsWithItsFirstTask_data();
}

// Follows the help from offer to use: the button is absent after one wrong try, appears after the
// second and goes once it is pressed. The solution must then be in the box or on the beads, so
// that a plain Check is enough to go on.
void PracticeTest::showMeAfterTwoWrongTries()
{
    QFETCH(int, level);
    chooseLevel(*m_window, level);
    const Task task = taskOf(*m_window);
    answerWrong(*m_window);
    QVERIFY(!stripControl(*m_window, StripControl::ShowMe)->isVisible());
    answerWrong(*m_window);
    QVERIFY(stripControl(*m_window, StripControl::ShowMe)->isVisible());
    click(*m_window, stripControl(*m_window, StripControl::ShowMe));
    QCOMPARE(stripText(*m_window, StripControl::Feedback), said(solutionPhrase(task)));
    QCOMPARE(m_window->spokenFeedback().lastSentence(), said(solutionPhrase(task)));
    QVERIFY(!stripControl(*m_window, StripControl::ShowMe)->isVisible());
    if (task.way == AnswerWay::Typed) {
        QCOMPARE(m_window->taskStrip()->answerBox()->text(), QString::fromStdString(answerText(task)));
    } else {
        // Show me must have moved the real beads, so the frame itself is judged and not only the
        // text of the solution.
        QVERIFY(checkFrame(task, m_window->boardState()).isRight());
    }
    // Check goes on; the task counts as helped.
    click(*m_window, stripControl(*m_window, StripControl::Check));
    QCOMPARE(m_window->practice()->round.index(), 1);
    QCOMPARE(m_window->practice()->round.outcome(0), TaskOutcome::Helped);
}

void PracticeTest::roundEndsWithItsTally_data()
{
    roundStartsWithItsFirstTask_data();
}

void PracticeTest::roundEndsWithItsTally()
{
    QFETCH(int, level);
    chooseLevel(*m_window, level);
    // One wrong try spoils the first task for the tally, though it is answered right afterwards.
    // The loop then answers all ten tasks, which leaves 9 of 10 right at the first try.
    answerWrong(*m_window);
    for (int task = 0; task < kTasksPerRound; ++task) {
        answerRight(*m_window);
    }
    const PracticeRound& round = m_window->practice()->round;
    QVERIFY(round.finished());
    QCOMPARE(stripText(*m_window, StripControl::Task), QStringLiteral("9 of 10 right at the first try."));
    QCOMPARE(m_window->spokenFeedback().lastSentence(), QStringLiteral("Right! 9 of 10 right at the first try."));
    for (const StripControl gone : {StripControl::AnswerBox, StripControl::Check, StripControl::ShowMe}) {
        QVERIFY(!stripControl(*m_window, gone)->isVisible());
    }
    QVERIFY(stripControl(*m_window, StripControl::Again)->isVisible());
    // The last level has no level after it, so there the button must stay hidden.
    QCOMPARE(stripControl(*m_window, StripControl::NextLevel)->isVisible(), level < kLastLevel);
    QCOMPARE(QApplication::focusWidget(), stripControl(*m_window, StripControl::Again));
    // A marked rod of -1 means that no rod is marked.
    QCOMPARE(m_window->surface()->markedRod(), -1);
    // Some levels hide the box during their tasks; once the round is over it has to be back at
    // every level.
    QVERIFY(textBinOf(*m_window)->isVisible());
    if (level < kLastLevel) {
        click(*m_window, stripControl(*m_window, StripControl::NextLevel));
        QCOMPARE(m_window->practice()->round.level(), level + 1);
        QCOMPARE(m_window->practice()->round.index(), 0);
    }
}

void PracticeTest::againStartsTheSameLevel()
{
    chooseLevel(*m_window, 3);
    for (int task = 0; task < kTasksPerRound; ++task) {
        answerRight(*m_window);
    }
    // A copy of the whole list, because it is compared with the tasks of the round that replaces
    // this one.
    const std::vector<Task> before = m_window->practice()->round.tasks();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // Practise again has the focus
    const PracticeRound& round = m_window->practice()->round;
    QCOMPARE(round.level(), 3);
    QCOMPARE(round.index(), 0);
    QVERIFY(round.tasks() != before);  // a new seed
    QCOMPARE(QApplication::focusWidget(), stripControl(*m_window, StripControl::AnswerBox));
}

void PracticeTest::stopGivesBackTheWindow()
{
    const QRect before = m_window->geometry();
    chooseLevel(*m_window, 2);
    QCOMPARE(m_window->size(), before.size() + QSize(0, 100));
    QCOMPARE(m_window->geometry().topLeft(), before.topLeft());
    answerWrong(*m_window);
    // The window's own focus widget is asked for, not the application's, so the answer does not
    // depend on the window being active.
    QWidget* focused = m_window->focusWidget();
    // Has to be worked out before the round stops: the strip goes with it, and a focused control
    // inside it must not be touched afterwards.
    const bool focusInStrip = m_window->taskStrip()->isAncestorOf(focused);
    m_window->findChild<QAction*>(QStringLiteral("StopPractising"))->trigger();
    // The keyboard stays where it was, or, from the strip that went, is on View Answers.
    QCOMPARE(m_window->focusWidget(), focusInStrip ? m_window->findChild<QWidget*>(QStringLiteral("ComView")) : focused);
    QCOMPARE(m_window->geometry(), before);
    QCOMPARE(m_window->surface()->size(), QSize(632, 434));
    QVERIFY(m_window->practice() == nullptr);
    QVERIFY(m_window->taskStrip() == nullptr);
    // Beyond the window's pointer being cleared, this shows that no strip is left among its
    // children as soon as the action returns.
    QVERIFY(m_window->findChild<TaskStrip*>() == nullptr);
    QCOMPARE(m_window->surface()->markedRod(), -1);
    for (int rod = 0; rod < kRodCount; ++rod) {
        QVERIFY(m_window->surface()->isLabelVisible(rod));
    }
    QVERIFY(textBinOf(*m_window)->isVisible());
    // Without a round, the descriptions are back to the plain state of each deck, with no note
    // about a marked rod at the end.
    for (int command = 1; command <= 2 * kRodCount; ++command) {
        QCOMPARE(descriptionOf(commandOf(*m_window, command)),
                 SpokenFeedback::deckState(command, beadsAtBeam(command, m_window->boardState())));
    }
}

void PracticeTest::viewAnswersCountsAsHelped()
{
    chooseLevel(*m_window, 3);  // labels and box hidden
    QVERIFY(!textBinOf(*m_window)->isVisible());
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComView")));
    QVERIFY(textBinOf(*m_window)->isVisible());
    QVERIFY(m_window->surface()->isLabelVisible(taskOf(*m_window).rod));
    // Hiding the answers again does not take the help back: the task is still counted as helped
    // below.
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHide")));
    QVERIFY(!textBinOf(*m_window)->isVisible());
    answerRight(*m_window);
    QCOMPARE(m_window->practice()->round.outcome(0), TaskOutcome::Helped);
    // The next task hides them again; answered unhelped it is right at the first try.
    QVERIFY(!textBinOf(*m_window)->isVisible());
    // Shows that help is counted for each task alone and does not stain the ones after it.
    answerRight(*m_window);
    QCOMPARE(m_window->practice()->round.outcome(1), TaskOutcome::RightFirstTry);
}

void PracticeTest::hexadecimalCountsAsHelpedForHexadecimalAnswers()
{
    chooseLevel(*m_window, 6);  // labels and box shown: the box converts
    QVERIFY(textBinOf(*m_window)->isVisible());
    // Nothing is hidden at this level, so the help lies in the conversion itself: a box switched
    // to hexadecimal shows what the learner is asked to work out.
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHex")));
    answerRight(*m_window);
    QCOMPARE(m_window->practice()->round.outcome(0), TaskOutcome::Helped);
    // The next task's start takes the box back to decimal.
    QVERIFY(m_window->surface()->isLabBaseVisible());
    QVERIFY(!m_window->surface()->isLabHexVisible());
}

void PracticeTest::stripJoinsTheTabOrderAfterTheBox()
{
    chooseLevel(*m_window, 6);
    // Level 6 serves here because its box is shown, so it can take the focus, and its answers are
    // typed, so the strip's own box is the next stop.
    textBinOf(*m_window)->setFocus();
    // Say again is offered while read aloud is on, and takes no focus before.
    const std::vector<StripControl> order{StripControl::AnswerBox, StripControl::Check, StripControl::ReadAloud};
    for (const StripControl control : order) {
        pressKey(*m_window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stripControl(*m_window, control));
    }
    // After the strip, the frame's first control again.
    pressKey(*m_window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), buttonOf(*m_window, QStringLiteral("ComView")));
}

void PracticeTest::rodMarkIsPaintedWhileTheTaskNamesTheRod()
{
    BoardSurface* surface = m_window->surface();
    const QColor mark = toQColor(kRodMarkColour, surface->palette());
    const QColor ground = toQColor(kBackground, surface->palette());
    // Every call grabs the surface anew, so it sees the mark as last painted. The centre of the
    // rectangle is used directly as an image pixel, which fits a device pixel ratio of 1; at 2 the
    // coordinates would have to be doubled.
    const auto colourAt = [surface](int rod) { return surface->grab().toImage().pixelColor(surface->markRect(rod).center()); };
    chooseLevel(*m_window, 2);
    const int rod = taskOf(*m_window).rod;
    // The remainder takes the last rod on to rod 0, so there is always a neighbour to look at that
    // is not the marked one.
    const int other = (rod + 1) % kRodCount;
    QCOMPARE(colourAt(rod), mark);
    QCOMPARE(colourAt(other), ground);
    // The next task names another rod, or the same: the mark follows it.
    answerRight(*m_window);
    const int next = taskOf(*m_window).rod;
    QCOMPARE(colourAt(next), mark);
    if (next != rod) {
        QCOMPARE(colourAt(rod), ground);
    }
    m_window->findChild<QAction*>(QStringLiteral("StopPractising"))->trigger();
    QCOMPARE(colourAt(next), ground);
}

void PracticeTest::resetKeepsTheRound()
{
    // The Shell makes and replaces its own windows, so the fixture's window goes first and only
    // one is open.
    m_window.reset();
    Shell shell;
    shell.start();
    Form1* window = shell.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect frameOnly = window->geometry();
    chooseLevel(*window, 2);
    answerRight(*window);
    // With one right answer before it, this leaves the round at index 1 with one wrong try, so a
    // round that merely began again could not pass the checks below.
    answerWrong(*window);
    // Moves a bead away from the task's start, so the later comparison shows that Reset puts the
    // frame back.
    click(*window, commandOf(*window, 20));
    // Copied, like the feedback after it, because the window they come from is about to be
    // replaced.
    const Task task = taskOf(*window);
    const QString feedback = stripText(*window, StripControl::Feedback);
    window->taskStrip()->answerBox()->setText(QStringLiteral("1C"));  // typed, not yet checked
    click(*window, buttonOf(*window, QStringLiteral("ComReset")));
    // Reset does not have to swap the window within the click, so the test waits up to five
    // seconds for another one. From here on the old pointer must not be followed.
    QVERIFY(QTest::qWaitFor([&] { return shell.window() != window; }, 5000));
    Form1* fresh = shell.window();
    QVERIFY(QTest::qWaitForWindowExposed(fresh));
    QVERIFY(fresh->practice() != nullptr);
    QCOMPARE(fresh->practice()->round.index(), 1);
    QCOMPARE(fresh->practice()->round.wrongTries(), 1);
    QVERIFY(taskOf(*fresh) == task);
    QVERIFY(sameFrame(fresh->boardState(), startingState(task)));
    QCOMPARE(fresh->surface()->markedRod(), task.rod);
    for (int rod = 0; rod < kRodCount; ++rod) {
        QCOMPARE(fresh->surface()->isLabelVisible(rod), task.labelsShown);
    }
    QCOMPARE(textBinOf(*fresh)->isVisible(), !hidesTotal(task));
    QCOMPARE(stripText(*fresh, StripControl::Task), said(taskPhrase(task)));
    QCOMPARE(stripText(*fresh, StripControl::Feedback), feedback);
    QCOMPARE(fresh->taskStrip()->answerBox()->text(), QStringLiteral("1C"));
    // The new window opens where the old one stood, already taller by the strip's 100 pixels.
    // Stopping then has to give back the size without the strip, which this window never had.
    QCOMPARE(fresh->geometry(), QRect(frameOnly.topLeft(), frameOnly.size() + QSize(0, 100)));
    fresh->findChild<QAction*>(QStringLiteral("StopPractising"))->trigger();
    QCOMPARE(fresh->geometry(), frameOnly);
}

void PracticeTest::stripCaptionsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString& language : translatedLanguages()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void PracticeTest::stripCaptionsFit()
{
    QFETCH(QString, language);
    // Installed before the window is made, so its captions are built in the language under test.
    // The window that init opened is replaced for that reason.
    installTranslations({language}, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    m_window = std::make_unique<Form1>();
    m_window->startPractice(3);  // a typed task: the label before the box shows
    for (const StripControl control :
         {StripControl::AnswerLabel, StripControl::Check, StripControl::ShowMe, StripControl::Again, StripControl::NextLevel,
          StripControl::ReadAloud, StripControl::SayAgain}) {
        QWidget* widget = stripControl(*m_window, control);
        QString text;
        QSize room;
        // A button's caption has less room than the button, since frame and padding take their
        // share; a label's text may use the label's full size.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            text = button->text();
            room = captionRoom(button);
        } else {
            text = static_cast<QLabel*>(widget)->text();
            room = widget->size();
        }
        QVERIFY(!text.isEmpty());
        // With TextShowMnemonic an ampersand marks the underlined letter and is not measured as a
        // character of its own.
        const QSize size = QFontMetrics(widget->font()).size(Qt::TextShowMnemonic, text);
        const QString what = QStringLiteral("\"%1\" is %2 x %3 px in %4 x %5")
                                 .arg(text)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(room.width())
                                 .arg(room.height());
        QVERIFY2(size.width() <= room.width() && size.height() <= room.height(), qPrintable(what));
    }
    m_window.reset();
    // Back to English, because other tests in this run compare with English literals. The window
    // is let go before the language changes under it.
    installTranslations({QStringLiteral("en")}, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

KORVINEL_TEST_MAIN(PracticeTest)

void PracticeTest::stripWordsReadInEveryScheme_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addRow("light scheme") << QColor(Qt::white) << QColor(Qt::black);
    QTest::addRow("dark scheme") << QColor(0x20, 0x20, 0x20) << QColor(0xe0, 0xe0, 0xe0);
}

// The strip's words on its ground as they are painted, whatever the learner's colours.
void PracticeTest::stripWordsReadInEveryScheme()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    // Puts the application's palette back when the function is left, also when a failed check
    // returns early.
    struct Restore {
        QPalette palette = QApplication::palette();
        ~Restore() { QApplication::setPalette(palette); }
    } restore;
    QPalette scheme = restore.palette;
    // Without a colour group, setColor sets the role for active, inactive and disabled widgets
    // alike, so no state keeps a colour of the old scheme.
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
        scheme.setColor(role, base);
    }
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        scheme.setColor(role, text);
    }
    QApplication::setPalette(scheme);
    init();  // a window made under the scheme
    chooseLevel(*m_window, 1);
    TaskStrip* strip = m_window->taskStrip();
    // The ground is read from a painted pixel near the corner, so it is the colour that really
    // lies behind the words, whatever the palette says.
    const QColor ground = strip->grab().toImage().pixelColor(1, 1);
    for (const StripControl control : {StripControl::Task, StripControl::Progress, StripControl::Feedback}) {
        const QColor words = stripControl(*m_window, control)->palette().color(QPalette::WindowText);
        // 4.5 is the least contrast WCAG 2 asks for normal-sized text at level AA. A failure names
        // both colours and the ratio found.
        QVERIFY2(contrast(words, ground) >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3")
                                                                .arg(words.name(), ground.name())
                                                                .arg(contrast(words, ground))));
    }
    m_window.reset();  // made under the scheme: gone before the scheme is
}

#include "practice_test.moc"
