// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1's side of the conversation: the Practice menu, the task strip, and each turn drawn
// and said (apply).

#include <cstdlib>
#include <random>
#include <string>
#include <utility>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "bead_button.h"
#include "board_surface.h"
#include "form1.h"
#include "frame_moves.h"
#include "lesson_strip.h"
#include "list_result.h"
#include "open_tasks_box.h"
#include "practice_strip.h"
#include "push_button.h"
#include "qt_layout.h"
#include "task_editor.h"
#include "task_strip.h"
#include "teacher_captions.h"

namespace {

// Each round's seed: from the random device, or, where KORVINEL_PRACTICE_SEED gives a
// number (for tests), that number for the program's first round and the next ones after it.
std::uint64_t nextSeed()
{
    static std::uint64_t rounds = 0;
    const char* fixed = std::getenv("KORVINEL_PRACTICE_SEED");
    if (fixed != nullptr && *fixed != '\0') {
        // With 100 set, the rounds get 100, 101, 102 and so on. The count is static, so a new
        // window after a Reset goes on with it. Text that is no number reads as 0, which gives 0,
        // 1, 2.
        return std::strtoull(fixed, nullptr, 10) + rounds++;
    }
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

QString practiceText(std::string_view source)
{
    return translatedPhrase({source, {}, -1});
}

} // namespace

void Form1::buildPracticeMenu()
{
    QMenu* practice = menuBar()->addMenu(practiceText(kPracticeMenuTitle));
    practice->setObjectName(QStringLiteral("Practice"));
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        QAction* item = practice->addAction(practiceText(levelTitle(level)));
        item->setObjectName(QStringLiteral("Level%1").arg(level));
        // The level is captured by value, as the loop variable is gone by the time the item is
        // clicked.
        connect(item, &QAction::triggered, this, [this, level] { startPractice(level); });
    }
    // A teacher's own list: made and tried, or opened from its code.
    practice->addSeparator();
    QAction* make = practice->addAction(practiceText(teacherCaption(TeacherControl::MakeTasksItem)));
    make->setObjectName(QStringLiteral("MakeTasks"));
    connect(make, &QAction::triggered, this, &Form1::openTaskEditor);
    QAction* open = practice->addAction(practiceText(teacherCaption(TeacherControl::OpenTasksItem)));
    open->setObjectName(QStringLiteral("OpenTasks"));
    connect(open, &QAction::triggered, this, &Form1::openTasksBox);
    practice->addSeparator();
    // Ends in showReadAloud, which sets both read aloud items, so the switch shows its present
    // state in a new window too.
    buildReadAloudItems(practice);
    practice->addSeparator();
    m_stopPractising = practice->addAction(practiceText(kStopPractising));
    m_stopPractising->setObjectName(QStringLiteral("StopPractising"));
    // Greyed until showScene sees an open scene that is not a lesson.
    m_stopPractising->setEnabled(false);
    connect(m_stopPractising, &QAction::triggered, this, &Form1::stopPractice);
    // The strip a round from this menu will open, made while the menu shows: a new answer box
    // tells a screen reader of its caret as it is made, which, read once the box has the focus,
    // would move Orca's focus there silently.
    connect(practice, &QMenu::aboutToShow, this, [this] {
        // At most one spare exists: opening the menu again without starting a round keeps the one
        // already made, and while a strip is open none is needed.
        if (m_strip == nullptr && m_spareStrip == nullptr) {
            m_spareStrip = new TaskStrip(this);
            // Hidden explicitly, so that Qt does not show it along with its parent; openStrip
            // shows it when a round begins.
            m_spareStrip->hide();
        }
    });
}

void Form1::startPractice(int level)
{
    // Each start draws its own seed, so under a fixed seed a round started here uses up one number
    // of the sequence.
    apply(m_conversation.startLevel(level, nextSeed()));
}

void Form1::startTeacherList(TaskList list)
{
    apply(m_conversation.startList(std::move(list)));
}

void Form1::openTaskEditor()
{
    TaskEditor editor(m_madeTasks, this);
    const bool play = editor.exec() == QDialog::Accepted;
    // Kept whether the dialog was accepted or dismissed, so closing the editor does not lose the
    // list. What is played comes from toPlay, not from this copy.
    m_madeTasks = editor.made();
    if (play) {
        startTeacherList(editor.toPlay());
    }
}

void Form1::openTasksBox()
{
    OpenTasksBox box(this);
    if (box.exec() == QDialog::Accepted) {
        startTeacherList(box.list());
    }
}

// The conversation decides whether there is something to copy: a turn with nothing said leaves the
// clipboard as it was. The text copied is the scene's result, not the sentences of the turn, which
// only tell the learner about it. The clipboard is filled before apply speaks, so the announcement
// comes after the deed.
void Form1::copyResult()
{
    const Turn turn = m_conversation.copied();
    if (!turn.said.empty()) {
        QGuiApplication::clipboard()->setText(joinedPhrases(m_conversation.scene().result));
    }
    apply(turn);
}

void Form1::continuePractice(std::unique_ptr<RoundInProgress> practice)
{
    apply(m_conversation.resume(std::move(practice)));
}

std::unique_ptr<RoundInProgress> Form1::takePractice()
{
    // The answer box goes with this window: what it holds goes on in the next one.
    return m_conversation.takeRound(m_strip != nullptr ? m_strip->answerBox()->text().toStdString() : std::string());
}

void Form1::stopPractice()
{
    // Nothing is torn down here. The strip, the mark and the window's size follow from the scene
    // when apply reaches showScene.
    apply(m_conversation.stop());
}

void Form1::practiceCheck()
{
    const Turn turn = m_conversation.check(m_strip != nullptr ? m_strip->answerBox()->text().toStdString() : std::string());
    apply(turn);
}

// The one way a turn reaches the screen and the ear. The order matters: the bead buttons first, as
// the scene may move the focus to one of them; then the strip and the focus; then the timer; the
// sentences last.
void Form1::apply(const Turn& turn)
{
    if (turn.frameMoved) {
        refreshBeadButtons();
    }
    const StripScene scene = m_conversation.scene();
    if (turn.stripChanged) {
        showScene(scene, turn);
    }
    // After showScene, because closing a lesson strip there stops this timer. A start while it is
    // running begins the pause anew.
    if (turn.moreMoves) {
        m_showMeTimer->start(kShownMovePauseMs);
    }
    m_spoken->say(joinedPhrases(turn.said));
    // The voice gets its own choice of sentences from the read aloud core, which may be none; the
    // line above is for the screen reader.
    readAloud(turn);
}

// Brings the window in line with the scene, whatever it showed before. The total, the mark and the
// two Stop items are set even for a closed scene; then the strip that does not belong is closed,
// and only then the one that does is opened or refreshed.
void Form1::showScene(const StripScene& scene, const Turn& turn)
{
    m_textBin->setVisible(!scene.totalHidden);
    markRod(scene.markedRod);
    // At most one Stop item is enabled: an open round enables this one, an open lesson the other,
    // and a closed scene neither.
    m_stopPractising->setEnabled(scene.open && !scene.lesson);
    m_stopLesson->setEnabled(scene.open && scene.lesson);
    // Closing comes before opening because both strips share m_sizeWithoutStrip. Going from a
    // lesson to a round, the window must first shrink back, or openStrip would save the height
    // with the lesson strip in it.
    if (!scene.open || scene.lesson) {
        closeStrip();
    }
    if (!scene.open || !scene.lesson) {
        closeLessonStrip();
    }
    if (!scene.open) {
        return;
    }
    if (scene.lesson) {
        showLessonScene(scene, turn);
        return;
    }
    openStrip(scene.teacherList);
    QLineEdit* answer = m_strip->answerBox();
    // A box that goes is emptied once it is hidden and away from the focus, so that a screen
    // reader hears nothing of its caret.
    const bool emptyOnceHidden = turn.answer == AnswerChange::Clear && !scene.isShown(StripControl::AnswerBox);
    if (turn.answer == AnswerChange::Clear && !emptyOnceHidden) {
        answer->clear();
    } else if (turn.answer == AnswerChange::Set) {
        answer->setText(QString::fromStdString(turn.answerText));
    }
    // Needs the strip openStrip has just made sure of; asked earlier, the targets in the strip
    // could come out null.
    QWidget* next = focusTarget(turn);
    // The focus move is handed to the strip, to be made as part of present. A null target leaves
    // the focus where it is.
    m_strip->present(scene, [next] {
        if (next != nullptr) {
            next->setFocus(Qt::OtherFocusReason);
        }
    });
    if (emptyOnceHidden) {
        answer->clear();
    } else if (turn.answer == AnswerChange::Select) {
        answer->selectAll();
    }
}

// A null result means that the focus is not moved. It also comes out for a target in a strip that
// is not open, so a turn cannot send the focus to a strip that is gone.
QWidget* Form1::focusTarget(const Turn& turn) const
{
    switch (turn.focus) {
    case FocusTarget::Keep:
        return nullptr;
    case FocusTarget::AnswerBox:
        // showScene keeps only one strip open, so a target both kinds have is looked up in the
        // lesson strip first and otherwise in the round's.
        if (m_lessonStrip != nullptr) {
            return m_lessonStrip->answerBox();
        }
        return m_strip != nullptr ? m_strip->answerBox() : nullptr;
    case FocusTarget::Check:
        if (m_lessonStrip != nullptr) {
            return m_lessonStrip->control(StripControl::Check);
        }
        return m_strip != nullptr ? m_strip->control(StripControl::Check) : nullptr;
    case FocusTarget::Again:
        return m_strip != nullptr ? m_strip->control(StripControl::Again) : nullptr;
    case FocusTarget::BeadButton:
        // Commands count from 1 and the array from 0: command 1 is element 0, command 30 element
        // 29. A turn with this target must carry a command in that range.
        return m_commands[static_cast<std::size_t>(turn.focusCommand - 1)];
    case FocusTarget::Next:
        return m_lessonStrip != nullptr ? m_lessonStrip->control(StripControl::Next) : nullptr;
    case FocusTarget::NextLesson:
        return m_lessonStrip != nullptr ? m_lessonStrip->control(StripControl::NextLesson) : nullptr;
    case FocusTarget::PractiseThis:
        return m_lessonStrip != nullptr ? m_lessonStrip->control(StripControl::PractiseThis) : nullptr;
    case FocusTarget::ModeButton: {
        // The mode buttons take turns in one place, so the target is ComHex while it is visible
        // and ComBase otherwise.
        PushButton* hex = m_sideButtons[static_cast<std::size_t>(SideButton::ComHex)];
        return hex->isVisible() ? hex : m_sideButtons[static_cast<std::size_t>(SideButton::ComBase)];
    }
    case FocusTarget::HideAnswers:
        return m_sideButtons[static_cast<std::size_t>(SideButton::ComHide)];
    case FocusTarget::ViewAnswers:
        return m_sideButtons[static_cast<std::size_t>(SideButton::ComView)];
    case FocusTarget::TotalBox:
        return m_textBin;
    case FocusTarget::OutOfStrip:  // the menu gives the keyboard back; closeStrip the rest
        return nullptr;
    }
    return nullptr;
}

void Form1::openStrip(bool teacherList)
{
    if (m_strip != nullptr) {
        // A round of the other kind: the strip's rows, and the window's height, as it has them.
        if (m_strip->isTeacherList() != teacherList) {
            m_strip->setTeacherList(teacherList);
            // Reckoned from the size without a strip, not from the present one, so changing kinds
            // back and forth does not add up heights.
            resize(m_sizeWithoutStrip.width(), m_sizeWithoutStrip.height() + px(TaskStrip::heightFor(teacherList)));
            placeStrip();
        }
        return;
    }
    // Saved before the window grows; closeStrip goes back to exactly this size.
    m_sizeWithoutStrip = size();
    // Taking the spare empties its slot, so the menu can make another for a later round. The
    // signals are connected below rather than when the spare is made, so both kinds of strip are
    // connected once.
    m_strip = m_spareStrip != nullptr ? std::exchange(m_spareStrip, nullptr) : new TaskStrip(this);
    connect(m_strip, &TaskStrip::checkClicked, this, &Form1::practiceCheck);
    connect(m_strip, &TaskStrip::showMeClicked, this, [this] { apply(m_conversation.showMe()); });
    connect(m_strip, &TaskStrip::againClicked, this, [this] { apply(m_conversation.again(nextSeed())); });
    connect(m_strip, &TaskStrip::copyResultClicked, this, &Form1::copyResult);
    connect(m_strip, &TaskStrip::nextLevelClicked, this, [this] { apply(m_conversation.nextLevel(nextSeed())); });
    connect(m_strip, &TaskStrip::readAloudClicked, this, &Form1::switchReadAloud);
    connect(m_strip, &TaskStrip::sayAgainClicked, this, &Form1::sayAgain);
    // The frame keeps its height; the strip takes the rows the window grows by.
    m_surface->setMaximumHeight(px(kClientHeight));
    // Each call puts one control right after the one before it, so the chain runs from the total
    // box through the strip in kStripTabOrder.
    QWidget* previous = m_textBin;
    for (const StripControl control : kStripTabOrder) {
        setTabOrder(previous, m_strip->control(control));
        previous = m_strip->control(control);
        if (control == StripControl::NextLevel) {  // Copy Result, in its place, follows it
            setTabOrder(previous, m_strip->copyResult());
            previous = m_strip->copyResult();
        }
    }
    m_strip->setTeacherList(teacherList);
    // A strip just made has not been told of the switch, which may have been pressed while no
    // strip was open.
    showReadAloud();
    resize(m_sizeWithoutStrip.width(), m_sizeWithoutStrip.height() + px(TaskStrip::heightFor(teacherList)));
    // The strip is laid out before it is shown, even when the resize sends no event at once.
    placeStrip();
    m_strip->show();
}

void Form1::closeStrip()
{
    if (m_strip == nullptr) {
        return;
    }
    // The focus is looked up first, since deleting the strip takes its controls along.
    QWidget* focused = focusWidget();
    const bool focusInStrip = focused != nullptr && m_strip->isAncestorOf(focused);
    delete std::exchange(m_strip, nullptr);
    // Lifts the cap openStrip set, so the frame can fill the window again.
    m_surface->setMaximumHeight(QWIDGETSIZE_MAX);
    resize(m_sizeWithoutStrip);
    // A focus elsewhere in the window is left alone; only one lost with the strip, or none at all,
    // is set anew, so the keyboard always has a place to go on from.
    if (focusInStrip || focusWidget() == nullptr) {
        firstFocus()->setFocus();
    }
}

// Puts the open strip directly below the frame's client area, at the surface's left edge. If px
// left sizes unchanged and the surface began at y 20, a client height of 434 would put the strip
// at y 454. With no strip open it does nothing.
void Form1::placeStrip()
{
    if (m_strip != nullptr) {
        m_strip->setGeometry(m_surface->x(), m_surface->y() + px(kClientHeight), px(kStripWidth),
                             px(TaskStrip::heightFor(m_strip->isTeacherList())));
    }
    if (m_lessonStrip != nullptr) {
        m_lessonStrip->setGeometry(m_surface->x(), m_surface->y() + px(kClientHeight), px(kStripWidth),
                                   px(kLessonStripHeight));
    }
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The strip is placed by setGeometry, so it has to follow the surface by hand after each
    // resize.
    placeStrip();
}

void Form1::markRod(int rod)
{
    m_surface->setMarkedRod(rod);
    for (BeadButton* button : m_commands) {
        // Each button is told yes or no, so the former mark goes without being remembered; a rod
        // that no command belongs to clears them all.
        button->setMarked(rodOfCommand(button->command()) == rod);
    }
}

void Form1::refreshBeadButtons()
{
    for (BeadButton* button : m_commands) {
        // Counted afresh from the board state for each button, so it holds whichever beads a turn
        // moved, and however many.
        button->setBeadsAtBeam(beadsAtBeam(button->command(), m_conversation.state()));
    }
}
