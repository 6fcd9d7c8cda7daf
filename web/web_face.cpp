// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The counting frame's logic behind a browser page. The page (page.js and page/) builds its controls
// from the layout (layout_json.h, written into the page by the build), forwards every click
// to the handlers below and shows what the logic sets through PageView, the page's
// BoardView. No rule of the frame lives in the page, nor any rule of a practice task: the
// round below is the core's, and the page shows the words it chooses (as JSON phrases that
// the page translates).

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board.h"
#include "board_state.h"
#include "board_view.h"
#include "layout.h"
#include "practice.h"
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
        if (control == ModeControl::LabHex) {
            m_hexadecimal = visible;
        }
        pageSetShown(kModeControlNames[static_cast<std::size_t>(control)], visible ? 1 : 0);
    }
    void setLabelVisible(int rod, bool visible) override
    {
        const std::string name = "Label1(" + std::to_string(rod) + ")";
        pageSetShown(name.c_str(), visible ? 1 : 0);
    }
    void beep() override { pageBeep(); }

    // Whether the readouts are in hexadecimal mode (its caption shows).
    bool hexadecimal() const { return m_hexadecimal; }
    void newFrame() { m_hexadecimal = false; }

private:
    bool m_hexadecimal = false;
};

BoardState g_state;
PageView g_view;
std::unique_ptr<PracticeRound> g_round;
std::string g_reply;  // the last text handed to the page; valid until the next call

std::string answerText()
{
    std::string text(static_cast<std::size_t>(pageAnswerSize()), '\0');
    pageAnswerCopy(text.data(), static_cast<int>(text.size()));
    text.resize(text.find('\0'));
    return text;
}

void appendString(std::string& json, std::string_view text)
{
    json += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
        }
        json += c;
    }
    json += '"';
}

// A phrase as the page translates it: {"source":..,"args":[..],"count":n}.
void appendPhrase(std::string& json, const Phrase& phrase)
{
    json += "{\"source\":";
    appendString(json, phrase.source);
    json += ",\"args\":[";
    for (std::size_t i = 0; i < phrase.args.size(); ++i) {
        if (i > 0) {
            json += ',';
        }
        appendString(json, phrase.args[i]);
    }
    json += "],\"count\":" + std::to_string(phrase.count) + "}";
}

const char* reply(std::string json)
{
    g_reply = std::move(json);
    return g_reply.c_str();
}

// The task at hand's start on the frame as it is now: its presets set and every other rod
// at rest without a beep, the labels as the task has them, the readouts in decimal.
void restartTask()
{
    if (!g_round || g_round->finished()) {
        return;
    }
    setTaskStart(g_state, g_view, g_round->task(), g_view.hexadecimal());
}

} // namespace

extern "C" {

// A fresh frame, as a new window starts: every counter and value 0.
EMSCRIPTEN_KEEPALIVE void korvinel_new_frame()
{
    g_state = BoardState{};
    g_view.newFrame();
}

// Command1..Command30.
EMSCRIPTEN_KEEPALIVE void korvinel_command_click(int command)
{
    if (command >= 1 && command <= 2 * kRodCount) {
        CommandClick(g_state, g_view, command);
    }
}

EMSCRIPTEN_KEEPALIVE void korvinel_hex_click() { ComHex_Click(g_state, g_view); }
EMSCRIPTEN_KEEPALIVE void korvinel_base_click() { ComBase_Click(g_state, g_view); }
EMSCRIPTEN_KEEPALIVE void korvinel_view_click() { ComView_Click(g_view); }
EMSCRIPTEN_KEEPALIVE void korvinel_hide_click() { ComHide_Click(g_view); }

// How many beads of bead button `command`'s deck stand at the beam.
EMSCRIPTEN_KEEPALIVE int korvinel_beads_at_beam(int command)
{
    return command >= 1 && command <= 2 * kRodCount ? beadsAtBeam(command, g_state) : 0;
}

// ---- Practice ----

// A round of `level` from `seed` (a whole number below 2^53), its first task set on the frame.
EMSCRIPTEN_KEEPALIVE void korvinel_practice_start(int level, double seed)
{
    if (level < kFirstLevel || level > kLastLevel) {
        return;
    }
    g_round = std::make_unique<PracticeRound>(level, static_cast<std::uint64_t>(seed));
    restartTask();
}

EMSCRIPTEN_KEEPALIVE void korvinel_practice_stop() { g_round.reset(); }

// The task at hand's start again, on a fresh frame (Reset, File > New).
EMSCRIPTEN_KEEPALIVE void korvinel_practice_restart_task() { restartTask(); }

// The round as the strip shows it, as JSON: null when none runs; else its level, whether
// it is finished, and then the tally, or the task at hand: its phrase, the rod it names
// (-1: none), whether it is typed, whether the box hides with the labels, whether Show me
// is offered, and the progress.
EMSCRIPTEN_KEEPALIVE const char* korvinel_practice_round()
{
    if (!g_round) {
        return reply("null");
    }
    std::string json = "{\"level\":" + std::to_string(g_round->level()) + ",\"lastLevel\":" + std::to_string(kLastLevel);
    if (g_round->finished()) {
        json += ",\"finished\":true,\"tally\":";
        appendPhrase(json, tallyPhrase(*g_round));
    } else {
        const Task& task = g_round->task();
        json += ",\"finished\":false,\"task\":";
        appendPhrase(json, taskPhrase(task));
        json += ",\"progress\":";
        appendPhrase(json, progressPhrase(g_round->index()));
        json += ",\"rod\":" + std::to_string(task.rod);
        json += std::string(",\"typed\":") + (task.way == AnswerWay::Typed ? "true" : "false");
        json += std::string(",\"hidesTotal\":") + (hidesTotal(task) ? "true" : "false");
        json += std::string(",\"mayShowAnswer\":") + (g_round->mayShowAnswer() ? "true" : "false");
    }
    json += '}';
    return reply(std::move(json));
}

// Checks the task at hand: a typed task the answer box's text (Module.page.answerText), a
// task set on the frame the frame. Right: on to the next task, set on the frame. As JSON:
// whether it was right, and the verdict's phrase.
EMSCRIPTEN_KEEPALIVE const char* korvinel_practice_check()
{
    if (!g_round || g_round->finished()) {
        return reply("null");
    }
    const Task task = g_round->task();
    const Verdict verdict =
        task.way == AnswerWay::Typed ? g_round->checkTyped(answerText()) : g_round->checkFrame(g_state);
    std::string json = std::string("{\"right\":") + (verdict.isRight() ? "true" : "false") + ",\"verdict\":";
    appendPhrase(json, verdictPhrase(task, verdict));
    json += '}';
    if (verdict.isRight() && g_round->next()) {
        restartTask();
    }
    return reply(std::move(json));
}

// Show me, where it is offered: a task set on the frame gets its answer set on the frame;
// a typed one is given the answer's text for the box. As JSON: that text and the solution's
// phrase.
EMSCRIPTEN_KEEPALIVE const char* korvinel_practice_show_answer()
{
    if (!g_round || !g_round->mayShowAnswer()) {
        return reply("null");
    }
    const Task task = g_round->task();
    const Solution solution = g_round->showAnswer(g_state);
    clickSilently(g_state, g_view, solution.clicks);
    std::string json = "{\"answerText\":";
    appendString(json, task.way == AnswerWay::Typed ? solution.answerText : std::string());
    json += ",\"solution\":";
    appendPhrase(json, solutionPhrase(task));
    json += '}';
    return reply(std::move(json));
}

EMSCRIPTEN_KEEPALIVE void korvinel_practice_labels_viewed()
{
    if (g_round) {
        g_round->labelsViewed();
    }
}

EMSCRIPTEN_KEEPALIVE void korvinel_practice_hexadecimal_viewed()
{
    if (g_round) {
        g_round->hexadecimalViewed();
    }
}

} // extern "C"
