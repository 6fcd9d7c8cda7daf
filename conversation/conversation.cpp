// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversation of the frame and its practice strip (conversation.h).

#include "conversation.h"

#include <algorithm>
#include <utility>

#include "board.h"
#include "frame_moves.h"
#include "frame_words.h"
#include "lesson_book.h"
#include "lesson_words.h"
#include "list_result.h"
#include "readouts.h"
#include "teacher_captions.h"

namespace {

// `more` is taken by value so that its phrases can be moved out: a temporary is not copied again,
// and a caller's own vector stays whole. The order is kept, since what is said is read out in
// order.
void append(std::vector<Phrase>& to, std::vector<Phrase> more)
{
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace

// The face is held by reference and must outlive this object. Nothing is sent to it here, so it
// has to stand as a fresh frame already.
Conversation::Conversation(BoardView& face) : m_face(face)
{
    newFrame();
}

// The fields are written directly, not through the BoardView setters, so the face gets no call and
// only the record kept here starts over. m_round and m_lesson are left as they are.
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

// The caption is recorded before it is passed on, so labelCaption() can put it into words without
// asking the face. `rod` indexes the array unchecked and must be 0..14.
void Conversation::setLabelCaption(int rod, const std::string& caption)
{
    m_labelCaption[static_cast<std::size_t>(rod)] = caption;
    m_face.setLabelCaption(rod, caption);
}

// The box's text is not recorded like the captions: the face holds the only copy, and each call
// reads it afresh.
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
    // The mode is read off one control: LabHex shown means hexadecimal, hidden means decimal. The
    // other mode controls are passed on without touching m_hexadecimal.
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
    // With 15 rods this lets 1..30 through. Anything else would index outside the rods in
    // CommandClick, so it gives back an empty Turn: nothing moved, nothing said, the focus kept.
    if (command < 1 || command > 2 * kRodCount) {
        return turn;
    }
    // The mode, the board and the box are saved before the click. A click shows the decimal
    // controls, which comes back through setModeControlVisible and clears m_hexadecimal, so
    // afterwards the old mode could not be told.
    const bool wasHexadecimal = m_hexadecimal;
    const BoardState before = m_state;
    const std::string boxBefore = totalText();
    // Passing *this as the view brings each change through the overrides above, so the labels and
    // mode read below are those after the click. Command 18, for example, is the lower deck of rod
    // 18 - 1 - 15 = 2.
    CommandClick(m_state, *this, command);
    const int rod = rodOfCommand(command);
    turn.frameWords = true;
    turn.said = {beadPressPhrase(command, beadsAtBeam(command, m_state), labelShown(rod), labelCaption(rod),
                                 wasHexadecimal)};
    if (m_lesson) {
        const StepAnswer answer = m_lesson->beadPressed(m_state, *this, command, before, boxBefore, wasHexadecimal);
        if (answer.answered) {
            // The lesson's answer names the rod as it now shows: it stands for the frame's words.
            turn.said.clear();
        }
        // Called even when the lesson had no answer, because the strip is marked for redrawing
        // either way; the frame's words then stay in place.
        answerInLesson(turn, answer);
    }
    return turn;
}

Turn Conversation::pressHexadecimal()
{
    // Taken before the click, so that the lesson is given the box as it stood when the button was
    // pressed, while the phrase below reads it after.
    const std::string boxBefore = totalText();
    ComHex_Click(m_state, *this);
    // taskOpen() also guards the null m_round. A finished round is not told, since no task is left
    // for the view to count towards.
    if (taskOpen()) {
        m_round->round.hexadecimalViewed();
    }
    Turn turn;
    turn.frameWords = true;
    turn.said = {modePhrase(m_hexadecimal, totalText())};
    if (m_lesson) {
        answerInLesson(turn, m_lesson->buttonPressed(StepDeed::PressHexadecimal, m_state, m_hexadecimal, boxBefore));
    }
    return turn;
}

Turn Conversation::pressBase()
{
    const std::string boxBefore = totalText();
    ComBase_Click(m_state, *this);
    Turn turn;
    turn.frameWords = true;
    turn.said = {modePhrase(m_hexadecimal, totalText())};
    if (m_lesson) {
        answerInLesson(turn, m_lesson->buttonPressed(StepDeed::PressBase, m_state, m_hexadecimal, boxBefore));
    }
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
    if (m_lesson) {
        // Here the lesson gets the box as it reads after the click; the two mode buttons hand over
        // the text from before it.
        answerInLesson(turn, m_lesson->buttonPressed(StepDeed::ViewAnswers, m_state, m_hexadecimal, totalText()));
    }
    return turn;
}

Turn Conversation::hideAnswers()
{
    ComHide_Click(*this);
    Turn turn;
    // Hiding the labels can hide the total box too (scene()), which matters only while a task is
    // open. In a lesson answerInLesson() sets the flag instead.
    turn.stripChanged = taskOpen();
    turn.frameWords = true;
    turn.said = {answersPhrase(false)};
    if (m_lesson) {
        answerInLesson(turn, m_lesson->buttonPressed(StepDeed::HideAnswers, m_state, m_hexadecimal, totalText()));
    }
    return turn;
}

// ---- Practice ----

StripScene Conversation::scene() const
{
    // A lesson takes precedence: while one is held, the round's fields are not looked at.
    if (m_lesson) {
        return lessonScene();
    }
    StripScene scene;
    if (!m_round) {
        return scene;
    }
    const PracticeRound& round = m_round->round;
    const bool finished = round.finished();
    const bool list = round.isTeacherList();
    // finished() is tested first, here and below, so that round.task() is asked only while there
    // is a task at hand.
    const bool typed = !finished && round.task().way == AnswerWay::Typed;
    scene.open = true;
    scene.teacherList = list;
    scene.title = list ? round.title() : std::string();
    scene.task = finished ? tallyPhrase(round) : taskPhrase(round.task());
    if (!finished) {
        scene.progress = progressPhrase(round.index(), round.taskCount());
    }
    // Filled in even at a list's end, where the Feedback part is not shown and the result line
    // takes its place.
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
    // The same limits as in nextLevel(): no button after the last level or for a teacher's list,
    // where a press would do nothing.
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
    // One hidden label is enough for labelsHidden. The box comes back only when all 15 labels
    // show, or when the task does not hide the total.
    scene.totalHidden = !finished && hidesTotal(round.task()) && labelsHidden;
    return scene;
}

// Needs a round with an open task; check() therefore calls it only after finished() has said no.
std::vector<Phrase> Conversation::taskSaid() const
{
    const PracticeRound& round = m_round->round;
    return {progressPhrase(round.index(), round.taskCount()), taskPhrase(round.task())};
}

// Reads the round as it is now, so it must come after next() when a task was solved. A task set on
// the frame for rod 4 puts the focus on Command5, that rod's upper deck.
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

// The leading :: calls the free function of the same name, which this member would otherwise hide.
// It needs an open task, and it works through *this so that the recorded labels and mode follow
// the frame.
void Conversation::setTaskStart()
{
    ::setTaskStart(m_state, *this, m_round->round.task(), m_hexadecimal);
}

// The round is stored before anything else is done with it, because setTaskStart(), taskSaid() and
// focusTask() all read m_round. `said` goes in front of the task's phrases. Any lesson ends here.
Turn Conversation::begin(std::unique_ptr<RoundInProgress> round, std::vector<Phrase> said)
{
    m_lesson.reset();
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
    // Refused before begin() is reached, so a level out of range leaves the running round or
    // lesson untouched.
    if (level < kFirstLevel || level > kLastLevel) {
        return {};
    }
    return begin(std::make_unique<RoundInProgress>(RoundInProgress{PracticeRound(level, seed), {}, {}}), {});
}

Turn Conversation::startList(TaskList list)
{
    // The list is moved into the round here, so the title below is read from the round and no
    // longer from `list`.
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
        // The new TaskList is complete before begin() replaces the round that `round` refers to.
        // The seed is not used, as a list keeps its own tasks.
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
    if (m_lesson) {
        Turn turn;
        const StepAnswer answer = m_lesson->check(typed);
        answerInLesson(turn, answer);
        // Only an answer that did not finish the step goes back to the box with its text selected.
        // After a finished step answerInLesson() has already set the focus, which must not be
        // overwritten.
        if (answer.answered && !answer.stepDone) {
            turn.focus = FocusTarget::AnswerBox;
            turn.answer = AnswerChange::Select;
        }
        return turn;
    }
    if (!taskOpen()) {
        return {};
    }
    PracticeRound& round = m_round->round;
    // Copied before the check, so that the verdict's words are about the task that was answered,
    // whatever the check changes in the round.
    const Task task = round.task();
    const bool byTyping = task.way == AnswerWay::Typed;
    // For a task set on the frame `typed` is ignored and the beads as they stand are judged.
    const Verdict verdict = byTyping ? round.checkTyped(typed) : round.checkFrame(m_state);
    const Phrase said = verdictPhrase(task, verdict);
    // Kept in the round, not only said: after a right answer the strip still shows this verdict
    // beside the next task.
    m_round->feedback = {said};
    Turn turn;
    turn.stripChanged = true;
    turn.said = {said};
    // A wrong answer does not advance the round or reset the frame, so the learner goes on from
    // the beads as they are. For a task set on the frame the focus stays where it was.
    if (!verdict.isRight()) {
        if (byTyping) {
            turn.focus = FocusTarget::AnswerBox;
            turn.answer = AnswerChange::Select;
        }
        return turn;
    }
    // Must come before finished() and all that follows. After a right answer the words are the
    // verdict, then the next task's progress and sentence, or at the end the tally or result line.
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
    if (m_lesson) {
        Turn turn;
        // Nothing moves yet: an empty result means there is nothing to play, and otherwise
        // moreMoves has the face ask showNextMove() for each move in turn.
        if (m_lesson->showMe(m_state, totalText()).empty()) {
            return turn;
        }
        turn.said = m_lesson->feedback();
        turn.stripChanged = true;
        turn.moreMoves = true;
        return turn;
    }
    if (!taskOpen() || !m_round->round.mayShowAnswer()) {
        return {};
    }
    PracticeRound& round = m_round->round;
    const Task task = round.task();
    // The clicks are worked out from the board as it stands now, so no bead may move between this
    // call and clickSilently() below. The round does not advance; the learner still has to press
    // Check.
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

// Gives only the words that confirm the copy; the clipboard is left to the face.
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
    if (!m_round && !m_lesson) {
        return {};
    }
    m_round.reset();
    m_lesson.reset();
    // Run through *this, so that m_labelShown records the labels as shown again and no later scene
    // takes them for hidden.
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
    // The move leaves m_round null, so practising() is false from here on. With no round running
    // the result is null, which resume() accepts and ignores.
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
    // A finished round has no task to set; its tally or result is drawn again from scene() alone.
    if (taskOpen()) {
        setTaskStart();
        turn.frameMoved = true;  // what was typed is not the frame's, and stays
    }
    if (!m_round->typed.empty()) {
        turn.answer = AnswerChange::Set;
        // The exchange empties the stored text as it hands it over, so it is given back once and a
        // later resume does not bring it up again.
        turn.answerText = std::exchange(m_round->typed, {});
    }
    return turn;
}

// ---- Lessons ----

StripScene Conversation::lessonScene() const
{
    const StepPlayer& lesson = *m_lesson;
    const bool finished = lesson.finished();
    const bool done = lesson.stepDone();
    const bool typed = !finished && lesson.step().deed == StepDeed::AnswerInStrip;
    StripScene scene;
    scene.open = true;
    scene.lesson = true;
    // The last phrase is the step's sentence or the lesson's end, the first its progress. At the
    // end only the last is used. The list must not be empty.
    const std::vector<Phrase> said = lesson.stepSaid();
    scene.task = said.back();
    if (!finished) {
        scene.progress = said.front();
    }
    scene.feedback = lesson.feedback();
    auto show = [&scene](StripControl part, bool shown) { scene.shown[stripSlot(part)] = shown; };
    show(StripControl::Task, true);
    show(StripControl::Progress, !finished);
    show(StripControl::AnswerLabel, typed);
    show(StripControl::AnswerBox, typed);
    show(StripControl::Check, typed && !done);
    show(StripControl::ShowMe, !finished && !done);
    show(StripControl::Feedback, true);
    // Not offered on the first step (index 0), but offered at the lesson's end.
    show(StripControl::Back, finished || lesson.stepIndex() > 0);
    show(StripControl::StepAgain, !finished);
    show(StripControl::Next, !finished && done);
    show(StripControl::NextLesson, finished && lesson.lesson() < kLessonCount);
    show(StripControl::PractiseThis, finished);
    scene.markedRod = lesson.markedRod();
    const bool labelsHidden = !std::all_of(m_labelShown.begin(), m_labelShown.end(), [](bool shown) { return shown; });
    // Unlike in practice, no task is asked whether it hides the total: while a lesson runs, one
    // hidden label hides the box.
    scene.totalHidden = !finished && labelsHidden;
    return scene;
}

// The end of the lesson and a finished step are handled first, because only an open step has a
// deed for the learner to do.
void Conversation::focusStep(Turn& turn) const
{
    const StepPlayer& lesson = *m_lesson;
    if (lesson.finished()) {
        turn.focus = lesson.lesson() < kLessonCount ? FocusTarget::NextLesson : FocusTarget::PractiseThis;
        return;
    }
    if (lesson.stepDone()) {
        turn.focus = FocusTarget::Next;
        return;
    }
    const LessonStep& step = lesson.step();
    switch (step.deed) {
    case StepDeed::SetRods:
        turn.focus = FocusTarget::BeadButton;
        // Lower decks start at Command16: for marked rod 2 this is 2 + 1 + 15 = 18, and for any
        // other choice of decks 2 + 1 = 3, the upper deck.
        turn.focusCommand = step.markedRod + (step.decks == StepDecks::Lower ? 1 + kRodCount : 1);
        return;
    case StepDeed::PressHexadecimal:
        // A step with a boxNumber of 0 or more starts in the total box; a negative one goes
        // straight to the mode button.
        turn.focus = step.boxNumber >= 0 ? FocusTarget::TotalBox : FocusTarget::ModeButton;
        return;
    case StepDeed::PressBase:
        turn.focus = FocusTarget::ModeButton;
        return;
    case StepDeed::HideAnswers:
        turn.focus = FocusTarget::HideAnswers;
        return;
    case StepDeed::ViewAnswers:
        turn.focus = FocusTarget::ViewAnswers;
        return;
    case StepDeed::AnswerInStrip:
        turn.focus = FocusTarget::AnswerBox;
        return;
    }
}

void Conversation::answerInLesson(Turn& turn, const StepAnswer& answer)
{
    // Set before the early return, because even a move without an answer can change what the strip
    // shows.
    turn.stripChanged = true;  // the feedback, Next, the box hidden with the labels
    if (!answer.answered) {
        return;
    }
    turn.frameWords = false;  // the lesson's answer: read aloud, with what the frame said before it
    append(turn.said, answer.said);
    // Joined with what the Turn already says, so that a move reported earlier is not lost. The
    // focus moves only when the step is done; otherwise it stays put.
    turn.frameMoved = turn.frameMoved || answer.frameMoved;
    if (answer.stepDone) {
        focusStep(turn);
    }
}

// Needs a lesson. The callers have already moved it to the step wanted; at its end there is no
// start to set, and only the closing words and focus are given.
Turn Conversation::beginStep()
{
    if (!m_lesson->finished()) {
        m_lesson->setStart(m_state, *this, m_hexadecimal);
    }
    Turn turn;
    turn.said = m_lesson->stepSaid();
    turn.frameMoved = true;
    turn.stripChanged = true;
    turn.answer = AnswerChange::Clear;
    focusStep(turn);
    return turn;
}

Turn Conversation::startLesson(int number)
{
    if (number < 1 || number > kLessonCount) {
        return {};
    }
    m_round.reset();
    m_lesson = std::make_unique<StepPlayer>(number);
    return beginStep();
}

Turn Conversation::showNextMove()
{
    if (!m_lesson) {
        return {};
    }
    const StepPlayer::ShownStep shown = m_lesson->nextShownMove(m_state, *this);
    Turn turn;
    // An empty Turn has moreMoves false, which ends the face's asking, for instance when a move of
    // the learner's has cleared the queue.
    if (!shown.made) {
        return turn;
    }
    turn.frameMoved = true;
    turn.moreMoves = shown.more;
    if (shown.move.kind == ShownMove::Kind::Answer) {
        turn.answer = AnswerChange::Set;
        turn.answerText = shown.move.text;
    }
    // The lesson's answer is taken up only with the last move; it brings the closing words and,
    // with the step done, the focus on Next.
    if (!shown.more) {
        answerInLesson(turn, shown.answer);
    }
    return turn;
}

Turn Conversation::nextStep()
{
    // next() itself moves the lesson on and tells whether it could. When it refuses, the frame and
    // strip stay as they are; backStep() and stepAgain() work the same way.
    if (!m_lesson || !m_lesson->next()) {
        return {};
    }
    return beginStep();
}

Turn Conversation::backStep()
{
    if (!m_lesson || !m_lesson->back()) {
        return {};
    }
    return beginStep();
}

Turn Conversation::stepAgain()
{
    if (!m_lesson || !m_lesson->again()) {
        return {};
    }
    return beginStep();
}

Turn Conversation::nextLesson()
{
    if (!m_lesson || !m_lesson->finished() || m_lesson->lesson() >= kLessonCount) {
        return {};
    }
    return startLesson(m_lesson->lesson() + 1);
}

Turn Conversation::practiseThis(std::uint64_t seed)
{
    if (!m_lesson || !m_lesson->finished()) {
        return {};
    }
    // Read before startLevel(), whose begin() destroys the lesson. A level out of range would be
    // refused there, and the lesson would stay.
    const int level = m_lesson->data().practiceLevel;
    return startLevel(level, seed);
}

std::unique_ptr<StepPlayer> Conversation::takeLesson()
{
    return std::move(m_lesson);
}

Turn Conversation::resumeLesson(std::unique_ptr<StepPlayer> lesson)
{
    if (lesson == nullptr) {
        return {};
    }
    m_round.reset();
    m_lesson = std::move(lesson);
    // Puts the step back to its beginning, to match the fresh frame that setStart() prepares next.
    // Its return value is not needed: a finished lesson just shows its end again. Nothing is said
    // and the focus is kept.
    m_lesson->again();
    if (!m_lesson->finished()) {
        m_lesson->setStart(m_state, *this, m_hexadecimal);
    }
    Turn turn;
    turn.frameMoved = true;
    turn.stripChanged = true;
    return turn;
}
