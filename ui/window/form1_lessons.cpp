// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1's side of the lessons: the Lessons menu, the lesson strip, and Show me's moves played
// a pause apart. What each shows and says comes from the conversation.

#include <cstdlib>
#include <random>
#include <utility>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "bead_button.h"
#include "board_surface.h"
#include "form1.h"
#include "lesson_book.h"
#include "lesson_strip.h"
#include "lesson_words.h"
#include "push_button.h"
#include "qt_layout.h"

namespace {

QString lessonText(std::string_view source)
{
    return translatedPhrase(lessonPhrase(source));
}

// A practice round's seed after a lesson, as a round from the Practice menu has one.
std::uint64_t practiceSeed()
{
    // The number is used as it stands on each call: with 7 set, each round started from a lesson
    // gets 7, while nextSeed in form1_practice.cpp counts on to 8 and 9. An unset or empty
    // variable falls through to the random device.
    const char* fixed = std::getenv("KORVINEL_PRACTICE_SEED");
    if (fixed != nullptr && *fixed != '\0') {
        return std::strtoull(fixed, nullptr, 10);
    }
    std::random_device device;
    // Two draws of 32 bits make the 64. The first is widened before the shift, since a 32-bit
    // value cannot be shifted by 32.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

} // namespace

// Also makes the timer that apply, takeLesson and closeLessonStrip rely on, so it has to run
// before them.
void Form1::buildLessonsMenu()
{
    QMenu* lessons = menuBar()->addMenu(lessonText(kLessonsMenuTitle));
    lessons->setObjectName(QStringLiteral("Lessons"));
    for (int number = 1; number <= kLessonCount; ++number) {
        QAction* item = lessons->addAction(lessonText(lessonOf(number).title));
        item->setObjectName(QStringLiteral("Lesson%1").arg(number));
        connect(item, &QAction::triggered, this, [this, number] { startLesson(number); });
    }
    lessons->addSeparator();
    m_stopLesson = lessons->addAction(lessonText(kStopLesson));
    m_stopLesson->setObjectName(QStringLiteral("StopLesson"));
    m_stopLesson->setEnabled(false);
    connect(m_stopLesson, &QAction::triggered, this, [this] { apply(m_conversation.stop()); });
    m_showMeTimer = new QTimer(this);
    // One firing plays one move. apply starts the timer again only while a turn says that more
    // moves follow, so the chain ends by itself.
    m_showMeTimer->setSingleShot(true);
    connect(m_showMeTimer, &QTimer::timeout, this, &Form1::showNextMove);
}

void Form1::startLesson(int number)
{
    apply(m_conversation.startLesson(number));
}

std::unique_ptr<StepPlayer> Form1::takeLesson()
{
    // A move still waiting must not fire once the lesson has been handed over.
    m_showMeTimer->stop();
    return m_conversation.takeLesson();
}

void Form1::continueLesson(std::unique_ptr<StepPlayer> lesson)
{
    apply(m_conversation.resumeLesson(std::move(lesson)));
}

void Form1::showNextMove()
{
    const Turn turn = m_conversation.showNextMove();
    // A turn that moved nothing is dropped whole: it is neither drawn nor said, and the timer
    // stays off.
    if (turn.frameMoved) {
        apply(turn);
    }
}

void Form1::lessonClicked(StripControl button)
{
    switch (button) {
    case StripControl::Check:
        apply(m_conversation.check(m_lessonStrip->answerBox()->text().toStdString()));
        return;
    case StripControl::ShowMe:
        apply(m_conversation.showMe());
        return;
    case StripControl::Back:
        apply(m_conversation.backStep());
        return;
    case StripControl::StepAgain:
        apply(m_conversation.stepAgain());
        return;
    case StripControl::Next:
        apply(m_conversation.nextStep());
        return;
    case StripControl::NextLesson:
        apply(m_conversation.nextLesson());
        return;
    case StripControl::PractiseThis:
        apply(m_conversation.practiseThis(practiceSeed()));
        return;
    default:
        return;
    }
}

void Form1::showLessonScene(const StripScene& scene, const Turn& turn)
{
    openLessonStrip();
    QLineEdit* answer = m_lessonStrip->answerBox();
    if (turn.answer == AnswerChange::Clear) {
        answer->clear();
    } else if (turn.answer == AnswerChange::Set) {
        answer->setText(QString::fromStdString(turn.answerText));
    }
    // Worked out only now, as focusTarget looks at m_lessonStrip, which is null until
    // openLessonStrip has run.
    QWidget* next = focusTarget(turn);
    m_lessonStrip->present(scene, [next] {
        if (next != nullptr) {
            next->setFocus(Qt::OtherFocusReason);
        }
    });
    if (turn.answer == AnswerChange::Select) {
        answer->selectAll();
    }
}

void Form1::openLessonStrip()
{
    // An open strip is left alone: a second pass would save the already grown size, and closing
    // would no longer shrink the window.
    if (m_lessonStrip != nullptr) {
        return;
    }
    m_sizeWithoutStrip = size();
    m_lessonStrip = new LessonStrip(this);
    connect(m_lessonStrip, &LessonStrip::clicked, this, &Form1::lessonClicked);
    // The frame keeps its height; the strip takes the rows the window grows by.
    m_surface->setMaximumHeight(px(kClientHeight));
    QWidget* previous = m_textBin;
    for (const StripControl control : kLessonStripTabOrder) {
        setTabOrder(previous, m_lessonStrip->control(control));
        previous = m_lessonStrip->control(control);
    }
    resize(m_sizeWithoutStrip.width(), m_sizeWithoutStrip.height() + px(kLessonStripHeight));
    // Called here as well as from resizeEvent, since Qt holds back the resize event of a window
    // that is not visible yet.
    placeStrip();
    m_lessonStrip->show();
}

void Form1::closeLessonStrip()
{
    if (m_lessonStrip == nullptr) {
        return;
    }
    // The pause belongs to the lesson being closed; left running, it would ask for another move
    // with the strip gone.
    m_showMeTimer->stop();
    // Asked before the delete, after which the focus can no longer be traced to the strip.
    QWidget* focused = focusWidget();
    const bool focusInStrip = focused != nullptr && m_lessonStrip->isAncestorOf(focused);
    // The member is null before the destructor runs, so a resize event that reaches placeStrip
    // from here on finds no strip.
    delete std::exchange(m_lessonStrip, nullptr);
    m_surface->setMaximumHeight(QWIDGETSIZE_MAX);
    resize(m_sizeWithoutStrip);
    if (focusInStrip || focusWidget() == nullptr) {
        m_sideButtons[static_cast<std::size_t>(SideButton::ComView)]->setFocus();
    }
}
