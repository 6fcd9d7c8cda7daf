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

// What fits a typed answer with a few blanks around it.
constexpr int kAnswerBoxLength = 16;

} // namespace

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
        case StripControl::ListTitle:  // below, not in the level's table
        case StripControl::Result:
        case StripControl::CopyResult:
            continue;
        }
        widget->setObjectName(QString::fromLatin1(stripControlName(entry.control)));
        place(widget, entry.rect);
        m_controls[stripSlot(entry.control)] = widget;
    }
    // A teacher's list: its title above the task, plain text (a title is what the teacher
    // typed, never markup), and Copy Result at the round's end.
    m_listTitle = new QLabel(this);
    m_listTitle->setObjectName(QString::fromLatin1(stripControlName(StripControl::ListTitle)));
    m_listTitle->setPalette(words);
    m_listTitle->setTextFormat(Qt::PlainText);
    m_listTitle->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_listTitle->hide();
    const QString copyCaption = translatedPhrase({teacherCaption(TeacherControl::CopyResult), {}, -1});
    m_copyResult = new PushButton(copyCaption, this);
    m_copyResult->setObjectName(QString::fromLatin1(stripControlName(StripControl::CopyResult)));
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
    return m_controls[stripSlot(control)];
}

QLineEdit* TaskStrip::answerBox() const
{
    return m_answerBox;
}

void TaskStrip::present(const StripScene& scene, const std::function<void()>& moveFocus)
{
    static_cast<QLabel*>(control(StripControl::Task))->setText(translatedPhrase(scene.task));
    static_cast<QLabel*>(control(StripControl::Progress))
        ->setText(scene.progress ? translatedPhrase(*scene.progress) : QString());
    // The title isolated, so that it sits rightly in the direction of the learner's language.
    m_listTitle->setText(scene.title.empty() ? QString() : QString::fromStdString(isolated(scene.title)));
    // A teacher's list ends with its result line, in the feedback's two lines.
    static_cast<QLabel*>(control(StripControl::Feedback))
        ->setText(joinedPhrases(scene.isShown(StripControl::Result) ? scene.result : scene.feedback));
    const std::array<std::pair<QWidget*, StripControl>, 7> parts{{
        {control(StripControl::AnswerLabel), StripControl::AnswerLabel},
        {m_answerBox, StripControl::AnswerBox},
        {control(StripControl::Check), StripControl::Check},
        {control(StripControl::ShowMe), StripControl::ShowMe},
        {control(StripControl::Again), StripControl::Again},
        {control(StripControl::NextLevel), StripControl::NextLevel},
        {m_copyResult, StripControl::CopyResult},
    }};
    // What shows comes first and what goes last, so that the focus moves between shown controls.
    for (const auto& [widget, part] : parts) {
        if (scene.isShown(part)) {
            widget->setVisible(true);
        }
    }
    if (moveFocus) {
        moveFocus();
    }
    for (const auto& [widget, part] : parts) {
        if (!scene.isShown(part)) {
            widget->setVisible(false);
        }
    }
}

void TaskStrip::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), toQColor(kStripBackground, palette()));
}
