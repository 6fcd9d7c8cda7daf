// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A caption as the layout and its translations write it ("&Hide Answers", "&View\nAnswers",
// "隐藏答案(&H)"), read once for both faces: its access key, its words as shown, and its
// words as a screen reader says them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CaptionForm {
    // The character that the caption's first "&" marks, as written ("H"); empty where no
    // "&" marks one ("&&" is an "&" shown, and marks nothing).
    std::string key;
    // The words as shown, in parts: the even ones as they are, the odd ones underlined (each
    // a character that an "&" marks). "&&" shows one "&"; an "&" at the end shows as it is.
    // Never empty; a part may be.
    std::vector<std::string> shown;
    // The words as a screen reader says them: without the "&" marks ("&&" says one "&"),
    // without a Latin key bracketed after the words ("(&H)", "（&H）", as Chinese and
    // Japanese captions carry their keys) and the blanks before it, a line break as a blank.
    std::string spoken;
    // Whether `spoken` leaves out a bracketed key, so that a face names the control by
    // `spoken` apart from the words it shows.
    bool saidApart = false;
};

// The caption read; UTF-8 in, UTF-8 out. The blanks are ASCII's: space, tab, line break,
// vertical tab, form feed, carriage return.
CaptionForm captionForm(std::string_view caption);

// captionForm(caption).spoken.
std::string spokenCaption(std::string_view caption);
