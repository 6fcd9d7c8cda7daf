// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversation of the frame and its practice strip (conversation.h).

#include "conversation.h"

#include <algorithm>
#include <utility>

#include "board.h"
#include "frame_moves.h"
#include "frame_words.h"
#include "list_result.h"
#include "readouts.h"
#include "teacher_captions.h"

namespace {

void append(std::vector<Phrase>& to, std::vector<Phrase> more)
{
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace

Conversation::Conversation(BoardView& face) : m_face(face)
{
    newFrame();
}

void Conversation::newFrame()
{
    m_state = BoardState{};
    m_labelShown.fill(true);
    m_labelCaption.fill("0");
    m_hexadecimal = false;
}

// ---- BoardView ----

void Conversation::setBeadTop(BeadArray array, int index, float top)
{
    m_face.setBeadTop(array, index, top);
}

void Conversation::setLabelCaption(int rod, const std::string& caption)
{
    m_labelCaption[static_cast<std::size_t>(rod)] = caption;
    m_face.setLabelCaption(rod, caption);
}

std::string Conversation::textBinText() const
{
    return m_face.textBinText();
}

void Conversation::setTextBinText(const std::string& text)
{
    m_face.setTextBinText(text);
}

void Conversation::setModeControlVisible(ModeControl control, bool visible)
{
    if (control == ModeControl::LabHex) {
        m_hexadecimal = visible;
    }
    m_face.setModeControlVisible(control, visible);
}

void Conversation::setLabelVisible(int rod, bool visible)
{
    m_labelShown[static_cast<std::size_t>(rod)] = visible;
    m_face.setLabelVisible(rod, visible);
}

void Conversation::beep()
{
    m_face.beep();
}

// ---- The frame ----

Turn Conversation::pressBead(int command)
{
    Turn turn;
    if (command < 1 || command > 2 * kRodCount) {
        return turn;
    }
    const bool wasHexadecimal = m_hexadecimal;
    CommandClick(m_state, *this, command);
    const int rod = rodOfCommand(command);
    turn.frameWords = true;
    turn.said = {beadPressPhrase(command, beadsAtBeam(command, m_state), labelShown(rod), labelCaption(rod),
                                 wasHexadecimal)};
    return turn;
}

Turn Conversation::pressHexadecimal()
{
    ComHex_Click(m_state, *this);
    if (taskOpen()) {
        m_round->round.hexadecimalViewed();
    }
    Turn turn;
    turn.frameWords = true;
    turn.said = {modePhrase(m_hexadecimal, totalText())};
    return turn;
}

Turn Conversation::pressBase()
{
    ComBase_Click(m_state, *this);
    Turn turn;
    turn.frameWords = true;
    turn.said = {modePhrase(m_hexadecimal, totalText())};
    return turn;
}

Turn Conversation::viewAnswers()
{
    ComView_Click(*this);
    Turn turn;
    if (taskOpen()) {
        m_round->round.labelsViewed();
        turn.stripChanged = true;  // the box shows again
    }
    turn.frameWords = true;
    turn.said = {answersPhrase(true)};
    return turn;
}

Turn Conversation::hideAnswers()
{
    ComHide_Click(*this);
    Turn turn;
    turn.stripChanged = taskOpen();
    turn.frameWords = true;
    turn.said = {answersPhrase(false)};
    return turn;
}

// ---- Practice ----

StripScene Conversation::scene() const
{
    StripScene scene;
    if (!m_round) {
        return scene;
    }
    const PracticeRound& round = m_round->round;
    const bool finished = round.finished();
    const bool list = round.isTeacherList();
    const bool typed = !finished && round.task().way == AnswerWay::Typed;
    scene.open = true;
    scene.teacherList = list;
    scene.title = list ? round.title() : std::string();
    scene.task = finished ? tallyPhrase(round) : taskPhrase(round.task());
    if (!finished) {
        scene.progress = progressPhrase(round.index(), round.taskCount());
    }
    scene.feedback = m_round->feedback;
    if (finished && list) {
        scene.result = resultPhrases(round);
    }
    scene.shown[stripSlot(StripControl::Task)] = true;
    scene.shown[stripSlot(StripControl::Progress)] = !finished;
    scene.shown[stripSlot(StripControl::AnswerLabel)] = typed;
    scene.shown[stripSlot(StripControl::AnswerBox)] = typed;
    scene.shown[stripSlot(StripControl::Check)] = !finished;
    scene.shown[stripSlot(StripControl::ShowMe)] = !finished && round.mayShowAnswer();
    scene.shown[stripSlot(StripControl::Feedback)] = !(finished && list);
    scene.shown[stripSlot(StripControl::Again)] = finished;
    scene.shown[stripSlot(StripControl::NextLevel)] = finished && !list && round.level() < kLastLevel;
    scene.shown[stripSlot(StripControl::ListTitle)] = list;
    scene.shown[stripSlot(StripControl::Result)] = finished && list;
    scene.shown[stripSlot(StripControl::CopyResult)] = finished && list;
    scene.shown[stripSlot(StripControl::ReadAloud)] = true;
    scene.shown[stripSlot(StripControl::SayAgain)] = true;
    scene.markedRod = finished ? -1 : round.task().rod;
    // The box tells the rods' sum, an answer as much as the labels: while the task hides the
    // labels, the box hides with them, and View Answers shows both.
    const bool labelsHidden = !std::all_of(m_labelShown.begin(), m_labelShown.end(), [](bool shown) { return shown; });
    scene.totalHidden = !finished && hidesTotal(round.task()) && labelsHidden;
    return scene;
}

std::vector<Phrase> Conversation::taskSaid() const
{
    const PracticeRound& round = m_round->round;
    return {progressPhrase(round.index(), round.taskCount()), taskPhrase(round.task())};
}

void Conversation::focusTask(Turn& turn) const
{
    const PracticeRound& round = m_round->round;
    if (round.finished()) {
        turn.focus = FocusTarget::Again;
    } else if (round.task().way == AnswerWay::Typed) {
        turn.focus = FocusTarget::AnswerBox;
    } else {
        turn.focus = FocusTarget::BeadButton;
        turn.focusCommand = round.task().rod + 1;  // its upper beads
    }
}

void Conversation::setTaskStart()
{
    ::setTaskStart(m_state, *this, m_round->round.task(), m_hexadecimal);
}

Turn Conversation::begin(std::unique_ptr<RoundInProgress> round, std::vector<Phrase> said)
{
    m_round = std::move(round);
    setTaskStart();
    Turn turn;
    turn.said = std::move(said);
    append(turn.said, taskSaid());
    turn.answer = AnswerChange::Clear;
    turn.frameMoved = true;
    turn.stripChanged = true;
    focusTask(turn);
    return turn;
}

Turn Conversation::startLevel(int level, std::uint64_t seed)
{
    if (level < kFirstLevel || level > kLastLevel) {
        return {};
    }
    return begin(std::make_unique<RoundInProgress>(RoundInProgress{PracticeRound(level, seed), {}, {}}), {});
}

Turn Conversation::startList(TaskList list)
{
    auto round = std::make_unique<RoundInProgress>(RoundInProgress{PracticeRound(std::move(list)), {}, {}});
    // The list's title first, as the learner sees it above the task.
    std::vector<Phrase> said;
    if (!round->round.title().empty()) {
        said.push_back(listTitlePhrase(round->round.title()));
    }
    return begin(std::move(round), std::move(said));
}

Turn Conversation::again(std::uint64_t seed)
{
    if (!m_round) {
        return {};
    }
    const PracticeRound& round = m_round->round;
    if (round.isTeacherList()) {
        return startList(TaskList{round.title(), round.tasks()});
    }
    return startLevel(round.level(), seed);
}

Turn Conversation::nextLevel(std::uint64_t seed)
{
    if (!m_round || m_round->round.isTeacherList()) {
        return {};
    }
    if (m_round->round.level() >= kLastLevel) {
        return {};
    }
    return startLevel(m_round->round.level() + 1, seed);
}

Turn Conversation::check(std::string_view typed)
{
    if (!taskOpen()) {
        return {};
    }
    PracticeRound& round = m_round->round;
    const Task task = round.task();
    const bool byTyping = task.way == AnswerWay::Typed;
    const Verdict verdict = byTyping ? round.checkTyped(typed) : round.checkFrame(m_state);
    const Phrase said = verdictPhrase(task, verdict);
    m_round->feedback = {said};
    Turn turn;
    turn.stripChanged = true;
    turn.said = {said};
    if (!verdict.isRight()) {
        if (byTyping) {
            turn.focus = FocusTarget::AnswerBox;
            turn.answer = AnswerChange::Select;
        }
        return turn;
    }
    round.next();
    if (round.finished()) {
        // A teacher's list ends with its result line, what the learner sends back.
        append(turn.said, round.isTeacherList() ? resultPhrases(round) : std::vector<Phrase>{tallyPhrase(round)});
        // Emptied now, hidden and away from the focus, so that the next round starts with it empty.
        turn.answer = AnswerChange::Clear;
    } else {
        setTaskStart();
        turn.frameMoved = true;
        turn.answer = AnswerChange::Clear;
        append(turn.said, taskSaid());
    }
    focusTask(turn);
    return turn;
}

Turn Conversation::showMe()
{
    if (!taskOpen() || !m_round->round.mayShowAnswer()) {
        return {};
    }
    PracticeRound& round = m_round->round;
    const Task task = round.task();
    const Solution solution = round.showAnswer(m_state);
    Turn turn;
    turn.stripChanged = true;
    if (task.way == AnswerWay::Typed) {
        turn.answer = AnswerChange::Set;
        turn.answerText = solution.answerText;
        // Show me goes: the next step is Check, Enter in the answer box.
        turn.focus = FocusTarget::AnswerBox;
    } else {
        clickSilently(m_state, *this, solution.clicks);
        turn.frameMoved = true;
        turn.focus = FocusTarget::Check;
    }
    m_round->feedback = {solutionPhrase(task)};
    turn.said = m_round->feedback;
    return turn;
}

Turn Conversation::copied()
{
    if (!m_round || !m_round->round.finished() || !m_round->round.isTeacherList()) {
        return {};
    }
    Turn turn;
    turn.said = {Phrase{teacherCaption(TeacherControl::Copied), {}}};
    return turn;
}

Turn Conversation::stop()
{
    if (!m_round) {
        return {};
    }
    m_round.reset();
    ComView_Click(*this);
    Turn turn;
    turn.stripChanged = true;
    turn.focus = FocusTarget::OutOfStrip;
    return turn;
}

std::unique_ptr<RoundInProgress> Conversation::takeRound(std::string typed)
{
    if (m_round) {
        m_round->typed = std::move(typed);
    }
    return std::move(m_round);
}

Turn Conversation::resume(std::unique_ptr<RoundInProgress> round)
{
    if (round == nullptr) {
        return {};
    }
    m_round = std::move(round);
    Turn turn;
    turn.stripChanged = true;
    if (taskOpen()) {
        setTaskStart();
        turn.frameMoved = true;  // what was typed is not the frame's, and stays
    }
    if (!m_round->typed.empty()) {
        turn.answer = AnswerChange::Set;
        turn.answerText = std::exchange(m_round->typed, {});
    }
    return turn;
}
