// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson strip's widgets, placed from the layout's table (lesson_strip_layout.h).

#include "lesson_strip.h"

#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

#include "lesson_words.h"
#include "push_button.h"
#include "qt_layout.h"
#include "text_bin.h"

namespace {

// What fits a typed answer with a few blanks around it, as in the practice strip.
constexpr int kAnswerBoxLength = 16;

// Gives the lesson-button caption for a control, or an empty view for one that has none there,
// such as Check. The constructor takes the empty view as the sign to use stripCaption instead, so
// a button added without a case here must have its words in that table.
std::string_view captionOf(StripControl control)
{
    switch (control) {
    case StripControl::ShowMe:
        return lessonButtonCaption(LessonButton::ShowMe);
    case StripControl::Back:
        return lessonButtonCaption(LessonButton::Back);
    case StripControl::StepAgain:
        return lessonButtonCaption(LessonButton::Again);
    case StripControl::Next:
        return lessonButtonCaption(LessonButton::Next);
    case StripControl::NextLesson:
        return lessonButtonCaption(LessonButton::NextLesson);
    case StripControl::PractiseThis:
        return lessonButtonCaption(LessonButton::PractiseThis);
    default:
        return {};
    }
}

} // namespace

LessonStrip::LessonStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LessonStrip"));
    setAccessibleName(translatedPhrase(lessonPhrase(kLessonStripName)));
    setFont(toQFont(kDialogFont));
    // Tells Qt not to clear the strip before painting, so paintEvent has to fill the whole exposed
    // rectangle or old pixels would stay.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette words = palette();
    words.setColor(QPalette::WindowText, toQColor(kStripText, palette()));
    for (const LessonStripLayout& entry : kLessonStripControls) {
        QWidget* widget = nullptr;
        switch (entry.control) {
        case StripControl::Task:
        case StripControl::Progress:
        case StripControl::Feedback: {
            auto* label = new QLabel(this);
            label->setPalette(words);
            // Plain text keeps a sentence with angle brackets from being read as markup.
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(entry.control != StripControl::Progress);
            label->setAlignment(entry.control == StripControl::Progress ? Qt::AlignTrailing | Qt::AlignTop
                                                                         : Qt::AlignLeading | Qt::AlignTop);
            widget = label;
            break;
        }
        case StripControl::AnswerLabel: {
            auto* label = new QLabel(translatedPhrase({stripCaption(StripControl::AnswerLabel), {}, -1}), this);
            label->setPalette(words);
            label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
            widget = label;
            break;
        }
        case StripControl::AnswerBox:
            m_answerBox = new TextBinEdit(this);
            m_answerBox->setMaxLength(kAnswerBoxLength);
            connect(m_answerBox, &QLineEdit::returnPressed, this, [this] { emit clicked(StripControl::Check); });
            widget = m_answerBox;
            break;
        // Every control without a case above becomes a push button, so a new control of another
        // sort needs its own case.
        default: {
            const std::string_view source = captionOf(entry.control);
            const QString caption = source.empty() ? translatedPhrase({stripCaption(entry.control), {}, -1})
                                                   : translatedPhrase(lessonPhrase(source));
            auto* button = new PushButton(caption, this);
            button->setAccessibleName(spokenCaption(caption));
            if (entry.control == StripControl::Next || entry.control == StripControl::NextLesson) {
                button->setFont(toQFont(kLessonNextFont));
            }
            // Captured by value, so each button sends its own control through the strip's one
            // signal.
            const StripControl control = entry.control;
            connect(button, &QPushButton::clicked, this, [this, control] { emit clicked(control); });
            widget = button;
            break;
        }
        }
        widget->setObjectName(QString::fromLatin1(stripControlName(entry.control)));
        // Written from right to left, the strip reads from the right: its places mirrored.
        TwipRect rect = entry.rect;
        if (layoutDirection() == Qt::RightToLeft) {
            // In a strip 1000 wide, a control at left 100 and 300 wide moves to 1000 - 100 - 300 =
            // 600, as far from the right edge as it was from the left.
            rect.left = kStripWidth - rect.left - rect.width;
        }
        widget->setGeometry(toPixels(rect));
        // An explicitly hidden child stays hidden when the strip itself is shown, so nothing
        // appears before present() asks for it.
        widget->hide();
        m_controls[stripSlot(entry.control)] = widget;
    }
    // Done after the loop because the label and the box must both exist, whichever the table
    // places first. The table has to hold both, since neither pointer is checked here.
    auto* label = static_cast<QLabel*>(control(StripControl::AnswerLabel));
    label->setBuddy(m_answerBox);
    label->setAccessibleName(spokenCaption(label->text()));
    m_answerBox->setAccessibleName(spokenCaption(label->text()));
    // Links neighbours in pairs: A, B, C gives A to B, then B to C. Writing i + 1 < size() keeps
    // an empty order from wrapping below zero.
    for (std::size_t i = 0; i + 1 < kLessonStripTabOrder.size(); ++i) {
        setTabOrder(control(kLessonStripTabOrder[i]), control(kLessonStripTabOrder[i + 1]));
    }
}

// Null for a control that the layout table does not place; callers that cannot rule this out must
// check.
QWidget* LessonStrip::control(StripControl control) const
{
    return m_controls[stripSlot(control)];
}

// Sets the texts before any visibility changes, so a label that appears already has its new words.
// Task, Progress and Feedback are used unchecked and must be in the layout table.
void LessonStrip::present(const StripScene& scene, const std::function<void()>& moveFocus)
{
    static_cast<QLabel*>(control(StripControl::Task))->setText(translatedPhrase(scene.task));
    // A scene without progress clears the text, so the last step's count does not linger.
    static_cast<QLabel*>(control(StripControl::Progress))
        ->setText(scene.progress ? translatedPhrase(*scene.progress) : QString());
    static_cast<QLabel*>(control(StripControl::Feedback))->setText(joinedPhrases(scene.feedback));
    // What shows comes first and what goes last, so that the focus moves between shown controls.
    for (std::size_t i = 0; i < kStripControlCount; ++i) {
        if (m_controls[i] != nullptr && scene.shown[i]) {
            m_controls[i]->setVisible(true);
        }
    }
    // The default argument is an empty function, and calling that would throw.
    if (moveFocus) {
        moveFocus();
    }
    for (std::size_t i = 0; i < kStripControlCount; ++i) {
        if (m_controls[i] != nullptr && !scene.shown[i]) {
            m_controls[i]->setVisible(false);
        }
    }
}

void LessonStrip::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only the exposed part is filled; the child widgets paint themselves above it.
    painter.fillRect(event->rect(), toQColor(kStripBackground, palette()));
}
