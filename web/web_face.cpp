// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core behind the browser page: the page (page.js and page/) builds its controls from the
// layout (layout_json.h, written into the page by the build), hands every action of the
// learner to the conversation below and shows what comes back: the frame through PageView, the
// page's BoardView, and each turn (what is said, the strip, the focus) as JSON the page draws.
// A teacher's tasks have their calls in tasks_face.cpp.

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board.h"
#include "board_state.h"
#include "board_view.h"
#include "conversation.h"
#include "frame_words.h"
#include "json_writer.h"
#include "layout.h"
#include "page_calls.h"
#include "practice_words.h"
#include "readouts.h"

// The page's side of BoardView (page/core.js, `Module.page`).
EM_JS(void, pageSetBeadTop, (int upper, int index, int topPixels), { Module.page.setBeadTop(upper, index, topPixels); });
EM_JS(void, pageSetLabelCaption, (int rod, const char* caption), { Module.page.setLabelCaption(rod, UTF8ToString(caption)); });
EM_JS(int, pageTextBinSize, (), { return lengthBytesUTF8(Module.page.textBinText()) + 1; });
EM_JS(void, pageTextBinCopy, (char* out, int size), { stringToUTF8(Module.page.textBinText(), out, size); });
EM_JS(void, pageSetTextBinText, (const char* text), { Module.page.setTextBinText(UTF8ToString(text)); });
EM_JS(void, pageSetShown, (const char* control, int shown), { Module.page.setShown(UTF8ToString(control), shown !== 0); });
EM_JS(void, pageBeep, (), { Module.page.beep(); });
EM_JS(int, pageAnswerSize, (), { return lengthBytesUTF8(Module.page.answerText()) + 1; });
EM_JS(void, pageAnswerCopy, (char* out, int size), { stringToUTF8(Module.page.answerText(), out, size); });
// The texts the page hands over with a call (Module.page.given(): what the teacher typed, a
// pasted code, the page's own file), by their place.
EM_JS(int, pageGivenSize, (int index), { return lengthBytesUTF8(Module.page.given(index)) + 1; });
EM_JS(void, pageGivenCopy, (int index, char* out, int size), { stringToUTF8(Module.page.given(index), out, size); });

namespace {

constexpr std::array<const char*, 4> kModeControlNames{"LabBase", "LabHex", "ComBase", "ComHex"};

class PageView final : public BoardView {
public:
    void setBeadTop(BeadArray array, int index, float top) override
    {
        pageSetBeadTop(array == BeadArray::Shape1 ? 1 : 0, index, static_cast<int>(top) / kTwipsPerPixel);
    }
    void setLabelCaption(int rod, const std::string& caption) override { pageSetLabelCaption(rod, caption.c_str()); }
    std::string textBinText() const override
    {
        std::string text(static_cast<std::size_t>(pageTextBinSize()), '\0');
        pageTextBinCopy(text.data(), static_cast<int>(text.size()));
        text.resize(text.find('\0'));
        return text;
    }
    void setTextBinText(const std::string& text) override { pageSetTextBinText(text.c_str()); }
    void setModeControlVisible(ModeControl control, bool visible) override
    {
        pageSetShown(kModeControlNames[static_cast<std::size_t>(control)], visible ? 1 : 0);
    }
    void setLabelVisible(int rod, bool visible) override
    {
        const std::string name = "Label1(" + std::to_string(rod) + ")";
        pageSetShown(name.c_str(), visible ? 1 : 0);
    }
    void beep() override { pageBeep(); }
};

PageView g_view;
Conversation g_conversation(g_view);
std::string g_reply;  // the last text handed to the page; valid until the next call

std::string answerText()
{
    std::string text(static_cast<std::size_t>(pageAnswerSize()), '\0');
    pageAnswerCopy(text.data(), static_cast<int>(text.size()));
    text.resize(text.find('\0'));
    return text;
}

constexpr std::string_view focusName(FocusTarget focus)
{
    switch (focus) {
    case FocusTarget::Keep:
        return "";
    case FocusTarget::AnswerBox:
        return "AnswerBox";
    case FocusTarget::Check:
        return "Check";
    case FocusTarget::Again:
        return "Again";
    case FocusTarget::BeadButton:
        return "BeadButton";
    case FocusTarget::Next:
        return "Next";
    case FocusTarget::NextLesson:
        return "NextLesson";
    case FocusTarget::PractiseThis:
        return "PractiseThis";
    case FocusTarget::ModeButton:
        return "ModeButton";
    case FocusTarget::HideAnswers:
        return "ComHide";
    case FocusTarget::ViewAnswers:
        return "ComView";
    case FocusTarget::TotalBox:
        return "TextBin";
    case FocusTarget::OutOfStrip:
        return "OutOfStrip";
    }
    return "";
}

constexpr std::string_view answerName(AnswerChange change)
{
    switch (change) {
    case AnswerChange::Keep:
        return "Keep";
    case AnswerChange::Clear:
        return "Clear";
    case AnswerChange::Select:
        return "Select";
    case AnswerChange::Set:
        return "Set";
    }
    return "Keep";
}

// The strip as the conversation has it: {"open", "teacherList", "lesson", "title", "task", "progress"
// (null at the end), "feedback" and "result" (phrases), "shown" {part: bool}, "markedRod",
// "totalHidden"}.
void writeScene(JsonWriter& json, const StripScene& scene)
{
    json.open('{').key("open").value(scene.open).key("teacherList").value(scene.teacherList);
    json.key("lesson").value(scene.lesson);
    json.key("title").value(scene.title).key("task").phrase(scene.task).key("progress");
    if (scene.progress) {
        json.phrase(*scene.progress);
    } else {
        json.null();
    }
    json.key("feedback").phrases(scene.feedback).key("result").phrases(scene.result).key("shown").open('{');
    for (std::size_t i = 0; i < kStripControlCount; ++i) {
        json.key(kStripControlNames[i]).value(scene.shown[i]);
    }
    json.close('}').key("markedRod").value(scene.markedRod).key("totalHidden").value(scene.totalHidden).close('}');
}

} // namespace

std::string given(int index)
{
    std::string text(static_cast<std::size_t>(pageGivenSize(index)), '\0');
    pageGivenCopy(index, text.data(), static_cast<int>(text.size()));
    text.resize(text.find('\0'));
    return text;
}

const char* reply(std::string text)
{
    g_reply = std::move(text);
    return g_reply.c_str();
}

void dropReply()
{
    std::string().swap(g_reply);
}

Conversation& conversation()
{
    return g_conversation;
}

void writeTurn(JsonWriter& json, const Turn& turn)
{
    json.open('{').key("said").phrases(turn.said).key("spoken").phrases(readAloud().speak(turn));
    json.key("focus").value(focusName(turn.focus));
    json.key("focusCommand").value(turn.focusCommand).key("answer").value(answerName(turn.answer));
    json.key("answerText").value(turn.answerText).key("frameMoved").value(turn.frameMoved);
    json.key("stripChanged").value(turn.stripChanged).key("moreMoves").value(turn.moreMoves).key("scene");
    writeScene(json, g_conversation.scene());
    json.close('}');
}

namespace {

const char* replyTurn(const Turn& turn)
{
    JsonWriter json;
    writeTurn(json, turn);
    return reply(json.take());
}

} // namespace

extern "C" {

// ---- The frame ----

// A fresh frame, as a new window starts: every counter and value 0. A round that runs goes on:
// its task at hand starts again on the fresh frame. As JSON, the turn.
EMSCRIPTEN_KEEPALIVE const char* korvinel_new_frame()
{
    g_conversation.newFrame();
    if (g_conversation.inLesson()) {
        return replyTurn(g_conversation.resumeLesson(g_conversation.takeLesson()));
    }
    return replyTurn(g_conversation.resume(g_conversation.takeRound()));
}

// Command1..Command30, and the side buttons: each gives its turn as JSON.
EMSCRIPTEN_KEEPALIVE const char* korvinel_command_click(int command)
{
    return replyTurn(g_conversation.pressBead(command));
}
EMSCRIPTEN_KEEPALIVE const char* korvinel_hex_click() { return replyTurn(g_conversation.pressHexadecimal()); }
EMSCRIPTEN_KEEPALIVE const char* korvinel_base_click() { return replyTurn(g_conversation.pressBase()); }
EMSCRIPTEN_KEEPALIVE const char* korvinel_view_click() { return replyTurn(g_conversation.viewAnswers()); }
EMSCRIPTEN_KEEPALIVE const char* korvinel_hide_click() { return replyTurn(g_conversation.hideAnswers()); }

// How many beads of bead button `command`'s deck stand at the beam.
EMSCRIPTEN_KEEPALIVE int korvinel_beads_at_beam(int command)
{
    return command >= 1 && command <= 2 * kRodCount ? beadsAtBeam(command, g_conversation.state()) : 0;
}

// Bead button `command`'s deck as the eye sees it, as a phrase in JSON; with the note of the
// rod a task names, while it names the button's rod.
EMSCRIPTEN_KEEPALIVE const char* korvinel_deck(int command)
{
    if (command < 1 || command > 2 * kRodCount) {
        return reply("null");
    }
    const int atBeam = beadsAtBeam(command, g_conversation.state());
    const bool marked = g_conversation.scene().markedRod == rodOfCommand(command);
    JsonWriter json;
    json.phrase(marked ? deckWithNotePhrase(command, atBeam) : deckPhrase(command, atBeam));
    return reply(json.take());
}

// ---- Practice ----

// A round of `level` from `seed` (a whole number below 2^53), and the strip's buttons: each
// gives its turn as JSON.
EMSCRIPTEN_KEEPALIVE const char* korvinel_practice_start(int level, double seed)
{
    return replyTurn(g_conversation.startLevel(level, static_cast<std::uint64_t>(seed)));
}
EMSCRIPTEN_KEEPALIVE const char* korvinel_practice_again(double seed)
{
    return replyTurn(g_conversation.again(static_cast<std::uint64_t>(seed)));
}
EMSCRIPTEN_KEEPALIVE const char* korvinel_practice_next_level(double seed)
{
    return replyTurn(g_conversation.nextLevel(static_cast<std::uint64_t>(seed)));
}
// Checks the task at hand: a typed task the answer box's text (Module.page.answerText), a
// task set on the frame the frame.
EMSCRIPTEN_KEEPALIVE const char* korvinel_practice_check()
{
    const bool typed = g_conversation.taskOpen() || g_conversation.inLesson();
    return replyTurn(g_conversation.check(typed ? answerText() : std::string()));
}
EMSCRIPTEN_KEEPALIVE const char* korvinel_practice_show_answer() { return replyTurn(g_conversation.showMe()); }
EMSCRIPTEN_KEEPALIVE const char* korvinel_practice_stop() { return replyTurn(g_conversation.stop()); }
EMSCRIPTEN_KEEPALIVE const char* korvinel_practice_copied() { return replyTurn(g_conversation.copied()); }

// ---- Lessons ----

// Lesson `number` (1..8), and the lesson strip's buttons (Show me and Check are practice's
// calls, which a lesson answers): each gives its turn as JSON. A turn whose "moreMoves" is
// true asks for korvinel_lesson_shown_move a pause later (layout: lessons.showMovePauseMs).
EMSCRIPTEN_KEEPALIVE const char* korvinel_lesson_start(int number) { return replyTurn(g_conversation.startLesson(number)); }
EMSCRIPTEN_KEEPALIVE const char* korvinel_lesson_shown_move() { return replyTurn(g_conversation.showNextMove()); }
EMSCRIPTEN_KEEPALIVE const char* korvinel_lesson_next() { return replyTurn(g_conversation.nextStep()); }
EMSCRIPTEN_KEEPALIVE const char* korvinel_lesson_back() { return replyTurn(g_conversation.backStep()); }
EMSCRIPTEN_KEEPALIVE const char* korvinel_lesson_again() { return replyTurn(g_conversation.stepAgain()); }
EMSCRIPTEN_KEEPALIVE const char* korvinel_lesson_next_lesson() { return replyTurn(g_conversation.nextLesson()); }
EMSCRIPTEN_KEEPALIVE const char* korvinel_lesson_practise(double seed)
{
    return replyTurn(g_conversation.practiseThis(static_cast<std::uint64_t>(seed)));
}

// The strip as it is, as JSON (the scene of a turn).
EMSCRIPTEN_KEEPALIVE const char* korvinel_practice_scene()
{
    JsonWriter json;
    writeScene(json, g_conversation.scene());
    return reply(json.take());
}

// The result line of a teacher's list at its end, as phrases in JSON: what Copy Result copies.
EMSCRIPTEN_KEEPALIVE const char* korvinel_practice_result()
{
    JsonWriter json;
    json.phrases(g_conversation.scene().result);
    return reply(json.take());
}

} // extern "C"
