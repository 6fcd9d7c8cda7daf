// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout_json.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "board.h"
#include "board_state.h"
#include "frame_words.h"
#include "json_writer.h"
#include "language_json.h"
#include "layout.h"
#include "letter_faces.h"
#include "page_texts.h"
#include "paint_order.h"
#include "conversation.h"
#include "lesson_book.h"
#include "lesson_strip_layout.h"
#include "lesson_words.h"
#include "practice_strip.h"
#include "practice_words.h"
#include "read_aloud.h"
#include "task.h"
#include "task_drafts.h"
#include "teacher_captions.h"

namespace {

// The Practice menu and the strip below the frame while a round runs: its height, each
// control's place and caption, its keyboard order, each rod's mark and its colour, and the
// words the strip and the marked rod's bead buttons are named and described by.
void practiceJson(JsonWriter& j)
{
    j.key("practice").open('{');
    j.key("menuTitle").value(kPracticeMenuTitle);
    j.key("levels").open('[');
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        j.value(levelTitle(level));
    }
    j.close(']');
    j.key("stop").value(kStopPractising);
    j.key("strip").open('{').key("size").open('[').value(px(kStripWidth)).value(px(kStripHeight)).close(']');
    j.key("name").value(kStripName);
    j.key("fill").colour(kStripBackground).key("text").colour(kStripText);
    j.key("controls").open('{');
    for (const StripControlLayout& entry : kStripControls) {
        j.key(stripControlName(entry.control)).open('{').key("rect").rect(entry.rect);
        j.key("caption").value(stripCaption(entry.control)).close('}');
    }
    j.close('}');
    // Read aloud's switch and Say again: their captions, in their own context.
    j.key("readAloud").open('{').key("context").value(kReadAloudContext).key("caption").value(kReadAloudCaption);
    j.key("sayAgain").value(kSayAgainCaption).close('}');
    j.key("tabOrder").open('[');
    for (const StripControl control : kStripTabOrder) {
        j.value(stripControlName(control));
    }
    j.close(']');
    // A typed answer may carry blanks around its longest reading.
    j.key("answerMaxLength").value(kMaxAnswerLength + 6);
    j.close('}');
    j.key("rodMarks").open('[');
    for (int rod = 0; rod < kRodCount; ++rod) {
        j.rect(rodMarkRect(rod));
    }
    j.close(']');
    j.key("rodMarkColour").colour(kRodMarkColour);
    j.key("markedRod").value(kMarkedRod);
    j.close('}');
}

// The Lessons menu and the lesson strip: the menu's title, its items (each lesson's title) and
// Stop the lesson, the strip's name, height and each control's place, the captions of its own
// buttons (context "Lessons"), its keyboard order, and the pause between Show me's moves.
void lessonsJson(JsonWriter& j)
{
    j.key("lessons").open('{');
    j.key("menuTitle").value(kLessonsMenuTitle);
    j.key("titles").open('[');
    for (const Lesson& lesson : lessonBook()) {
        j.value(lesson.title);
    }
    j.close(']');
    j.key("stop").value(kStopLesson).key("name").value(kLessonStripName);
    j.key("showMovePauseMs").value(kShownMovePauseMs);
    j.key("nextFont").font(kLessonNextFont);
    j.key("strip").open('{').key("height").value(px(kLessonStripHeight)).key("controls").open('{');
    for (const LessonStripLayout& entry : kLessonStripControls) {
        j.key(stripControlName(entry.control)).rect(entry.rect);
    }
    j.close('}').key("captions").open('{');
    const std::array<std::pair<StripControl, LessonButton>, kLessonButtonCount> buttons{{
        {StripControl::ShowMe, LessonButton::ShowMe}, {StripControl::Back, LessonButton::Back},
        {StripControl::StepAgain, LessonButton::Again}, {StripControl::Next, LessonButton::Next},
        {StripControl::NextLesson, LessonButton::NextLesson}, {StripControl::PractiseThis, LessonButton::PractiseThis}}};
    for (const auto& [control, button] : buttons) {
        j.key(stripControlName(control)).value(lessonButtonCaption(button));
    }
    j.close('}').key("tabOrder").open('[');
    for (const StripControl control : kLessonStripTabOrder) {
        j.value(stripControlName(control));
    }
    j.close(']').close('}').close('}');
}

// A teacher's own tasks: the captions of the task editor, the share box, the open box and
// the round's end (by control), the hint beside the rods the frame sets (a phrase), the
// kinds of task the editor offers, in its order, each
// with the fields it uses and whether its rod labels show until the teacher says otherwise,
// and the strip of a teacher's list.
void teacherTasksJson(JsonWriter& j)
{
    j.key("teacherTasks").open('{');
    // The strip of a teacher's list (practice_strip.h): a row at its top for the title, every
    // control of a level's strip that much lower, the result line in the feedback's place,
    // grown, and Copy Result in Next level's.
    j.key("strip").open('{').key("height").value(px(kTeacherStripHeight));
    j.key("lowered").value(px(kTitleRowHeight)).key("title").rect(kListTitleRect);
    j.key("result").rect(teacherStripRect(StripControl::Feedback)).key("copyResult").rect(kCopyResultRect).close('}');
    j.key("captions").open('{');
    for (const TeacherCaption& entry : kTeacherCaptions) {
        j.key(entry.name).value(entry.caption);
    }
    j.close('}').key("rodsHint").phrase(rodsHintPhrase()).key("kinds").open('[');
    for (const KindFields& kind : kKindFields) {
        j.open('{').key("name").value(kind.name).key("rod").value(kind.rod).key("number").value(kind.numberHigh > 0);
        j.key("rods").value(kind.rodsHigh > 0).key("base").value(kind.base).key("labelsShown").value(kind.labelsShown);
        j.close('}');
    }
    j.close(']').close('}');
}

} // namespace

std::string layoutJson(const PageLanguages& languages)
{
    JsonWriter j;
    j.open('{');
    j.key("client").open('[').value(px(kClientWidth)).value(px(kClientHeight)).close(']');
    j.key("background").colour(kBackground);
    // The graphical elements from the back to the front: the page paints them in this order.
    j.key("paint").open('[');
    for (auto it = kPaintOrder.rbegin(); it != kPaintOrder.rend(); ++it) {
        const Element e = *it;
        j.open('{');
        switch (e.kind) {
        case ElementKind::Shape1:
        case ElementKind::Shape2: {
            const bool upper = e.kind == ElementKind::Shape1;
            const BeadArray array = upper ? BeadArray::Shape1 : BeadArray::Shape2;
            j.key("kind").value(std::string_view(upper ? "Shape1" : "Shape2")).key("index").value(e.index);
            j.key("rect").rect({beadLeft(e.index % kRodCount), static_cast<int>(restingTop(array, e.index)),
                                kBeadWidth, kBeadHeight});
            j.key("fill").colour(upper ? kUpperBeadFill : kLowerBeadFill).key("outline").colour(kWindowText);
            break;
        }
        case ElementKind::Line: {
            const LineGeometry line = lineGeometry(e.index);
            const PixelRect r = linePixels(line);
            j.key("kind").value(std::string_view("Line")).key("index").value(e.index);
            j.key("rect").open('[').value(r.left).value(r.top).value(r.width).value(r.height).close(']');
            j.key("fill").colour(line.colour);
            break;
        }
        case ElementKind::Label1:
            j.key("kind").value(std::string_view("Label1")).key("index").value(e.index);
            j.key("rect").rect(rodLabelRect(e.index));
            j.key("fill").colour(kWindowBackground).key("text").colour(kWindowText);
            break;
        case ElementKind::LabBase:
        case ElementKind::LabHex: {
            const bool base = e.kind == ElementKind::LabBase;
            j.key("kind").value(std::string_view(base ? "LabBase" : "LabHex"));
            j.key("rect").rect(base ? kLabBaseRect : kLabHexRect);
            j.key("caption").value(base ? kLabBaseCaption : kLabHexCaption);
            j.key("shown").value(base);
            j.key("fill").colour(kBackground).key("text").colour(kButtonText);
            break;
        }
        }
        j.close('}');
    }
    j.close(']');
    j.key("beadButtons").open('[');
    for (int command = 1; command <= 2 * kRodCount; ++command) {
        const int rod = rodOfCommand(command);
        const int top = isUpperCommand(command) ? kUpperButtonTop : kLowerButtonTop;
        j.open('{').key("command").value(command).key("rod").value(rod).key("upper").value(isUpperCommand(command));
        j.key("rect").rect({rodButtonLeft(rod), top, kBeadButtonWidth, kBeadButtonHeight});
        j.key("touch").rect(deckTouchRect(rod, isUpperCommand(command)));
        j.key("deckAtRest").phrase(deckPhrase(command, 0)).close('}');
    }
    j.close(']');
    j.key("sideButtons").open('[');
    for (const SideButtonLayout& b : kSideButtons) {
        j.open('{').key("name").value(b.name).key("rect").rect(b.rect).key("caption").value(b.caption);
        j.key("shown").value(b.shownAtFirst).close('}');
    }
    j.close(']');
    j.key("textBin").open('{').key("rect").rect(kTextBinRect).key("maxLength").value(kTextBinMaxLength).close('}');
    // Read aloud's switch and Say again: their captions, in their own context.
    j.key("readAloud").open('{').key("context").value(kReadAloudContext).key("caption").value(kReadAloudCaption);
    j.key("sayAgain").value(kSayAgainCaption).close('}');
    j.key("firstFocus").value(kFirstFocus);
    j.key("tabOrder").open('[');
    for (const std::string_view name : kTabOrder) {
        j.value(name);
    }
    j.close(']');
    j.key("colours").open('{').key("buttonFace").colour(kButtonFace).key("buttonText").colour(kButtonText)
        .key("windowBackground").colour(kWindowBackground).key("windowText").colour(kWindowText).close('}');
    j.key("fonts").open('{').key("dialog").font(kDialogFont).key("rodLabel").font(kRodLabelFont)
        .key("modeCaption").font(kModeCaptionFont).key("textBin").font(kTextBinFont).close('}');
    // By language: the faces of its own letters, named after the layout's face, whether its
    // captions may slant, and the largest pixel size of its words (0: any).
    j.key("letterFaces").open('{');
    for (const LetterFaces& row : kLetterFaces) {
        j.key(row.language).open('{').key("faces").open('[');
        for (const std::string_view face : pageFaces(row)) {
            if (!face.empty()) {
                j.value(face);
            }
        }
        j.close(']').key("slants").value(row.slant == Slant::Slanted).key("largestPixels").value(row.largestPixels);
        j.close('}');
    }
    j.close('}');
    languageJson(j, languages);
    j.key("title").value(kWindowCaption).key("applicationTitle").value(kApplicationTitle);
    j.key("farewell").value(kFarewell).key("ok").value(kFarewellOk).key("ended").value(kEnded);
    j.key("startAgain").value(kStartAgain);
    practiceJson(j);
    lessonsJson(j);
    teacherTasksJson(j);
    j.close('}');
    return j.text();
}
