// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The task editor's fields read and checked, each field's reason in its words.

#include "task_drafts.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "board_state.h"
#include "utf8.h"

const std::array<KindFields, 6> kKindFields{{
    //: Task editor: a kind of task: the learner sets a rod to a number
    {TaskKind::SetRod, KORVINEL_TRANSLATE_NOOP("Practice", "Set a rod"), 2, true, 1, 15, 0, 0, false, false},
    //: Task editor: a kind of task: the learner types the number a rod shows
    {TaskKind::ReadRod, KORVINEL_TRANSLATE_NOOP("Practice", "Read a rod"), 3, true, 1, 15, 0, 14, false, false},
    //: Task editor: a kind of task: the learner sets a rod to a hexadecimal digit A..F
    {TaskKind::SetHexDigit, KORVINEL_TRANSLATE_NOOP("Practice", "Set a hexadecimal digit"), 4, true, 10, 15, 0, 0, false, false},
    //: Task editor: a kind of task: the learner types the hexadecimal digit of a rod's number 10..15
    {TaskKind::NameHexDigit, KORVINEL_TRANSLATE_NOOP("Practice", "Name a hexadecimal digit"), 4, true, 10, 15, 0, 0, false, false},
    //: Task editor: a kind of task: the learner types the sum of the rods
    {TaskKind::AddUp, KORVINEL_TRANSLATE_NOOP("Practice", "Add up the rods"), 5, false, 0, 0, 2, 15, true, false},
    //: Task editor: a kind of task: the learner writes a number, given in base 10, in hexadecimal
    {TaskKind::DecimalToHex, KORVINEL_TRANSLATE_NOOP("Practice", "Write a number in hexadecimal"), 6, false, 16, 4095, 0, 0, false, true},
}};

const KindFields& kindFields(TaskKind kind)
{
    for (const KindFields& fields : kKindFields) {
        if (fields.kind == kind) {
            return fields;
        }
    }
    throw std::invalid_argument("kindFields: unknown task kind");
}

namespace {

std::string decimal(int value)
{
    return std::to_string(value);
}

//: Task editor: beside a rod that is not 1..15
constexpr std::string_view kRodNumbers = KORVINEL_TRANSLATE_NOOP("Practice", "The rods are numbered 1 to 15.");
//: Task editor: beside a number out of range: %1 the least, %2 the greatest it may be
constexpr std::string_view kNumberRange = KORVINEL_TRANSLATE_NOOP("Practice", "Choose a number from %1 to %2.");
//: Task editor: beside a number out of range for the hexadecimal digits A..F
constexpr std::string_view kHexDigitRange = KORVINEL_TRANSLATE_NOOP("Practice", "Choose a number from 10 to 15 (A to F).");
//: Task editor: beside the rods the frame sets, when they are not written each rod with its number: %1 the example, as the hint beside the field gives it
constexpr std::string_view kRodsForm = KORVINEL_TRANSLATE_NOOP("Practice", "Write each rod with its number, for example: %1.");
//: Task editor: beside the rods the frame sets, when a rod's number is more than 15
constexpr std::string_view kRodShows = KORVINEL_TRANSLATE_NOOP("Practice", "A rod shows 0 to 15.");
//: Task editor: beside the rods the frame sets: %1 a rod written twice, or also the rod the task names
constexpr std::string_view kRodTwice = KORVINEL_TRANSLATE_NOOP("Practice", "Rod %1 is set twice.");
//: Task editor: beside the rods the frame sets, for a task that adds up the rods, when fewer than two are set
constexpr std::string_view kTwoRods = KORVINEL_TRANSLATE_NOOP("Practice", "Set two rods or more to add up.");
//: Task editor: beside the title: %1 the most characters it may have
constexpr std::string_view kTitleLength = KORVINEL_TRANSLATE_NOOP("Practice", "A title has at most %1 characters.");
//: Task editor: beside the title, when it holds a line break or a sign that is not text
constexpr std::string_view kTitleText = KORVINEL_TRANSLATE_NOOP("Practice", "A title is one line of text.");
//: Task editor: Try or Share with no task in the list
constexpr std::string_view kAddTaskFirst = KORVINEL_TRANSLATE_NOOP("Practice", "Add a task first.");
//: Task editor: the list is full: %1 the most tasks a list may have
constexpr std::string_view kListFull = KORVINEL_TRANSLATE_NOOP("Practice", "A list has at most %1 tasks.");

FieldProblem problem(TaskField field, std::string_view why, std::vector<std::string> args = {})
{
    return {field, Phrase{why, std::move(args)}};
}

// The example of the hint and of the reason: rod 2 at 7, rod 5 at 12.
const std::vector<PresetRod> kExampleRods{{1, 7}, {4, 12}};

FieldProblem numberProblem(const KindFields& fields)
{
    if (fields.numberLow == 10 && fields.numberHigh == 15) {
        return problem(TaskField::Number, kHexDigitRange);
    }
    return problem(TaskField::Number, kNumberRange, {decimal(fields.numberLow), decimal(fields.numberHigh)});
}

// A whole number typed in a box, as a decimal answer is read; -1 when it is none.
int typedNumber(std::string_view text)
{
    const ReadAnswer read = readAnswer(text, AnswerBase::Decimal);
    return read.problem == AnswerProblem::None && read.value <= 1000000u ? static_cast<int>(read.value) : -1;
}

// The separators a teacher may write between the rods, and between a rod and its number,
// as their ASCII stand-ins: the Arabic and the ideographic commas, the full-width comma,
// semicolon, colon and equals sign.
struct Stand {
    std::string_view from;
    char to;
};
constexpr std::array<Stand, 7> kSeparators{{
    {"\u060C", ','}, {"\u061B", ';'}, {"\u3001", ','}, {"\uFF0C", ','}, {"\uFF1B", ';'}, {"\uFF1A", ':'}, {"\uFF1D", '='},
}};

std::string withAsciiSeparators(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const Stand& stand : kSeparators) {
            if (text.substr(i, stand.from.size()) == stand.from) {
                out += stand.to;
                i += stand.from.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            out += text[i++];
        }
    }
    return out;
}

// UTF-8: the code points of `text`, or nullopt when it is not well-formed.
std::optional<std::vector<char32_t>> codePoints(std::string_view text)
{
    std::vector<char32_t> points;
    while (!text.empty()) {
        const char32_t point = takeCharacter(text);
        if (point == kNotUtf8) {
            return std::nullopt;
        }
        points.push_back(point);
    }
    return points;
}

// Not text in a title: controls, the line and paragraph separators, and the marks that
// set the direction of text (a face isolates the title itself).
bool isNotText(char32_t point)
{
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x200E || point == 0x200F ||
           (point >= 0x2028 && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069) || point == 0xFEFF ||
           point == 0xFFFE || point == 0xFFFF;
}

// The task of fields that hold (fieldProblems gives none), its presets the rods set
// (`otherRods`, none at rest).
Task teacherTask(TaskKind kind, int rod, int number, std::vector<PresetRod> otherRods, AnswerBase base, bool labelsShown)
{
    const KindFields& fields = kindFields(kind);
    Task task;
    task.kind = kind;
    task.level = fields.level;
    task.rod = fields.rod ? rod : -1;
    task.labelsShown = labelsShown;
    if (fields.rodsHigh > 0) {
        task.presets = std::move(otherRods);
    }
    switch (kind) {
    case TaskKind::SetRod:
        task.way = AnswerWay::OnFrame;
        break;
    case TaskKind::SetHexDigit:
        task.way = AnswerWay::OnFrame;
        task.base = AnswerBase::Hexadecimal;
        break;
    case TaskKind::ReadRod:
        task.presets.push_back({rod, number});
        break;
    case TaskKind::NameHexDigit:
        task.presets = {PresetRod{rod, number}};
        task.base = AnswerBase::Hexadecimal;
        break;
    case TaskKind::AddUp:
        task.base = base;
        break;
    case TaskKind::DecimalToHex:
        task.base = AnswerBase::Hexadecimal;
        break;
    }
    std::sort(task.presets.begin(), task.presets.end(), [](const PresetRod& a, const PresetRod& b) { return a.rod < b.rod; });
    if (kind == TaskKind::AddUp) {
        for (const PresetRod& preset : task.presets) {
            number += preset.value;
        }
    }
    task.value = number;
    task.answer = number;
    return task;
}

// One of the other rods the frame sets, as given: its rod (0..14 on the frame) and its
// value; not `readable` where it is not written as rod=number.
struct GivenRod {
    int rod = -1;
    int value = -1;
    bool readable = true;
};

// Every field's reason why these fields make no task of the kind, one per field in the
// editor's order: the rod; the number; the other rods, each in turn (written as rod=number,
// a rod of the frame, a value it shows from `lowest` up, no rod twice), then, once every
// field holds, the named rod not among them and enough of them. A value 0 leaves its rod at
// rest: it sets none.
std::vector<FieldProblem> fieldProblems(const KindFields& fields, int rod, int number, const std::vector<GivenRod>& others,
                                        int lowest)
{
    std::vector<FieldProblem> problems;
    if (fields.rod && (rod < 0 || rod >= kRodCount)) {
        problems.push_back(problem(TaskField::Rod, kRodNumbers));
    }
    if (fields.numberHigh > 0 && (number < fields.numberLow || number > fields.numberHigh)) {
        problems.push_back(numberProblem(fields));
    }
    if (fields.rodsHigh == 0) {
        return problems;
    }
    std::vector<int> seen;
    for (const GivenRod& given : others) {
        if (!given.readable) {
            FieldProblem form = problem(TaskField::Rods, kRodsForm);
            form.why.inner = {otherRodsPhrase(kExampleRods)};
            problems.push_back(std::move(form));
        } else if (given.rod < 0 || given.rod >= kRodCount) {
            problems.push_back(problem(TaskField::Rods, kRodNumbers));
        } else if (given.value < lowest || given.value > 15) {
            problems.push_back(problem(TaskField::Rods, kRodShows));
        } else if (std::find(seen.begin(), seen.end(), given.rod) != seen.end()) {
            problems.push_back(problem(TaskField::Rods, kRodTwice, {decimal(given.rod + 1)}));
        } else {
            seen.push_back(given.rod);
            continue;
        }
        return problems;
    }
    if (!problems.empty()) {
        return problems;
    }
    int set = 0;
    for (const GivenRod& given : others) {
        if (given.value == 0) {
            continue;
        }
        if (fields.rod && given.rod == rod) {
            problems.push_back(problem(TaskField::Rods, kRodTwice, {decimal(rod + 1)}));
            return problems;
        }
        ++set;
    }
    if (set < fields.rodsLow) {
        problems.push_back(problem(TaskField::Rods, kTwoRods));
    }
    return problems;
}

// The rods the frame sets, as typed: each rod counted from 1 and its number, in turn, the
// two apart by "=" or ":"; the pairs apart by blanks, commas or semicolons. Words around
// the rod's number ("rod 2: 7", "2번 막대: 7") are the teacher's and are skipped; so are
// the marks that set the direction of text, as a copied hint holds them. The first pair
// that is not written so ends the reading, unreadable.
std::vector<GivenRod> readRods(std::string_view typed)
{
    enum class Part { Blank, Apart, Sign, Digit, Letter };
    const auto partOf = [](char32_t point, std::string_view bytes) {
        if (point < 0x80 && isBlank(static_cast<char>(point))) {
            return Part::Blank;
        }
        if (point == 0xA0 || point == 0x3000 || point == 0x200E || point == 0x200F || point == 0x061C ||
            (point >= 0x2066 && point <= 0x2069) || (point >= 0x202A && point <= 0x202E)) {
            return Part::Blank;
        }
        if (point == ',' || point == ';') {
            return Part::Apart;
        }
        if (point == '=' || point == ':') {
            return Part::Sign;
        }
        return readAnswer(bytes, AnswerBase::Decimal).problem == AnswerProblem::None ? Part::Digit : Part::Letter;
    };
    // Where a pair's reading is: before its rod's number (past the teacher's words, if any),
    // after it, after the sign.
    enum class At { Start, Words, Rod, Sign };
    std::vector<GivenRod> rods;
    const auto unreadable = [&rods] {
        rods.push_back({-1, -1, false});
        return rods;
    };
    const std::string text = withAsciiSeparators(typed);
    std::string_view rest = text;
    At at = At::Start;
    GivenRod given;
    while (!rest.empty()) {
        const std::string_view from = rest;
        const char32_t point = takeCharacter(rest);
        const Part part = partOf(point, from.substr(0, from.size() - rest.size()));
        if (part == Part::Digit) {
            // The whole number: the digits up to the first character that is none.
            std::string_view after = rest;
            while (!after.empty()) {
                std::string_view next = after;
                const char32_t more = takeCharacter(next);
                if (partOf(more, after.substr(0, after.size() - next.size())) != Part::Digit) {
                    break;
                }
                after = next;
            }
            const int number = typedNumber(from.substr(0, from.size() - after.size()));
            rest = after;
            if (at == At::Start || at == At::Words) {
                given = {number < 0 ? -1 : number - 1, -1, number >= 0};
                at = At::Rod;
            } else if (at == At::Sign) {
                given.value = number;
                given.readable = given.readable && number >= 0;
                rods.push_back(given);
                at = At::Start;
            } else {
                return unreadable();  // "2 7": a number after the rod's, with no sign
            }
        } else if (part == Part::Letter) {
            if (at == At::Sign) {
                return unreadable();  // "2=x", "2=-3"
            }
            if (at == At::Start) {
                at = At::Words;
            }
        } else if (part == Part::Sign) {
            if (at != At::Rod) {
                return unreadable();  // "=7", "rod: 7", "2==7"
            }
            at = At::Sign;
        } else if (part == Part::Apart && at != At::Start) {
            return unreadable();  // "2, 7", "rod 2=, 5=12"
        }
    }
    if (at != At::Start) {
        return unreadable();  // "2=7 5", "2=7 and"
    }
    return rods;
}

// The rods given that the frame sets: those not at rest.
std::vector<PresetRod> setRods(const std::vector<GivenRod>& given)
{
    std::vector<PresetRod> rods;
    for (const GivenRod& rod : given) {
        if (rod.value > 0) {
            rods.push_back({rod.rod, rod.value});
        }
    }
    return rods;
}

} // namespace

TaskReading makeTeacherTask(TaskKind kind, int rod, int number, std::vector<PresetRod> otherRods, AnswerBase base,
                            bool labelsShown)
{
    const KindFields& fields = kindFields(kind);
    std::vector<GivenRod> given;
    for (const PresetRod& preset : otherRods) {
        given.push_back({preset.rod, preset.value, true});
    }
    TaskReading reading;
    const std::vector<FieldProblem> problems = fieldProblems(fields, rod, number, given, 1);
    if (!problems.empty()) {
        reading.problem = problems.front();
        return reading;
    }
    reading.task = teacherTask(kind, rod, number, std::move(otherRods), base, labelsShown);
    return reading;
}

DraftReading readDraft(const TaskDraft& draft)
{
    const KindFields& fields = kindFields(draft.kind);
    const int rod = fields.rod ? typedNumber(draft.rod) - 1 : -1;
    const int number = fields.numberHigh > 0 ? typedNumber(draft.number) : 0;
    const std::vector<GivenRod> rods = fields.rodsHigh > 0 ? readRods(draft.rods) : std::vector<GivenRod>{};
    DraftReading reading;
    reading.problems = fieldProblems(fields, rod, number, rods, 0);
    if (reading.problems.empty()) {
        reading.task = teacherTask(draft.kind, rod, number, setRods(rods), draft.base, draft.labelsShown);
    }
    return reading;
}

std::vector<PresetRod> otherRodsOf(const Task& task)
{
    std::vector<PresetRod> others;
    for (const PresetRod& preset : task.presets) {
        if (!(kindFields(task.kind).rod && preset.rod == task.rod)) {
            others.push_back(preset);
        }
    }
    return others;
}

int numberOf(const Task& task)
{
    const KindFields& fields = kindFields(task.kind);
    return fields.numberHigh == 0 ? 0 : task.value;
}

TaskDraft draftOf(const Task& task)
{
    const KindFields& fields = kindFields(task.kind);
    TaskDraft draft;
    draft.kind = task.kind;
    draft.base = task.base;
    draft.labelsShown = task.labelsShown;
    if (fields.rod) {
        draft.rod = decimal(task.rod + 1);
    }
    if (fields.numberHigh > 0) {
        draft.number = decimal(numberOf(task));
    }
    for (const PresetRod& preset : otherRodsOf(task)) {
        if (fields.rodsHigh == 0) {
            break;
        }
        draft.rods += (draft.rods.empty() ? "" : ", ") + decimal(preset.rod + 1) + ": " + decimal(preset.value);
    }
    return draft;
}

Phrase otherRodsPhrase(const std::vector<PresetRod>& rods)
{
    Phrase joined;
    for (const PresetRod& rod : rods) {
        //: Task editor: one of the rods the frame sets, in the hint and as the editor shows it: %1 the rod, counted from the right, %2 its number; a teacher may type it so
        Phrase pair{KORVINEL_TRANSLATE_NOOP("Practice", "rod %1: %2"), {decimal(rod.rod + 1), decimal(rod.value)}};
        // Each pair isolated, so that the pairs stay in their order and each reads in its own
        // direction beside the others.
        Phrase shown{"\u2068%1\u2069", {}, -1, {std::move(pair)}, {}};
        if (joined.source.empty()) {
            joined = std::move(shown);
        } else {
            //: Task editor: between two of the rods the frame sets: %1 the rods before, %2 the next rod
            joined = Phrase{KORVINEL_TRANSLATE_NOOP("Practice", "%1, %2"), {}, -1, {std::move(joined), std::move(shown)}};
        }
    }
    return joined;
}

Phrase rodsHintPhrase()
{
    //: Task editor: the hint beside the box for the rods the frame sets: %1 the example, two rods each with its number
    return {KORVINEL_TRANSLATE_NOOP("Practice", "For example: %1"), {}, -1, {otherRodsPhrase(kExampleRods)}};
}

TitleReading checkTitle(std::string_view typed)
{
    TitleReading reading;
    std::size_t first = 0;
    std::size_t last = typed.size();
    while (first < last && (typed[first] == ' ' || typed[first] == '\t')) {
        ++first;
    }
    while (last > first && (typed[last - 1] == ' ' || typed[last - 1] == '\t')) {
        --last;
    }
    const std::string_view title = typed.substr(first, last - first);
    const auto points = codePoints(title);
    if (!points || std::any_of(points->begin(), points->end(), isNotText)) {
        reading.problem = problem(TaskField::Title, kTitleText);
        return reading;
    }
    if (points->size() > static_cast<std::size_t>(kMaxTitleLength)) {
        reading.problem = problem(TaskField::Title, kTitleLength, {decimal(kMaxTitleLength)});
        return reading;
    }
    reading.title = std::string(title);
    return reading;
}

std::optional<FieldProblem> checkTitleAsGiven(std::string_view title)
{
    const TitleReading checked = checkTitle(title);
    if (checked.problem) {
        return checked.problem;
    }
    if (checked.title != title) {
        return problem(TaskField::Title, kTitleText);
    }
    return std::nullopt;
}

std::optional<FieldProblem> checkListSize(std::size_t count)
{
    if (count == 0) {
        return problem(TaskField::List, kAddTaskFirst);
    }
    if (count > static_cast<std::size_t>(kMaxTeacherTasks)) {
        return problem(TaskField::List, kListFull, {decimal(kMaxTeacherTasks)});
    }
    return std::nullopt;
}
