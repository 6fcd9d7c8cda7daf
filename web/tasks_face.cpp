// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's own tasks behind the browser page: the task editor's calls, answered by the
// core's editor (task_list_editor.h) whose list and turns the page draws, the share box's
// code, link and saved page, and the open box's code, each as JSON the page shows
// (page/task_editor.js, page/share_box.js, page/open_box.js).

#include <emscripten.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "json_writer.h"
#include "page_calls.h"
#include "practice_words.h"
#include "task_code.h"
#include "task_drafts.h"
#include "task_list_editor.h"
#include "task_sharing.h"

namespace {

TaskListEditor g_editor;  // the task editor's list, as the teacher has made it so far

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

// An editor's turn: {"changed", "fields": [names], "problems": [{"field","why":phrase}],
// "focus" (a field's name, "List" the list; "" keeps it), "said": [phrases]}.
void writeEditorTurn(JsonWriter& json, const EditorTurn& turn)
{
    json.open('{').key("changed").value(turn.changed).key("fields").open('[');
    for (const TaskField field : turn.fields) {
        json.value(fieldName(field));
    }
    json.close(']').key("problems").open('[');
    for (const FieldProblem& problem : turn.problems) {
        json.open('{').key("field").value(fieldName(problem.field)).key("why").phrase(problem.why).close('}');
    }
    json.close(']').key("focus").value(turn.focus ? fieldName(*turn.focus) : std::string_view());
    json.key("said").phrases(turn.said).close('}');
}

// The editor as it is after `turn`: {"tasks": [each task's phrase], "chosen" (-1: none),
// "actsOnChosen" (Remove, Move Up and Move Down offered), "turn"}.
const char* replyEditor(const EditorTurn& turn)
{
    JsonWriter json;
    json.open('{').key("tasks").phrases(g_editor.rows()).key("chosen").value(g_editor.chosen());
    json.key("actsOnChosen").value(g_editor.actsOnChosen()).key("turn");
    writeEditorTurn(json, turn);
    return reply(json.close('}').take());
}

} // namespace

extern "C" {

// ---- The task editor: each call answers with the editor as it then is (replyEditor) ----

// The editor opened: its first task chosen.
EMSCRIPTEN_KEEPALIVE const char* korvinel_editor_open()
{
    g_editor.reopen();
    return replyEditor({});
}

// The teacher chose a task of the list (-1: none).
EMSCRIPTEN_KEEPALIVE const char* korvinel_editor_choose(int row)
{
    g_editor.choose(row);
    return replyEditor({});
}

// Add Task: the fields the teacher typed (given: 0 the rod, 1 the number, 2 the other rods),
// the kind (its row in kKindFields), whether the answer is hexadecimal and whether the rod
// labels show.
EMSCRIPTEN_KEEPALIVE const char* korvinel_editor_add(int kind, int hexadecimal, int labelsShown)
{
    if (kind < 0 || kind >= static_cast<int>(kKindFields.size())) {
        return replyEditor({});
    }
    TaskDraft draft;
    draft.kind = kKindFields[static_cast<std::size_t>(kind)].kind;
    draft.rod = given(0);
    draft.number = given(1);
    draft.rods = given(2);
    draft.base = hexadecimal != 0 ? AnswerBase::Hexadecimal : AnswerBase::Decimal;
    draft.labelsShown = labelsShown != 0;
    return replyEditor(g_editor.add(draft));
}

// Remove, Move Up (`by` -1) and Move Down (1): the chosen task.
EMSCRIPTEN_KEEPALIVE const char* korvinel_editor_remove() { return replyEditor(g_editor.remove()); }
EMSCRIPTEN_KEEPALIVE const char* korvinel_editor_move(int by) { return replyEditor(g_editor.move(by)); }

// Share...: the list with the title as typed (given 0): {"turn": the editor's turn (the
// title's and the list's reasons), "code" where it can be shared}.
EMSCRIPTEN_KEEPALIVE const char* korvinel_editor_code()
{
    const EditorList made = g_editor.list(given(0));
    JsonWriter json;
    json.open('{').key("turn");
    writeEditorTurn(json, made.turn);
    if (made.list) {
        json.key("code").value(writeTaskCode(*made.list));
    }
    return reply(json.close('}').take());
}

// Try: the list with the title as typed (given 0) starts as a round at once: {"turn": the
// editor's turn, "round": the conversation's turn where it started}; else nothing changes.
EMSCRIPTEN_KEEPALIVE const char* korvinel_editor_try()
{
    EditorList made = g_editor.list(given(0));
    JsonWriter json;
    json.open('{').key("turn");
    writeEditorTurn(json, made.turn);
    if (made.list) {
        json.key("round");
        writeTurn(json, conversation().startList(std::move(*made.list)));
    }
    return reply(json.close('}').take());
}

// ---- The open box, the link and the saved page ----

// A code, or a text that holds one (given 0: a pasted code or link, the address, the page's
// tasks), read: its list starts as a round, {"started":true,"turn":..}; or the one sentence
// why not, {"started":false,"problem":phrase}, and nothing changes.
EMSCRIPTEN_KEEPALIVE const char* korvinel_tasks_open()
{
    CodeReading reading = readTaskCode(given(0));
    JsonWriter json;
    json.open('{').key("started").value(reading.problem == CodeProblem::None);
    if (reading.problem == CodeProblem::None) {
        json.key("turn");
        writeTurn(json, conversation().startList(std::move(reading.list)));
    } else {
        json.key("problem").phrase(codeProblemPhrase(reading));
    }
    return reply(json.close('}').take());
}

// The link that opens the page at the address given (0) straight into the code given (1).
EMSCRIPTEN_KEEPALIVE const char* korvinel_task_link() { return reply(taskLink(given(0), given(1))); }

// The page's own file (given 0) with the code given (1) as its tasks, as text; "" when the
// file is not Korvinel's page or the code is none.
EMSCRIPTEN_KEEPALIVE const char* korvinel_page_with_tasks()
{
    // The page is the largest text the core is handed: the last reply (perhaps the page saved
    // before) is let go first, so that the memory holds the page twice and no more.
    dropReply();
    std::optional<std::string> page = pageWithTasks(given(0), given(1));
    return reply(page ? std::move(*page) : std::string());
}

} // extern "C"
