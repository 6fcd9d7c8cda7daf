// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A task's right answer as the faces show it.

#include "task.h"

#include "conversions.h"

std::string answerText(const Task& task)
{
    return task.base == AnswerBase::Hexadecimal
               ? HexText(task.answer, HexWidth::Bits32)
               : DecimalText(task.answer);
}
