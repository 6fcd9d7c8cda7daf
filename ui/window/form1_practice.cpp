// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1's practice rounds: the Practice menu, the task strip, the task's start on the frame,
// the checks and what they say.

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "bead_button.h"
#include "board_surface.h"
#include "form1.h"
#include "frame_moves.h"
#include "list_result.h"
#include "practice_strip.h"
#include "push_button.h"
#include "qt_layout.h"
#include "readouts.h"
#include "task_strip.h"
#include "teacher_captions.h"
#include "teacher_dialogs.h"

namespace {

// Each round's seed: from the random device, or, where KORVINEL_PRACTICE_SEED gives a
// number (for tests), that number for the program's first round and the next ones after it.
std::uint64_t nextSeed()
{
    static std::uint64_t rounds = 0;
    const char* fixed = std::getenv("KORVINEL_PRACTICE_SEED");
    if (fixed != nullptr && *fixed != '\0') {
        return std::strtoull(fixed, nullptr, 10) + rounds++;
    }
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

QString practiceText(std::string_view source)
{
    return translatedPhrase({source, {}, -1});
}

// Phrases said together, joined by one blank.
QString joined(std::initializer_list<QString> sentences)
{
    QString all;
    for (const QString& sentence : sentences) {
        if (!all.isEmpty()) {
            all += QLatin1Char(' ');
        }
        all += sentence;
    }
    return all;
}

QString taskSaid(const PracticeRound& round)
{
    return joined({translatedPhrase(progressPhrase(round.index(), round.taskCount())),
                   translatedPhrase(taskPhrase(round.task()))});
}

} // namespace

void Form1::buildPracticeMenu()
{
    QMenu* practice = menuBar()->addMenu(practiceText(kPracticeMenuTitle));
    practice->setObjectName(QStringLiteral("Practice"));
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        QAction* item = practice->addAction(practiceText(levelTitle(level)));
        item->setObjectName(QStringLiteral("Level%1").arg(level));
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
    m_stopPractising = practice->addAction(practiceText(kStopPractising));
    m_stopPractising->setObjectName(QStringLiteral("StopPractising"));
    m_stopPractising->setEnabled(false);
    connect(m_stopPractising, &QAction::triggered, this, &Form1::stopPractice);
    // The strip a round from this menu will open, made while the menu shows: a new answer
    // box tells a screen reader of its caret as it is made, and that news, read once the
    // box holds the focus, would move the reader's focus there silently, so that the box
    // were never said as the round starts.
    connect(practice, &QMenu::aboutToShow, this, [this] {
        if (m_strip == nullptr && m_spareStrip == nullptr) {
            m_spareStrip = new TaskStrip(this);
            m_spareStrip->hide();
        }
    });
}

bool Form1::taskOpen() const
{
    return m_practice != nullptr && !m_practice->round.finished();
}

void Form1::startPractice(int level)
{
    m_practice = std::make_unique<PracticeProgress>(PracticeProgress{PracticeRound(level, nextSeed()), {}});
    openStrip();
    setTaskStart();
    presentStrip([this] { focusForTask(); });
    m_spoken->practiceSaid(taskSaid(m_practice->round));
}

void Form1::startTeacherList(TaskList list)
{
    m_practice = std::make_unique<PracticeProgress>(PracticeProgress{PracticeRound(std::move(list)), {}});
    openStrip();
    setTaskStart();
    presentStrip([this] { focusForTask(); });
    const PracticeRound& round = m_practice->round;
    // The list's title first, as the learner sees it above the task.
    QString said = taskSaid(round);
    if (!round.title().empty()) {
        said = joined({translatedPhrase(resultPhrases(round).front()), said});
    }
    m_spoken->practiceSaid(said);
}

void Form1::openTaskEditor()
{
    TaskEditor editor(m_madeTasks, this);
    const bool play = editor.exec() == QDialog::Accepted;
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

void Form1::copyResult()
{
    if (m_practice == nullptr || !m_practice->round.finished() || !m_practice->round.isTeacherList()) {
        return;
    }
    QGuiApplication::clipboard()->setText(resultLine(m_practice->round));
    m_spoken->practiceSaid(practiceText(teacherCaption(TeacherControl::Copied)));
}

void Form1::continuePractice(std::unique_ptr<PracticeProgress> practice)
{
    if (practice == nullptr) {
        return;
    }
    m_practice = std::move(practice);
    openStrip();
    if (taskOpen()) {
        setTaskStart();
    }
    presentStrip();
}

std::unique_ptr<PracticeProgress> Form1::takePractice()
{
    return std::move(m_practice);
}

void Form1::stopPractice()
{
    if (m_practice == nullptr) {
        return;
    }
    m_practice.reset();
    markRod(-1);
    ComView_Click(*this);
    m_textBin->show();
    closeStrip();
}

void Form1::openStrip()
{
    m_stopPractising->setEnabled(true);
    const bool teacherList = m_practice->round.isTeacherList();
    if (m_strip != nullptr) {
        // A round of the other kind: the strip's rows, and the window's height, as it has them.
        if (m_strip->isTeacherList() != teacherList) {
            m_strip->setTeacherList(teacherList);
            resize(m_sizeWithoutStrip.width(), m_sizeWithoutStrip.height() + px(TaskStrip::heightFor(teacherList)));
            placeStrip();
        }
        return;
    }
    m_sizeWithoutStrip = size();
    m_strip = m_spareStrip != nullptr ? std::exchange(m_spareStrip, nullptr) : new TaskStrip(this);
    connect(m_strip, &TaskStrip::checkClicked, this, &Form1::practiceCheck);
    connect(m_strip, &TaskStrip::showMeClicked, this, &Form1::practiceShowMe);
    connect(m_strip, &TaskStrip::againClicked, this, [this] {
        const PracticeRound& round = m_practice->round;
        if (round.isTeacherList()) {
            startTeacherList(TaskList{round.title(), round.tasks()});
        } else {
            startPractice(round.level());
        }
    });
    connect(m_strip, &TaskStrip::copyResultClicked, this, &Form1::copyResult);
    connect(m_strip, &TaskStrip::nextLevelClicked, this,
            [this] { startPractice(std::min(m_practice->round.level() + 1, kLastLevel)); });
    // The frame keeps its height; the strip takes the rows the window grows by.
    m_surface->setMaximumHeight(px(kClientHeight));
    QWidget* previous = m_textBin;
    for (const StripControl control : kStripTabOrder) {
        setTabOrder(previous, m_strip->control(control));
        previous = m_strip->control(control);
    }
    setTabOrder(previous, m_strip->copyResult());
    m_strip->setTeacherList(teacherList);
    resize(m_sizeWithoutStrip.width(), m_sizeWithoutStrip.height() + px(TaskStrip::heightFor(teacherList)));
    placeStrip();
    m_strip->show();
}

void Form1::closeStrip()
{
    m_stopPractising->setEnabled(false);
    if (m_strip == nullptr) {
        return;
    }
    QWidget* focused = focusWidget();
    const bool focusInStrip = focused != nullptr && m_strip->isAncestorOf(focused);
    delete std::exchange(m_strip, nullptr);
    m_surface->setMaximumHeight(QWIDGETSIZE_MAX);
    resize(m_sizeWithoutStrip);
    if (focusInStrip || focusWidget() == nullptr) {
        m_sideButtons[static_cast<std::size_t>(SideButton::ComView)]->setFocus();
    }
}

void Form1::placeStrip()
{
    if (m_strip != nullptr) {
        m_strip->setGeometry(m_surface->x(), m_surface->y() + px(kClientHeight), px(kStripWidth),
                             px(TaskStrip::heightFor(m_strip->isTeacherList())));
    }
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    placeStrip();
}

void Form1::setTaskStart()
{
    const Task& task = m_practice->round.task();
    ::setTaskStart(m_state, *this, task, m_surface->isLabHexVisible());
    refreshBeadButtons();
    m_textBin->setVisible(!hidesTotal(task));
    markRod(task.rod);
    m_strip->answerBox()->clear();
}

void Form1::markRod(int rod)
{
    m_surface->setMarkedRod(rod);
    const QString note = practiceText(kMarkedRod);
    for (BeadButton* button : m_commands) {
        button->setNote(rodOfCommand(button->command()) == rod ? note : QString());
    }
}

void Form1::refreshBeadButtons()
{
    for (BeadButton* button : m_commands) {
        button->setBeadsAtBeam(beadsAtBeam(button->command(), m_state));
    }
}

void Form1::presentStrip(const std::function<void()>& moveFocus)
{
    const Phrase& feedback = m_practice->feedback;
    m_strip->present(m_practice->round, feedback.source.empty() ? QString() : translatedPhrase(feedback), moveFocus);
}

void Form1::focusForTask()
{
    QWidget* next = nullptr;
    if (m_practice->round.finished()) {
        next = m_strip->control(StripControl::Again);
    } else if (m_practice->round.task().way == AnswerWay::Typed) {
        next = m_strip->answerBox();
    } else {
        next = m_commands[static_cast<std::size_t>(m_practice->round.task().rod)];  // Command(rod + 1): its upper beads
    }
    next->setFocus(Qt::OtherFocusReason);
}

void Form1::practiceCheck()
{
    if (!taskOpen()) {
        return;
    }
    PracticeRound& round = m_practice->round;
    const Task task = round.task();
    const bool typed = task.way == AnswerWay::Typed;
    const Verdict verdict = typed ? round.checkTyped(m_strip->answerBox()->text().toStdString())
                                  : round.checkFrame(m_state);
    m_practice->feedback = verdictPhrase(task, verdict);
    QString said = translatedPhrase(m_practice->feedback);
    if (!verdict.isRight()) {
        presentStrip();
        if (typed) {
            m_strip->answerBox()->selectAll();
            m_strip->answerBox()->setFocus(Qt::OtherFocusReason);
        }
        m_spoken->practiceSaid(said);
        return;
    }
    round.next();
    if (round.finished()) {
        // No task hides the box any more.
        markRod(-1);
        m_textBin->show();
        said = joined({said, translatedPhrase(tallyPhrase(round))});
    } else {
        setTaskStart();
        said = joined({said, taskSaid(round)});
    }
    presentStrip([this] { focusForTask(); });
    if (round.finished()) {
        // The box emptied now, hidden and away from the focus, so that the next round's
        // start finds it empty and tells a screen reader nothing of its caret (see
        // buildPracticeMenu).
        m_strip->answerBox()->clear();
    }
    m_spoken->practiceSaid(said);
}

void Form1::practiceShowMe()
{
    if (!taskOpen() || !m_practice->round.mayShowAnswer()) {
        return;
    }
    PracticeRound& round = m_practice->round;
    const Task task = round.task();
    const Solution solution = round.showAnswer(m_state);
    if (task.way == AnswerWay::Typed) {
        m_strip->answerBox()->setText(QString::fromStdString(solution.answerText));
    } else {
        clickSilently(m_state, *this, solution.clicks);
        refreshBeadButtons();
    }
    m_practice->feedback = solutionPhrase(task);
    // Show me goes: the next step is Check (Enter in the answer box).
    QWidget* next = task.way == AnswerWay::Typed ? static_cast<QWidget*>(m_strip->answerBox())
                                                 : m_strip->control(StripControl::Check);
    presentStrip([next] { next->setFocus(Qt::OtherFocusReason); });
    m_spoken->practiceSaid(translatedPhrase(m_practice->feedback));
}
