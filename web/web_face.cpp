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
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board.h"
#include "board_state.h"
#include "board_view.h"
#include "layout.h"
#include "practice.h"
#include "practice_words.h"
#include "readouts.h"
#include "teacher_tasks.h"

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
std::vector<Task> g_editorTasks;  // the task editor's list, as the teacher has made it so far
std::string g_reply;  // the last text handed to the page; valid until the next call

std::string answerText()
{
    std::string text(static_cast<std::size_t>(pageAnswerSize()), '\0');
    pageAnswerCopy(text.data(), static_cast<int>(text.size()));
    text.resize(text.find('\0'));
    return text;
}

// The `index`-th text the page handed over with this call.
std::string given(int index)
{
    std::string text(static_cast<std::size_t>(pageGivenSize(index)), '\0');
    pageGivenCopy(index, text.data(), static_cast<int>(text.size()));
    text.resize(text.find('\0'));
    return text;
}

void appendString(std::string& json, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    json += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            json += "\\u00";
            json += kHex[byte >> 4];
            json += kHex[byte & 0xFu];
        } else {
            json += c;
        }
    }
    json += '"';
}

// A phrase as the page translates it: {"source":..,"args":[..],"count":n,"inner":[phrases]}.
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
    json += "],\"count\":" + std::to_string(phrase.count) + ",\"inner\":[";
    for (std::size_t i = 0; i < phrase.inner.size(); ++i) {
        if (i > 0) {
            json += ',';
        }
        appendPhrase(json, phrase.inner[i]);
    }
    json += "]}";
}

void appendPhrases(std::string& json, const std::vector<Phrase>& phrases)
{
    json += '[';
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        if (i > 0) {
            json += ',';
        }
        appendPhrase(json, phrases[i]);
    }
    json += ']';
}

constexpr std::string_view fieldName(TaskField field)
{
    switch (field) {
    case TaskField::Kind:
        return "Kind";
    case TaskField::Rod:
        return "Rod";
    case TaskField::Number:
        return "Number";
    case TaskField::Rods:
        return "Rods";
    case TaskField::Title:
        return "Title";
    case TaskField::List:
        return "List";
    }
    return "";
}

// Each field's reason, as [{"field":"Rod","why":phrase}, ...].
void appendProblems(std::string& json, const std::vector<FieldProblem>& problems)
{
    json += '[';
    for (std::size_t i = 0; i < problems.size(); ++i) {
        if (i > 0) {
            json += ',';
        }
        json += "{\"field\":";
        appendString(json, fieldName(problems[i].field));
        json += ",\"why\":";
        appendPhrase(json, problems[i].why);
        json += '}';
    }
    json += ']';
}

// The editor's list as it shows it: each task's sentence, as the learner reads it.
void appendEditorTasks(std::string& json)
{
    json += '[';
    for (std::size_t i = 0; i < g_editorTasks.size(); ++i) {
        if (i > 0) {
            json += ',';
        }
        appendPhrase(json, taskPhrase(g_editorTasks[i]));
    }
    json += ']';
}

// The list the editor holds with `typed` as its title, or the reasons why it cannot be
// shared or played (the title's, the list's).
struct EditorList {
    TaskList list;
    std::vector<FieldProblem> problems;
};
EditorList editorList(std::string_view typed)
{
    EditorList made;
    const TitleReading title = checkTitle(typed);
    if (title.problem) {
        made.problems.push_back(*title.problem);
    }
    if (const auto size = checkListSize(g_editorTasks.size())) {
        made.problems.push_back(*size);
    }
    made.list = TaskList{title.title, g_editorTasks};
    return made;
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

// A round of a teacher's list in place of whatever ran, its first task set on the frame.
void startList(TaskList list)
{
    g_round = std::make_unique<PracticeRound>(std::move(list));
    restartTask();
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

// The round as the strip shows it, as JSON: null when none runs; else its level (0 for a
// teacher's list), whether it is a teacher's list and its title, whether it is finished, and
// then the tally (and a teacher's list's result line, as phrases), or the task at hand: its
// phrase, the rod it names
// (-1: none), whether it is typed, whether the box hides with the labels, whether Show me
// is offered, and the progress.
EMSCRIPTEN_KEEPALIVE const char* korvinel_practice_round()
{
    if (!g_round) {
        return reply("null");
    }
    std::string json = "{\"level\":" + std::to_string(g_round->level()) + ",\"lastLevel\":" + std::to_string(kLastLevel);
    json += std::string(",\"teacherList\":") + (g_round->isTeacherList() ? "true" : "false") + ",\"title\":";
    appendString(json, g_round->title());
    if (g_round->finished()) {
        json += ",\"finished\":true,\"tally\":";
        appendPhrase(json, tallyPhrase(*g_round));
        if (g_round->isTeacherList()) {
            json += ",\"result\":";
            appendPhrases(json, resultPhrases(*g_round));
        }
    } else {
        const Task& task = g_round->task();
        json += ",\"finished\":false,\"task\":";
        appendPhrase(json, taskPhrase(task));
        json += ",\"progress\":";
        appendPhrase(json, progressPhrase(g_round->index(), g_round->taskCount()));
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

// ---- A teacher's own tasks: the editor, the share box, the open box ----

// The same teacher's list again, from its first task (Practise again). Nothing when the
// round is a level's or none runs.
EMSCRIPTEN_KEEPALIVE void korvinel_list_again()
{
    if (g_round && g_round->isTeacherList()) {
        startList(TaskList{g_round->title(), g_round->tasks()});
    }
}

// The editor's list: [task phrase, ...].
EMSCRIPTEN_KEEPALIVE const char* korvinel_editor_tasks()
{
    std::string json;
    appendEditorTasks(json);
    return reply(std::move(json));
}

// Add Task: the fields the teacher typed (given: 0 the rod, 1 the number, 2 the other rods),
// the kind (its row in kKindFields), whether the answer is hexadecimal and whether the rod
// labels show. As JSON: whether the task was added, each field's reason why not, the list.
EMSCRIPTEN_KEEPALIVE const char* korvinel_editor_add(int kind, int hexadecimal, int labelsShown)
{
    std::string json = "{\"added\":";
    if (kind < 0 || kind >= static_cast<int>(kKindFields.size())) {
        json += "false,\"problems\":[],\"tasks\":";
        appendEditorTasks(json);
        return reply(json + '}');
    }
    TaskDraft draft;
    draft.kind = kKindFields[static_cast<std::size_t>(kind)].kind;
    draft.rod = given(0);
    draft.number = given(1);
    draft.rods = given(2);
    draft.base = hexadecimal != 0 ? AnswerBase::Hexadecimal : AnswerBase::Decimal;
    draft.labelsShown = labelsShown != 0;
    DraftReading reading = readDraft(draft);
    if (reading.task) {
        if (const auto full = checkListSize(g_editorTasks.size() + 1)) {
            reading.problems.push_back(*full);
        } else {
            g_editorTasks.push_back(*reading.task);
        }
    }
    json += reading.task && reading.problems.empty() ? "true" : "false";
    json += ",\"problems\":";
    appendProblems(json, reading.problems);
    json += ",\"tasks\":";
    appendEditorTasks(json);
    return reply(json + '}');
}

EMSCRIPTEN_KEEPALIVE const char* korvinel_editor_remove(int index)
{
    if (index >= 0 && index < static_cast<int>(g_editorTasks.size())) {
        g_editorTasks.erase(g_editorTasks.begin() + index);
    }
    return korvinel_editor_tasks();
}

// Moves the task at `index` one place up (`by` -1) or down (1), where there is one. As JSON:
// the list, and the moved task's place in it ("Task 2 of 5"), null when nothing moved.
EMSCRIPTEN_KEEPALIVE const char* korvinel_editor_move(int index, int by)
{
    const int to = index + (by < 0 ? -1 : 1);
    const int size = static_cast<int>(g_editorTasks.size());
    std::string json = "{\"place\":";
    if (index >= 0 && index < size && to >= 0 && to < size) {
        std::swap(g_editorTasks[static_cast<std::size_t>(index)], g_editorTasks[static_cast<std::size_t>(to)]);
        appendPhrase(json, progressPhrase(to, size));
    } else {
        json += "null";
    }
    json += ",\"tasks\":";
    appendEditorTasks(json);
    return reply(json + '}');
}

// The title as typed (given 0) checked: [] or its reason, as problems.
EMSCRIPTEN_KEEPALIVE const char* korvinel_editor_title()
{
    std::string json;
    const TitleReading title = checkTitle(given(0));
    appendProblems(json, title.problem ? std::vector<FieldProblem>{*title.problem} : std::vector<FieldProblem>{});
    return reply(std::move(json));
}

// Share: the list with the title as typed (given 0) as its code, {"code":..}, or the reasons
// why not, {"problems":[..]}.
EMSCRIPTEN_KEEPALIVE const char* korvinel_editor_code()
{
    const EditorList made = editorList(given(0));
    std::string json;
    if (!made.problems.empty()) {
        json = "{\"problems\":";
        appendProblems(json, made.problems);
    } else {
        json = "{\"code\":";
        appendString(json, writeTaskCode(made.list));
    }
    return reply(json + '}');
}

// Try: the list with the title as typed (given 0) starts as a round at once, {"problems":[]},
// or the reasons why not, and nothing changes.
EMSCRIPTEN_KEEPALIVE const char* korvinel_editor_try()
{
    EditorList made = editorList(given(0));
    if (made.problems.empty()) {
        startList(std::move(made.list));
    }
    std::string json = "{\"problems\":";
    appendProblems(json, made.problems);
    return reply(json + '}');
}

// A code, or a text that holds one (given 0: a pasted code or link, the address, the page's
// tasks), read: its list starts as a round, {"started":true}; or the one sentence why not,
// {"started":false,"problem":phrase}, and nothing changes.
EMSCRIPTEN_KEEPALIVE const char* korvinel_tasks_open()
{
    CodeReading reading = readTaskCode(given(0));
    if (reading.problem == CodeProblem::None) {
        startList(std::move(reading.list));
        return reply("{\"started\":true}");
    }
    std::string json = "{\"started\":false,\"problem\":";
    appendPhrase(json, codeProblemPhrase(reading));
    return reply(json + '}');
}

// The link that opens the page at the address given (0) straight into the code given (1).
EMSCRIPTEN_KEEPALIVE const char* korvinel_task_link() { return reply(taskLink(given(0), given(1))); }

// The page's own file (given 0) with the code given (1) as its tasks, as text; "" when the
// file is not Korvinel's page or the code is none.
EMSCRIPTEN_KEEPALIVE const char* korvinel_page_with_tasks()
{
    // The page is the largest text the core is handed: the last reply (perhaps the page saved
    // before) is let go first, so that the memory holds the page twice and no more.
    std::string().swap(g_reply);
    std::optional<std::string> page = pageWithTasks(given(0), given(1));
    return reply(page ? std::move(*page) : std::string());
}

} // extern "C"
