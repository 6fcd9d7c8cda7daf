// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "board.h"
#include "conversions.h"
#include "readouts.h"

namespace {

// Makes practice tasks from a seed, puts them on the bead frame, checks the learner's answers and
// keeps a round's tally. A round gets its tasks up front, from makeRound or a ready list;
// checkTyped or checkFrame then gives a verdict, which settle turns into the current task's
// outcome and try count. Decks are treated as counters that turn only forward, so clicksToStart
// and solve count clicks with deckMove, while startingState and solve write positions with
// setCounters. The round leaves a task only once it is settled, by a right answer or by
// showAnswer, which needs two wrong tries first.
std::size_t at(int rod)
{
    return static_cast<std::size_t>(rod);
}

// The value of a deck whose counter stands at `clicks` (between clicks).
template <std::size_t N>
int deckValue(const std::array<CycleStep, N>& cycle, int clicks)
{
    // Counter 0 is the deck at rest and has no entry in the table; entry k - 1 holds the value
    // after k clicks.
    return clicks == 0 ? 0 : cycle[static_cast<std::size_t>(clicks - 1)].value;
}

// The fewest clicks that take a deck from counter `from` to a counter with value `value`,
// and that counter; clicks -1 when no counter has that value.
struct DeckMove {
    int clicks;
    int counter;
};

// Walks forward from the present counter and stops at the first match, which is why the count is
// the fewest. A deck already at the value costs 0 clicks; one that must go back a single counter
// goes round N - 1 clicks, unless the value turns up sooner.
template <std::size_t N>
DeckMove deckMove(const std::array<CycleStep, N>& cycle, int from, int value)
{
    const int length = static_cast<int>(N);
    for (int clicks = 0; clicks < length; ++clicks) {
        const int counter = (from + clicks) % length;
        if (deckValue(cycle, counter) == value) {
            return {clicks, counter};
        }
    }
    return {-1, from};
}

// Sets a rod's decks as `upperClicks` and `lowerClicks` clicks from rest leave them.
void setCounters(RodState& rod, int upperClicks, int lowerClicks)
{
    // Counters and values must change together: later clicks are counted from the counters, while
    // checks and sums read the values. Total is not touched here, so callers refresh it with
    // sumOfRods once their rods are set.
    rod.UpperClicks = static_cast<std::int16_t>(upperClicks);
    rod.LowerClicks = static_cast<std::int16_t>(lowerClicks);
    rod.UpperValue = static_cast<std::int16_t>(deckValue(kUpperCycle, upperClicks));
    rod.LowerValue = static_cast<std::int16_t>(deckValue(kLowerCycle, lowerClicks));
    rod.RodValue = static_cast<std::int16_t>(rod.UpperValue + rod.LowerValue);
}

// Every rod counts alike, with no place value: rods at 7 and 12 give 19.
std::int32_t sumOfRods(const BoardState& state)
{
    std::int32_t sum = 0;
    for (const RodState& rod : state.rods) {
        sum += rod.RodValue;
    }
    return sum;
}

// n distinct rods of 0..14, in rising order, each preset to 1..15.
std::vector<PresetRod> presetRods(int count, PracticeRandom& random)
{
    std::vector<PresetRod> presets;
    // A rod already taken is drawn again, so count must not exceed kRodCount or the loop would not
    // end. The value is drawn only for a rod that is kept, which fixes how many draws a seed
    // spends here.
    while (static_cast<int>(presets.size()) < count) {
        const int rod = random.between(0, kRodCount - 1);
        const bool taken = std::any_of(presets.begin(), presets.end(),
                                       [rod](const PresetRod& p) { return p.rod == rod; });
        if (!taken) {
            presets.push_back({rod, random.between(1, 15)});
        }
    }
    std::sort(presets.begin(), presets.end(),
              [](const PresetRod& a, const PresetRod& b) { return a.rod < b.rod; });
    return presets;
}

bool isSetOnFrame(const Task& task)
{
    return task.way == AnswerWay::OnFrame;
}

} // namespace

std::uint64_t PracticeRandom::next()
{
    // Unsigned arithmetic wraps by definition, and the step is odd, so the state passes through
    // all 64-bit values before it repeats. Only the copy z is scrambled; the state itself just
    // moves on by the step. Changing a constant or a shift would give every seed a different
    // round.
    m_state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Both ends are included, and low must not exceed high: a high one below low would make the span 0
// and the modulo a division by zero.
int PracticeRandom::between(int low, int high)
{
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    // The largest multiple of span that 64 bits hold: draws at or above it are redrawn.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // Redrawing keeps the remainders equally likely. For a span of 10, UINT64_MAX ends in 5, so
    // the limit ends in 0 and the six topmost draws are thrown away; kept, they would favour the
    // remainders 0 to 5.
    std::uint64_t draw = next();
    while (draw >= limit) {
        draw = next();
    }
    return low + static_cast<int>(draw % span);
}

BoardState startingState(const Task& task)
{
    BoardState state{};
    for (const PresetRod& preset : task.presets) {
        // The cap at 2 matters for 15: it becomes upper 2 and lower 5, where plain division would
        // ask for a third upper click. 13 becomes upper 2 and lower 3, and 5 becomes upper 1 and
        // lower 0.
        const int upper = std::min(preset.value / 5, 2);
        setCounters(state.rods[at(preset.rod)], upper, preset.value - 5 * upper);
    }
    state.Total = sumOfRods(state);
    return state;
}

// checkTyped compares hexadecimal answers with this text, so the width here and the width there
// must stay the same.
std::string answerText(const Task& task)
{
    return task.base == AnswerBase::Hexadecimal
               ? HexText(task.answer, HexWidth::Bits32)
               : DecimalText(task.answer);
}

// The order and number of draws are part of what a seed means: moving or adding a draw changes
// every later task of the round. A bad level or index throws before anything is drawn.
Task makeTask(int level, int index, PracticeRandom& random)
{
    if (level < kFirstLevel || level > kLastLevel || index < 0 || index >= kTasksPerRound) {
        throw std::invalid_argument("no such practice level or task index");
    }
    const bool laterHalf = index >= kTasksPerRound / 2;
    Task task;
    task.level = level;
    switch (level) {
    case 1:
    case 2:
        task.kind = TaskKind::SetRod;
        // Level 1 stays on rods 0 to 2 with values up to 9 and shows the labels; level 2 uses the
        // whole frame, values up to 15 and no labels.
        task.rod = random.between(0, level == 1 ? 2 : kRodCount - 1);
        task.value = random.between(1, level == 1 ? 9 : 15);
        task.labelsShown = level == 1;
        task.way = AnswerWay::OnFrame;
        task.answer = task.value;
        break;
    case 3: {
        task.kind = TaskKind::ReadRod;
        task.presets = presetRods(random.between(1, 3), random);
        // The question is about one of the presets, so the asked rod is never at rest; the other
        // presets are there to be told apart from it.
        const PresetRod& asked = task.presets[at(random.between(0, static_cast<int>(task.presets.size()) - 1))];
        task.rod = asked.rod;
        task.value = asked.value;
        task.answer = asked.value;
        break;
    }
    case 4:
        task.rod = random.between(0, kRodCount - 1);
        task.value = random.between(10, 15);
        task.answer = task.value;
        task.base = AnswerBase::Hexadecimal;
        // Even indexes ask for the digit to be set on the frame, odd ones for it to be named from
        // a preset rod. Values 10 to 15 are those whose hexadecimal digit is a letter, A to F.
        if (index % 2 == 0) {
            task.kind = TaskKind::SetHexDigit;
            task.way = AnswerWay::OnFrame;
        } else {
            task.kind = TaskKind::NameHexDigit;
            task.presets = {PresetRod{task.rod, task.value}};
        }
        break;
    case 5:
        task.kind = TaskKind::AddUp;
        task.presets = presetRods(random.between(2, 4), random);
        task.base = laterHalf ? AnswerBase::Hexadecimal : AnswerBase::Decimal;
        for (const PresetRod& preset : task.presets) {
            // Relies on a new Task's answer being 0. With two to four rods of 1 to 15 each, the
            // sum lies between 2 and 60.
            task.answer += preset.value;
        }
        task.value = task.answer;
        break;
    default:
        task.kind = TaskKind::DecimalToHex;
        // 16 to 255 takes two hexadecimal digits, 256 to 4095 takes three, so the later half of
        // the round is harder.
        task.value = laterHalf ? random.between(256, 4095) : random.between(16, 255);
        task.answer = task.value;
        task.base = AnswerBase::Hexadecimal;
        task.labelsShown = true;
        break;
    }
    return task;
}

std::vector<Task> makeRound(int level, std::uint64_t seed)
{
    PracticeRandom random(seed);
    std::vector<Task> tasks;
    for (int index = 0; index < kTasksPerRound; ++index) {
        Task task = makeTask(level, index, random);
        // Only neighbours are compared, so a task may come back later in the round. One generator
        // serves the whole round, and a redraw uses up its numbers too, so the same seed still
        // repeats the same round.
        while (!tasks.empty() && task == tasks.back()) {
            task = makeTask(level, index, random);
        }
        tasks.push_back(std::move(task));
    }
    return tasks;
}

Verdict checkTyped(const Task& task, std::string_view text)
{
    Verdict verdict;
    verdict.expected = task.answer;
    if (isSetOnFrame(task)) {
        // The verdict still has its defaults here apart from expected.
        return verdict;
    }
    const ReadAnswer read = readAnswer(text, task.base);
    if (read.problem != AnswerProblem::None) {
        verdict.kind = VerdictKind::Unreadable;
        verdict.problem = read.problem;
        return verdict;
    }
    // Set only after a successful reading, so an unreadable answer leaves given at 0.
    verdict.given = read.value;
    bool right = read.value == static_cast<std::uint32_t>(task.answer);
    if (task.base == AnswerBase::Hexadecimal) {
        // As the box shows it: HexText at the box's width.
        right = HexText(static_cast<std::int32_t>(read.value), HexWidth::Bits32) == answerText(task);
    }
    verdict.kind = right ? VerdictKind::Right : VerdictKind::WrongValue;
    return verdict;
}

// Compares rod values, not bead positions: a rod that reaches its starting value by another split
// of the decks counts as unmoved.
Verdict checkFrame(const Task& task, const BoardState& state)
{
    Verdict verdict;
    verdict.expected = task.answer;
    if (!isSetOnFrame(task)) {
        verdict.kind = VerdictKind::Unreadable;
        verdict.problem = AnswerProblem::Empty;
        return verdict;
    }
    const BoardState start = startingState(task);
    verdict.given = state.rods[at(task.rod)].RodValue;
    std::vector<int> moved;
    std::vector<int> showingValue;
    for (int rod = 0; rod < kRodCount; ++rod) {
        const std::int16_t value = state.rods[at(rod)].RodValue;
        if (rod == task.rod || value == start.rods[at(rod)].RodValue) {
            continue;
        }
        moved.push_back(rod);
        // Only rods that differ from the start get this far, so a preset that already equals the
        // answer is not taken for the learner's misplaced one. With answer 7 asked on rod 2, and
        // rod 4 at 7 and rod 6 at 3, the verdict is ValueOnOtherRod and names rod 4 alone.
        if (value == task.answer) {
            showingValue.push_back(rod);
        }
    }
    if (verdict.given == task.answer) {
        verdict.kind = moved.empty() ? VerdictKind::Right : VerdictKind::RightOtherRodsSet;
        verdict.otherRods = moved;
    } else if (!showingValue.empty()) {
        verdict.kind = VerdictKind::ValueOnOtherRod;
        verdict.otherRods = showingValue;
    } else {
        verdict.kind = VerdictKind::WrongValue;
        verdict.otherRods = moved;
    }
    return verdict;
}

std::vector<int> clicksToStart(const Task& task, const BoardState& current)
{
    const BoardState start = startingState(task);
    std::vector<int> clicks;
    for (int rod = 0; rod < kRodCount; ++rod) {
        const RodState& from = current.rods[at(rod)];
        const RodState& to = start.rods[at(rod)];
        // Upper decks are commands 1 to kRodCount and lower decks follow them: with 15 rods, rod 3
        // has commands 4 and 19. A count of -1 would become a huge size in the cast; it does not
        // arise because the start's values were read from these same cycles.
        clicks.insert(clicks.end(), static_cast<std::size_t>(deckMove(kUpperCycle, from.UpperClicks, to.UpperValue).clicks), rod + 1);
        clicks.insert(clicks.end(), static_cast<std::size_t>(deckMove(kLowerCycle, from.LowerClicks, to.LowerValue).clicks),
                      rod + 1 + kRodCount);
    }
    return clicks;
}

namespace {

// The window as it is, but silent: the frame set by the task is no click of the learner's.
class SilentView final : public BoardView {
public:
    // Keeps a reference, so the wrapped view must outlive this object; clickSilently needs it only
    // for the length of its loop.
    explicit SilentView(BoardView& view) : m_view(view) {}
    void setBeadTop(BeadArray array, int index, float top) override { m_view.setBeadTop(array, index, top); }
    void setLabelCaption(int rod, const std::string& caption) override { m_view.setLabelCaption(rod, caption); }
    std::string textBinText() const override { return m_view.textBinText(); }
    void setTextBinText(const std::string& text) override { m_view.setTextBinText(text); }
    void setModeControlVisible(ModeControl control, bool visible) override { m_view.setModeControlVisible(control, visible); }
    void setLabelVisible(int rod, bool visible) override { m_view.setLabelVisible(rod, visible); }
    void beep() override {}

private:
    BoardView& m_view;
};

} // namespace

void clickSilently(BoardState& state, BoardView& view, const std::vector<int>& clicks)
{
    SilentView silent(view);
    for (const int command : clicks) {
        if (command >= 1 && command <= 2 * kRodCount) {
            CommandClick(state, silent, command);
        }
    }
}

void setTaskStart(BoardState& state, BoardView& view, const Task& task, bool hexadecimalShown)
{
    const std::vector<int> clicks = clicksToStart(task, state);
    clickSilently(state, view, clicks);
    // Bead clicks already bring the readouts back to decimal, so the base button is pressed only
    // when the frame needed none.
    if (clicks.empty() && hexadecimalShown) {
        ComBase_Click(state, view);
    }
    if (task.labelsShown) {
        ComView_Click(view);
    } else {
        ComHide_Click(view);
    }
}

// Works on a copy of the frame and changes nothing on screen; the caller plays the clicks to reach
// shownState.
Solution solve(const Task& task, const BoardState& current)
{
    Solution solution;
    solution.answer = task.answer;
    solution.answerText = answerText(task);
    const BoardState start = startingState(task);
    if (!isSetOnFrame(task)) {
        solution.shownState = start;
        return solution;
    }
    BoardState shown = current;
    for (int rod = 0; rod < kRodCount; ++rod) {
        RodState& state = shown.rods[at(rod)];
        const int from[2] = {state.UpperClicks, state.LowerClicks};
        // The decks' values wanted: the start's for other rods; for the named rod the
        // split of the answer (upper 0/5/10, lower 0..5) that takes the fewest clicks.
        DeckMove best[2] = {{-1, 0}, {-1, 0}};
        // An answer of 10 can be 5 + 5 or 10 + 0. From rest the second wins, 2 clicks against 6;
        // from upper 5 and lower 4 the first wins with a single click. Other rods have just one
        // upper value that passes. A tie keeps the smaller upper value, since the comparison is
        // strict.
        for (int upper = 0; upper <= 10; upper += 5) {
            const RodState& target = start.rods[at(rod)];
            const int lower = rod == task.rod ? task.answer - upper : target.LowerValue;
            if (rod != task.rod && upper != target.UpperValue) {
                continue;
            }
            if (lower < 0 || lower > 5) {
                continue;
            }
            const DeckMove up = deckMove(kUpperCycle, from[0], upper);
            const DeckMove down = deckMove(kLowerCycle, from[1], lower);
            if (best[0].clicks < 0 || up.clicks + down.clicks < best[0].clicks + best[1].clicks) {
                best[0] = up;
                best[1] = down;
            }
        }
        for (int i = 0; i < best[0].clicks; ++i) {
            solution.clicks.push_back(rod + 1);
        }
        for (int i = 0; i < best[1].clicks; ++i) {
            solution.clicks.push_back(rod + 1 + kRodCount);
        }
        // Stores the counters the clicks end on rather than those of the start, as a value may be
        // reached at more than one counter.
        setCounters(state, best[0].counter, best[1].counter);
    }
    shown.Total = sumOfRods(shown);
    solution.shownState = shown;
    return solution;
}

PracticeRound::PracticeRound(int level, std::uint64_t seed)
    : m_level(level), m_tasks(makeRound(level, seed)),
      m_outcomes(m_tasks.size(), TaskOutcome::Open), m_tries(m_tasks.size(), 0), m_shown(m_tasks.size(), false)
{
}

// The later vectors take their size from m_tasks, because list.tasks has been moved from by then.
// This needs m_tasks to be declared before them in the class. Level 0 marks a round made from a
// list.
PracticeRound::PracticeRound(TaskList list)
    : m_level(0), m_title(std::move(list.title)), m_tasks(std::move(list.tasks)),
      m_outcomes(m_tasks.size(), TaskOutcome::Open), m_tries(m_tasks.size(), 0), m_shown(m_tasks.size(), false)
{
    if (m_tasks.empty()) {
        throw std::invalid_argument("a round needs a task");
    }
}

const Task& PracticeRound::task() const
{
    // at() throws std::out_of_range once the round has moved past its last task, so callers ask
    // finished() first.
    return m_tasks.at(at(m_index));
}

TaskOutcome PracticeRound::outcome(int index) const
{
    return m_outcomes.at(at(index));
}

int PracticeRound::tries(int index) const
{
    return m_tries.at(at(index));
}

bool PracticeRound::answerShown(int index) const
{
    return m_shown.at(at(index));
}

// A task's outcome is decided once; checks after that still return their verdict but leave the
// tally alone. An empty answer costs no try, while other unreadable text does. Two wrong tries and
// then a right one leave 3 tries and RightLater; if the labels were viewed, the outcome is Helped
// even at the first try.
Verdict PracticeRound::settle(Verdict verdict)
{
    TaskOutcome& outcome = m_outcomes[at(m_index)];
    if (outcome != TaskOutcome::Open) {
        return verdict;
    }
    if (verdict.isRight()) {
        outcome = m_labelsViewed ? TaskOutcome::Helped
                  : m_wrongTries == 0 ? TaskOutcome::RightFirstTry
                                      : TaskOutcome::RightLater;
        m_tries[at(m_index)] = m_wrongTries + 1;
    } else if (!(verdict.kind == VerdictKind::Unreadable && verdict.problem == AnswerProblem::Empty)) {
        ++m_wrongTries;
        m_tries[at(m_index)] = m_wrongTries;
    }
    return verdict;
}

Verdict PracticeRound::checkTyped(std::string_view text)
{
    // The leading :: picks the free function; without it the name would find this member.
    return finished() ? nothingChecked() : settle(::checkTyped(task(), text));
}

Verdict PracticeRound::checkFrame(const BoardState& state)
{
    return finished() ? nothingChecked() : settle(::checkFrame(task(), state));
}

// The same verdict as for an empty answer, so a check after the end reads as nothing entered.
Verdict PracticeRound::nothingChecked()
{
    Verdict none;
    none.kind = VerdictKind::Unreadable;
    none.problem = AnswerProblem::Empty;
    return none;
}

// Counts as help only while the task is open and hides its labels; viewing them after the answer
// costs nothing.
void PracticeRound::labelsViewed()
{
    if (!finished() && !task().labelsShown && m_outcomes[at(m_index)] == TaskOutcome::Open) {
        m_labelsViewed = true;
    }
}

void PracticeRound::hexadecimalViewed()
{
    if (!finished() && task().way == AnswerWay::Typed && task().base == AnswerBase::Hexadecimal &&
        m_outcomes[at(m_index)] == TaskOutcome::Open) {
        // Shares the flag with the labels, so either kind of help leads to Helped in settle.
        m_labelsViewed = true;
    }
}

bool PracticeRound::mayShowAnswer() const
{
    return !finished() && m_outcomes[at(m_index)] == TaskOutcome::Open && m_wrongTries >= 2;
}

Solution PracticeRound::showAnswer(const BoardState& current)
{
    if (!mayShowAnswer()) {
        throw std::logic_error("the answer is shown only after the second wrong try");
    }
    // Settling the task here lets next() go on without a right answer. The try count keeps the
    // wrong tries already made.
    m_outcomes[at(m_index)] = TaskOutcome::Helped;
    m_shown[at(m_index)] = true;
    return solve(task(), current);
}

bool PracticeRound::next()
{
    if (finished() || m_outcomes[at(m_index)] == TaskOutcome::Open) {
        return false;
    }
    // Also steps past the last task and returns true, leaving the index equal to the number of
    // tasks. The two resets keep one task's wrong tries and help from counting against the next.
    ++m_index;
    m_wrongTries = 0;
    m_labelsViewed = false;
    return true;
}

int PracticeRound::rightAtFirstTry() const
{
    return static_cast<int>(std::count(m_outcomes.begin(), m_outcomes.end(), TaskOutcome::RightFirstTry));
}

// Covers both answers shown and right answers given after viewing help; RightLater is in neither
// count.
int PracticeRound::helpedCount() const
{
    return static_cast<int>(std::count(m_outcomes.begin(), m_outcomes.end(), TaskOutcome::Helped));
}
