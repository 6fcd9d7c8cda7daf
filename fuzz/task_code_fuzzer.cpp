// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Feeds arbitrary bytes through the reading of a teacher's task code. Half the inputs go in
// as they are (a pasted text); the other half are framed first as a whole code of this
// version, with its length and a right check, so that the fuzzer reaches the reading of
// the list itself, which a random text almost never does. Checks, besides "no crash and
// no sanitizer finding":
// - a code read gives a valid list, which is written again as a code that reads back to
//   the same list;
// - a whole framed code is never said to be cut short, empty or newer;
// - every refusal has its sentence, and a refused task names a task of the list.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "task.h"
#include "task_code.h"
#include "task_code_frame.h"
#include "violated.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const bool framed = (data[0] & 1u) != 0;
    const std::vector<std::uint8_t> bytes(data + 1, data + size);
    const std::string text = framed ? task_code_frame::frame('1', bytes) : std::string(bytes.begin(), bytes.end());
    if (framed && text.size() > 3 + 1023 * 8 / 5) {
        return 0;  // longer than a code's length can say
    }
    const CodeReading reading = readTaskCode(text);
    if (reading.problem == CodeProblem::None) {
        if (reading.list.tasks.empty() || reading.list.tasks.size() > static_cast<std::size_t>(kMaxTeacherTasks)) {
            violated("a list read with no task or too many", text);
        }
        std::string again;
        try {
            again = writeTaskCode(reading.list);
        } catch (...) {
            violated("a list read that cannot be written", text);
        }
        const CodeReading back = readTaskCode(again);
        if (back.problem != CodeProblem::None || !(back.list == reading.list)) {
            violated("a list written again does not read back", text);
        }
        return 0;
    }
    if (framed && (reading.problem == CodeProblem::CutShort || reading.problem == CodeProblem::Empty ||
                   reading.problem == CodeProblem::Newer)) {
        violated("a whole code of this version refused as cut short, empty or newer", text);
    }
    if (reading.problem == CodeProblem::Task &&
        (reading.task < 0 || reading.task >= kMaxTeacherTasks || !reading.why)) {
        violated("a refused task that names no task or no reason", text);
    }
    if (codeProblemPhrase(reading).source.empty()) {
        violated("a refusal without a sentence", text);
    }
    return 0;
}
