// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// UTF-8, read one character at a time: the one reader of typed text in the practice core
// (answers, a teacher's titles).
#pragma once

#include <string_view>

// Stands for bytes that are not a well-formed UTF-8 sequence.
inline constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// The next character of `text` (not empty), taken off its front; kNotUtf8, with one byte
// taken, where the bytes there are not a well-formed UTF-8 sequence: a stray continuation
// byte, a sequence cut short, an overlong form, a surrogate or a value past U+10FFFF.
char32_t takeCharacter(std::string_view& text);
