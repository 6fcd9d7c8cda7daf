// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_strip.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

#include "push_button.h"
#include "qt_layout.h"
#include "list_result.h"
#include "teacher_captions.h"
#include "text_bin.h"

namespace {

// The object names of the strip's controls, by StripControl.
constexpr std::array<const char*, 9> kControlNames{"Task",  "Progress", "AnswerLabel", "AnswerBox", "Check",
                                                   "ShowMe", "Feedback", "Again",       "NextLevel"};

// What fits a typed answer with a few blanks around it.
constexpr int kAnswerBoxLength = 16;

std::size_t slot(StripControl control)
{
    return static_cast<std::size_t>(control);
}

} // namespace

QString translatedPhrase(const Phrase& phrase)
{
    const QString text = QCoreApplication::translate(std::string(kPracticeContext).c_str(),
                                                     std::string(phrase.source).c_str(), nullptr, phrase.count);
    // The values fill the markers from %1 on; the inner phrases, translated, the ones after them.
    std::vector<QString> values;
    values.reserve(phrase.args.size() + phrase.inner.size());
    for (const std::string& arg : phrase.args) {
        values.push_back(QString::fromStdString(arg));
    }
    for (const Phrase& inner : phrase.inner) {
        values.push_back(translatedPhrase(inner));
    }
    QString filled;
    filled.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] >= QLatin1Char('1') &&
            text[i + 1] <= QLatin1Char('9')) {
            const auto arg = static_cast<std::size_t>(text[i + 1].unicode() - u'1');
            if (arg < values.size()) {
                filled += values[arg];
                ++i;
                continue;
            }
        }
        filled += unit;
    }
    return filled;
}

QString joinedPhrases(const std::vector<Phrase>& phrases)
{
    QString all;
    for (const Phrase& phrase : phrases) {
        if (!all.isEmpty()) {
            all += QLatin1Char(' ');
        }
        all += translatedPhrase(phrase);
    }
    return all;
}

QString resultLine(const PracticeRound& round)
{
    return joinedPhrases(resultPhrases(round));
}

TaskStrip::TaskStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TaskStrip"));
    setAccessibleName(translatedPhrase({kStripName, {}, -1}));
    setFont(toQFont(kDialogFont));
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette words = palette();
    words.setColor(QPalette::WindowText, toQColor(kStripText, palette()));
    for (const StripControlLayout& entry : kStripControls) {
        QWidget* widget = nullptr;
        const QString caption = translatedPhrase({stripCaption(entry.control), {}, -1});
        switch (entry.control) {
        case StripControl::Task:
        case StripControl::Progress:
        case StripControl::Feedback:
        case StripControl::AnswerLabel: {
            auto* label = new QLabel(caption, this);
            label->setPalette(words);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(entry.control != StripControl::Progress && entry.control != StripControl::AnswerLabel);
            label->setAlignment(entry.control == StripControl::Progress ? Qt::AlignTrailing | Qt::AlignVCenter
                                                                         : Qt::AlignLeading | Qt::AlignVCenter);
            widget = label;
            break;
        }
        case StripControl::AnswerBox:
            // A number, typed as in the total box: left to right in every language, in the
            // digits' face, no Alt chord typing, no character cut in half; only longer.
            m_answerBox = new TextBinEdit(this);
            m_answerBox->setMaxLength(kAnswerBoxLength);
            connect(m_answerBox, &QLineEdit::returnPressed, this, &TaskStrip::checkClicked);
            widget = m_answerBox;
            break;
        case StripControl::Check:
        case StripControl::ShowMe:
        case StripControl::Again:
        case StripControl::NextLevel: {
            auto* button = new PushButton(caption, this);
            button->setAccessibleName(spokenCaption(caption));
            const StripControl control = entry.control;
            connect(button, &QPushButton::clicked, this, [this, control] {
                switch (control) {
                case StripControl::Check:
                    emit checkClicked();
                    return;
                case StripControl::ShowMe:
                    emit showMeClicked();
                    return;
                case StripControl::Again:
                    emit againClicked();
                    return;
                default:
                    emit nextLevelClicked();
                    return;
                }
            });
            widget = button;
            break;
        }
        }
        widget->setObjectName(QString::fromLatin1(kControlNames[slot(entry.control)]));
        place(widget, entry.rect);
        m_controls[slot(entry.control)] = widget;
    }
    // A teacher's list: its title above the task, plain text (a title is what the teacher
    // typed, never markup), and Copy Result at the round's end.
    m_listTitle = new QLabel(this);
    m_listTitle->setObjectName(QStringLiteral("ListTitle"));
    m_listTitle->setPalette(words);
    m_listTitle->setTextFormat(Qt::PlainText);
    m_listTitle->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_listTitle->hide();
    const QString copyCaption = translatedPhrase({teacherCaption(TeacherControl::CopyResult), {}, -1});
    m_copyResult = new PushButton(copyCaption, this);
    m_copyResult->setObjectName(QStringLiteral("CopyResult"));
    m_copyResult->setAccessibleName(spokenCaption(copyCaption));
    m_copyResult->hide();
    connect(m_copyResult, &QPushButton::clicked, this, &TaskStrip::copyResultClicked);
    auto* label = static_cast<QLabel*>(control(StripControl::AnswerLabel));
    label->setBuddy(m_answerBox);
    // The box is named by its label, as heard: without the access key's mark, which a
    // screen reader would otherwise read from the label it takes the box's name from.
    label->setAccessibleName(spokenCaption(label->text()));
    m_answerBox->setAccessibleName(spokenCaption(label->text()));
    for (std::size_t i = 0; i + 1 < kStripTabOrder.size(); ++i) {
        setTabOrder(control(kStripTabOrder[i]), control(kStripTabOrder[i + 1]));
    }
    setTabOrder(control(kStripTabOrder.back()), m_copyResult);
}

void TaskStrip::place(QWidget* widget, TwipRect rect)
{
    // Written from right to left, the strip reads from the right: its places mirrored.
    if (layoutDirection() == Qt::RightToLeft) {
        rect.left = kStripWidth - rect.left - rect.width;
    }
    widget->setGeometry(toPixels(rect));
}

int TaskStrip::heightFor(bool teacherList)
{
    return teacherList ? kTeacherStripHeight : kStripHeight;
}

void TaskStrip::setTeacherList(bool teacherList)
{
    if (teacherList == m_teacherList) {
        return;
    }
    m_teacherList = teacherList;
    for (const StripControlLayout& entry : kStripControls) {
        place(control(entry.control), teacherList ? teacherStripRect(entry.control) : entry.rect);
    }
    place(m_listTitle, kListTitleRect);
    place(m_copyResult, kCopyResultRect);
    m_listTitle->setVisible(teacherList);
    if (!teacherList) {
        m_copyResult->hide();
    }
}

QWidget* TaskStrip::control(StripControl control) const
{
    return m_controls[slot(control)];
}

QLineEdit* TaskStrip::answerBox() const
{
    return m_answerBox;
}

void TaskStrip::present(const PracticeRound& round, const QString& feedback, const std::function<void()>& moveFocus)
{
    const bool finished = round.finished();
    const bool typed = !finished && round.task().way == AnswerWay::Typed;
    auto* task = static_cast<QLabel*>(control(StripControl::Task));
    task->setText(translatedPhrase(finished ? tallyPhrase(round) : taskPhrase(round.task())));
    auto* progress = static_cast<QLabel*>(control(StripControl::Progress));
    progress->setText(finished ? QString() : translatedPhrase(progressPhrase(round.index(), round.taskCount())));
    const bool teacherList = round.isTeacherList();
    // The title isolated, so that it sits rightly in the direction of the learner's language.
    m_listTitle->setText(teacherList && !round.title().empty() ? QString::fromStdString(isolated(round.title()))
                                                               : QString());
    // A teacher's list ends with its result line, in the feedback's two lines.
    static_cast<QLabel*>(control(StripControl::Feedback))
        ->setText(finished && teacherList ? resultLine(round) : feedback);
    const std::array<std::pair<QWidget*, bool>, 7> visible{{
        {control(StripControl::AnswerLabel), typed},
        {m_answerBox, typed},
        {control(StripControl::Check), !finished},
        {control(StripControl::ShowMe), !finished && round.mayShowAnswer()},
        {control(StripControl::Again), finished},
        {control(StripControl::NextLevel), finished && !teacherList && round.level() < kLastLevel},
        {m_copyResult, finished && teacherList},
    }};
    for (const auto& [widget, shown] : visible) {
        if (shown) {
            widget->setVisible(true);
        }
    }
    if (moveFocus) {
        moveFocus();
    }
    for (const auto& [widget, shown] : visible) {
        if (!shown) {
            widget->setVisible(false);
        }
    }
}

void TaskStrip::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), toQColor(kStripBackground, palette()));
}
