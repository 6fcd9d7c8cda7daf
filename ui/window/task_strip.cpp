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
#include <QPixmap>

#include "push_button.h"
#include "read_aloud.h"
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
        case StripControl::ReadAloud:
        case StripControl::SayAgain: {
            const bool readAloud = entry.control == StripControl::ReadAloud;
            const QString words = translatedPhrase(readAloudPhrase(readAloud ? kReadAloudCaption : kSayAgainCaption));
            auto* button = new PushButton(words, this);
            button->setAccessibleName(spokenCaption(words));
            if (readAloud) {
                // A switch: pressed while on, with a speaker's picture before its name.
                button->setCheckable(true);
                button->setIcon(speakerPicture(palette().color(QPalette::ButtonText)));
                connect(button, &QPushButton::clicked, this, [this, button] {
                    button->setChecked(!button->isChecked());  // the conversation's answer sets it
                    emit readAloudClicked();
                });
            } else {
                connect(button, &QPushButton::clicked, this, &TaskStrip::sayAgainClicked);
            }
            widget = button;
            break;
        }
        case StripControl::ListTitle:  // below, not in the level's table
        case StripControl::Result:
        case StripControl::CopyResult:
        case StripControl::Back:  // a lesson's (lesson_strip_layout.h)
        case StripControl::StepAgain:
        case StripControl::Next:
        case StripControl::NextLesson:
        case StripControl::PractiseThis:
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
    // Copy Result, in Next level's place, follows it.
    QWidget* previous = nullptr;
    for (const StripControl part : kStripTabOrder) {
        if (previous != nullptr) {
            setTabOrder(previous, control(part));
        }
        previous = control(part);
        if (part == StripControl::NextLevel) {
            setTabOrder(previous, m_copyResult);
            previous = m_copyResult;
        }
    }
}

QIcon TaskStrip::speakerPicture(const QColor& colour)
{
    // A loudspeaker and two waves, drawn at the strip's scale.
    const int size = px(240);
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const qreal unit = size / 16.0;
    const QPointF cone[] = {{1 * unit, 6 * unit}, {4 * unit, 6 * unit}, {8 * unit, 2 * unit},
                            {8 * unit, 14 * unit}, {4 * unit, 10 * unit}, {1 * unit, 10 * unit}};
    painter.drawPolygon(cone, 6);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 1.2 * unit, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(6 * unit, 5 * unit, 6 * unit, 6 * unit), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(5 * unit, 2 * unit, 10 * unit, 12 * unit), -50 * 16, 100 * 16);
    return QIcon(picture);
}

void TaskStrip::setReadAloud(bool on, bool sayAgainOffered)
{
    auto* readAloud = static_cast<QPushButton*>(control(StripControl::ReadAloud));
    readAloud->setChecked(on);
    control(StripControl::SayAgain)->setEnabled(sayAgainOffered);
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
    const std::array<std::pair<QWidget*, StripControl>, 9> parts{{
        {control(StripControl::AnswerLabel), StripControl::AnswerLabel},
        {m_answerBox, StripControl::AnswerBox},
        {control(StripControl::Check), StripControl::Check},
        {control(StripControl::ShowMe), StripControl::ShowMe},
        {control(StripControl::Again), StripControl::Again},
        {control(StripControl::NextLevel), StripControl::NextLevel},
        {m_copyResult, StripControl::CopyResult},
        {control(StripControl::ReadAloud), StripControl::ReadAloud},
        {control(StripControl::SayAgain), StripControl::SayAgain},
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
    // Only the part that needs repainting is filled; the labels and buttons draw themselves on
    // top. The colour is looked up at each paint, with the palette of that moment.
    painter.fillRect(event->rect(), toQColor(kStripBackground, palette()));
}
