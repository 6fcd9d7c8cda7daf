// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the lessons' tests share: a frame with a step player, pressed as a face presses it,
// and the learner's moves written short.

#pragma once

#include <string>
#include <vector>

#include "board.h"
#include "readouts.h"
#include "recording_view.h"
#include "step_player.h"

// One move of the learner's.
struct Move {
    enum class Kind { Lower, Upper, Hexadecimal, Base, Hide, View, Box, Check };
    Kind kind;
    int rod = 0;       // Lower, Upper: rod 1..15 as the learner names it
    std::string text;  // Box: typed into the box; Check: into the strip's answer box
};
inline Move lower(int rod) { return {Move::Kind::Lower, rod, {}}; }
inline Move upper(int rod) { return {Move::Kind::Upper, rod, {}}; }
inline Move hexadecimalButton() { return {Move::Kind::Hexadecimal, 0, {}}; }
inline Move baseButton() { return {Move::Kind::Base, 0, {}}; }
inline Move viewButton() { return {Move::Kind::View, 0, {}}; }
inline Move typeInBox(std::string text) { return {Move::Kind::Box, 0, std::move(text)}; }
inline Move checkAnswer(std::string text) { return {Move::Kind::Check, 0, std::move(text)}; }
inline std::vector<Move> times(int count, Move move) { return std::vector<Move>(static_cast<std::size_t>(count), move); }

// The frame and a lesson's player, at step `step` (from 0) of `lesson` as Next reaches it.
struct Desk {
    explicit Desk(int lesson, int step = 0) : player(lesson)
    {
        player.setStart(state, view, false);
        for (int i = 0; i < step; ++i) {
            player.showMe(state, view.text);
            while (player.nextShownMove(state, view).more) {
            }
            player.next();
            player.setStart(state, view, view.hexMode());
        }
    }

    StepAnswer make(const Move& move)
    {
        const BoardState before = state;
        const std::string box = view.text;
        const bool wasHexadecimal = view.hexMode();
        switch (move.kind) {
        case Move::Kind::Lower:
        case Move::Kind::Upper: {
            const int command = move.rod + (move.kind == Move::Kind::Lower ? kRodCount : 0);
            CommandClick(state, view, command);
            return player.beadPressed(state, view, command, before, box, wasHexadecimal);
        }
        case Move::Kind::Hexadecimal:
            ComHex_Click(state, view);
            return player.buttonPressed(StepDeed::PressHexadecimal, state, view.hexMode(), box);
        case Move::Kind::Base:
            ComBase_Click(state, view);
            return player.buttonPressed(StepDeed::PressBase, state, view.hexMode(), box);
        case Move::Kind::Hide:
            ComHide_Click(view);
            return player.buttonPressed(StepDeed::HideAnswers, state, view.hexMode(), box);
        case Move::Kind::View:
            ComView_Click(view);
            return player.buttonPressed(StepDeed::ViewAnswers, state, view.hexMode(), box);
        case Move::Kind::Box:
            view.text = move.text;
            return {};
        case Move::Kind::Check:
            return player.check(move.text);
        }
        return {};
    }
    StepAnswer make(const std::vector<Move>& moves)
    {
        StepAnswer last;
        for (const Move& move : moves) {
            last = make(move);
        }
        return last;
    }
    int rod(int number) const { return state.rods[static_cast<std::size_t>(number - 1)].RodValue; }

    RecordingView view;
    BoardState state;
    StepPlayer player;
};
