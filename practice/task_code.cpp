// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The task code written and read: the list's bits (version 1's layout), the bytes in base 32
// with the version and the length before them and their CRC-32 after, and the code found in
// a link or a message.

#include "task_code.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "answer_reading.h"

namespace {

std::string decimal(int value)
{
    return std::to_string(value);
}

//: Open box: a task of the code names a kind of task this Korvinel does not know
constexpr std::string_view kUnknownKind = KORVINEL_TRANSLATE_NOOP("Practice", "Korvinel knows no such kind of task.");

// ---- The code's letters, its check and its bits ----

constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr char kVersion = '1';
constexpr int kHeaderLength = 3;  // the version, then the length in bytes in two digits
constexpr std::size_t kMaxBytes = 32 * 32 - 1;

// A code's character as its digit 0..31: lower case as upper, O as 0, I and L as 1; -1
// for a character no code has.
int digitOf(char c)
{
    if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
    }
    if (c == 'O') {
        c = '0';
    } else if (c == 'I' || c == 'L') {
        c = '1';
    }
    const std::size_t at = kDigits.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::uint32_t crc32(std::string_view header, const std::vector<std::uint8_t>& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    const auto add = [&crc](std::uint8_t byte) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    };
    for (const char c : header) {
        add(static_cast<std::uint8_t>(c));
    }
    for (const std::uint8_t byte : bytes) {
        add(byte);
    }
    return ~crc;
}

class BitWriter {
public:
    void put(std::uint32_t value, int bits)
    {
        for (int bit = bits - 1; bit >= 0; --bit) {
            if (m_used % 8 == 0) {
                m_bytes.push_back(0);
            }
            if ((value >> bit) & 1u) {
                m_bytes.back() = static_cast<std::uint8_t>(m_bytes.back() | (0x80u >> (m_used % 8)));
            }
            ++m_used;
        }
    }
    std::vector<std::uint8_t>& bytes() { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_used = 0;
};

class BitReader {
public:
    explicit BitReader(const std::vector<std::uint8_t>& bytes) : m_bytes(bytes) {}
    // The next `bits` bits; false once they run out.
    bool get(int bits, std::uint32_t& value)
    {
        value = 0;
        for (int i = 0; i < bits; ++i) {
            if (m_used >= m_bytes.size() * 8) {
                return false;
            }
            value = (value << 1) | ((m_bytes[m_used / 8] >> (7 - m_used % 8)) & 1u);
            ++m_used;
        }
        return true;
    }
    // Whether what is left is the zero bits that fill the last byte.
    bool atPadding() const
    {
        if (m_bytes.size() * 8 - m_used >= 8) {
            return false;
        }
        for (std::size_t bit = m_used; bit < m_bytes.size() * 8; ++bit) {
            if ((m_bytes[bit / 8] >> (7 - bit % 8)) & 1u) {
                return false;
            }
        }
        return true;
    }

private:
    const std::vector<std::uint8_t>& m_bytes;
    std::size_t m_used = 0;
};

// Version 1's fields, in bits. The ranges of a kind may widen in a later Korvinel; these
// widths stay as they are for version 1.
constexpr int kKindBits = 3;
constexpr int kRodBits = 4;
constexpr int kSmallNumberBits = 4;
constexpr int kLargeNumberBits = 12;  // Decimal to hexadecimal
constexpr int kRodsCountBits = 4;
constexpr int kTitleBytesBits = 8;
constexpr int kTaskCountBits = 5;

constexpr std::array<TaskKind, 6> kKindOrder{
    TaskKind::SetRod, TaskKind::ReadRod, TaskKind::SetHexDigit, TaskKind::NameHexDigit, TaskKind::AddUp, TaskKind::DecimalToHex,
};

int numberBits(TaskKind kind)
{
    return kind == TaskKind::DecimalToHex ? kLargeNumberBits : kSmallNumberBits;
}

void writeTask(BitWriter& bits, const Task& task)
{
    const KindFields& fields = kindFields(task.kind);
    const auto kind = std::find(kKindOrder.begin(), kKindOrder.end(), task.kind) - kKindOrder.begin();
    bits.put(static_cast<std::uint32_t>(kind), kKindBits);
    bits.put(task.labelsShown ? 1u : 0u, 1);
    if (fields.rod) {
        bits.put(static_cast<std::uint32_t>(task.rod), kRodBits);
    }
    if (fields.numberHigh > 0) {
        bits.put(static_cast<std::uint32_t>(numberOf(task)), numberBits(task.kind));
    }
    if (fields.rodsHigh > 0) {
        const std::vector<PresetRod> others = otherRodsOf(task);
        bits.put(static_cast<std::uint32_t>(others.size()), kRodsCountBits);
        for (const PresetRod& preset : others) {
            bits.put(static_cast<std::uint32_t>(preset.rod), kRodBits);
            bits.put(static_cast<std::uint32_t>(preset.value), kSmallNumberBits);
        }
    }
    if (fields.base) {
        bits.put(task.base == AnswerBase::Hexadecimal ? 1u : 0u, 1);
    }
}

// Reads one task; false when the bits run out.
bool readTask(BitReader& bits, TaskReading& reading)
{
    std::uint32_t kind = 0;
    std::uint32_t labels = 0;
    if (!bits.get(kKindBits, kind) || !bits.get(1, labels)) {
        return false;
    }
    if (kind >= kKindOrder.size()) {
        reading.problem = FieldProblem{TaskField::Kind, Phrase{kUnknownKind, {}}};
        return true;
    }
    const KindFields& fields = kindFields(kKindOrder[kind]);
    std::uint32_t rod = 0;
    std::uint32_t number = 0;
    std::uint32_t base = 0;
    std::vector<PresetRod> others;
    if (fields.rod && !bits.get(kRodBits, rod)) {
        return false;
    }
    if (fields.numberHigh > 0 && !bits.get(numberBits(fields.kind), number)) {
        return false;
    }
    if (fields.rodsHigh > 0) {
        std::uint32_t count = 0;
        if (!bits.get(kRodsCountBits, count)) {
            return false;
        }
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint32_t presetRod = 0;
            std::uint32_t value = 0;
            if (!bits.get(kRodBits, presetRod) || !bits.get(kSmallNumberBits, value)) {
                return false;
            }
            others.push_back({static_cast<int>(presetRod), static_cast<int>(value)});
        }
    }
    if (fields.base && !bits.get(1, base)) {
        return false;
    }
    reading = makeTeacherTask(fields.kind, fields.rod ? static_cast<int>(rod) : -1, static_cast<int>(number),
                              std::move(others), base != 0 ? AnswerBase::Hexadecimal : AnswerBase::Decimal, labels != 0);
    return true;
}

// The code in `text` read as it stands: the whole text is the code, blanks and "-" inside skipped.
CodeReading readBareCode(std::string_view text)
{
    CodeReading reading;
    std::vector<int> digits;
    for (const char c : text) {
        if (isBlank(c) || c == '-') {
            continue;
        }
        const int digit = digitOf(c);
        if (digit < 0) {
            reading.problem = CodeProblem::Mistyped;
            return reading;
        }
        digits.push_back(digit);
    }
    if (digits.empty()) {
        reading.problem = CodeProblem::Empty;
        return reading;
    }
    // A version is a digit 1..9: a code never starts with 0 or a letter.
    if (digits[0] == 0 || digits[0] > 9) {
        reading.problem = CodeProblem::Mistyped;
        return reading;
    }
    if (digits.size() < static_cast<std::size_t>(kHeaderLength)) {
        reading.problem = CodeProblem::CutShort;
        return reading;
    }
    const std::size_t byteCount = static_cast<std::size_t>(digits[1] * 32 + digits[2]);
    const std::size_t bodyDigits = (byteCount * 8 + 4) / 5;
    const std::size_t given = digits.size() - static_cast<std::size_t>(kHeaderLength);
    if (byteCount < 5 || given > bodyDigits) {
        reading.problem = CodeProblem::Mistyped;
        return reading;
    }
    if (given < bodyDigits) {
        reading.problem = CodeProblem::CutShort;
        return reading;
    }
    std::vector<std::uint8_t> bytes(byteCount, 0);
    std::size_t bit = 0;
    for (std::size_t i = kHeaderLength; i < digits.size(); ++i) {
        for (int b = 4; b >= 0; --b, ++bit) {
            const bool set = (digits[i] >> b) & 1;
            if (bit / 8 >= byteCount) {
                if (set) {
                    reading.problem = CodeProblem::Mistyped;  // the fill after the last byte is zero
                    return reading;
                }
                continue;
            }
            if (set) {
                bytes[bit / 8] = static_cast<std::uint8_t>(bytes[bit / 8] | (0x80u >> (bit % 8)));
            }
        }
    }
    std::uint32_t check = 0;
    for (std::size_t i = byteCount - 4; i < byteCount; ++i) {
        check = (check << 8) | bytes[i];
    }
    bytes.resize(byteCount - 4);
    const std::string header{kDigits[static_cast<std::size_t>(digits[0])], kDigits[static_cast<std::size_t>(digits[1])],
                             kDigits[static_cast<std::size_t>(digits[2])]};
    if (crc32(header, bytes) != check) {
        reading.problem = CodeProblem::Mistyped;
        return reading;
    }
    if (header[0] != kVersion) {
        reading.problem = CodeProblem::Newer;
        return reading;
    }
    BitReader bits(bytes);
    std::uint32_t titleBytes = 0;
    if (!bits.get(kTitleBytesBits, titleBytes)) {
        reading.problem = CodeProblem::Mistyped;
        return reading;
    }
    std::string title;
    for (std::uint32_t i = 0; i < titleBytes; ++i) {
        std::uint32_t byte = 0;
        if (!bits.get(8, byte)) {
            reading.problem = CodeProblem::Mistyped;
            return reading;
        }
        title += static_cast<char>(byte);
    }
    if (const auto why = checkTitleAsGiven(title)) {
        reading.problem = CodeProblem::Title;
        reading.why = why;
        return reading;
    }
    std::uint32_t count = 0;
    if (!bits.get(kTaskCountBits, count)) {
        reading.problem = CodeProblem::Mistyped;
        return reading;
    }
    if (const auto size = checkListSize(count + 1)) {
        reading.problem = CodeProblem::ListSize;
        reading.why = size;
        return reading;
    }
    TaskList list{title, {}};
    for (std::uint32_t i = 0; i <= count; ++i) {
        TaskReading task;
        if (!readTask(bits, task)) {
            reading.problem = CodeProblem::Mistyped;
            return reading;
        }
        if (task.problem) {
            reading.problem = CodeProblem::Task;
            reading.task = static_cast<int>(i);
            reading.why = task.problem;
            return reading;
        }
        list.tasks.push_back(std::move(*task.task));
    }
    if (!bits.atPadding()) {
        reading.problem = CodeProblem::Mistyped;
        return reading;
    }
    reading.problem = CodeProblem::None;
    reading.list = std::move(list);
    return reading;
}

bool frameHolds(CodeProblem problem)
{
    return problem != CodeProblem::Mistyped && problem != CodeProblem::Empty && problem != CodeProblem::CutShort;
}

} // namespace

bool isWrittenCode(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return kDigits.find(c) != std::string_view::npos; });
}

std::string writeTaskCode(const TaskList& list)
{
    if (checkTitleAsGiven(list.title) || checkListSize(list.tasks.size())) {
        throw std::invalid_argument("writeTaskCode: not a valid list");
    }
    BitWriter bits;
    bits.put(static_cast<std::uint32_t>(list.title.size()), kTitleBytesBits);
    for (const char c : list.title) {
        bits.put(static_cast<unsigned char>(c), 8);
    }
    bits.put(static_cast<std::uint32_t>(list.tasks.size() - 1), kTaskCountBits);
    for (const Task& task : list.tasks) {
        const TaskDraft draft = draftOf(task);
        const DraftReading again = readDraft(draft);
        if (!again.task || !(*again.task == task)) {
            throw std::invalid_argument("writeTaskCode: a task that is no teacher's task");
        }
        writeTask(bits, task);
    }
    std::vector<std::uint8_t> bytes = std::move(bits.bytes());
    const std::size_t byteCount = bytes.size() + 4;
    if (byteCount > kMaxBytes) {
        throw std::invalid_argument("writeTaskCode: too long");
    }
    std::string code{kVersion, kDigits[byteCount / 32], kDigits[byteCount % 32]};
    const std::uint32_t check = crc32(code, bytes);
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(check >> shift));
    }
    std::uint32_t buffer = 0;
    int buffered = 0;
    for (const std::uint8_t byte : bytes) {
        buffer = (buffer << 8) | byte;
        buffered += 8;
        while (buffered >= 5) {
            code += kDigits[(buffer >> (buffered - 5)) & 31u];
            buffered -= 5;
        }
    }
    if (buffered > 0) {
        code += kDigits[(buffer << (5 - buffered)) & 31u];
    }
    return code;
}

CodeReading readTaskCode(std::string_view text)
{
    // A link, or a message with a link in it: the code is what follows "tasks=".
    for (std::size_t at = text.find("tasks="); at != std::string_view::npos; at = text.find("tasks=", at + 1)) {
        if (at > 0 && text[at - 1] != '#' && text[at - 1] != '?' && text[at - 1] != '&') {
            continue;
        }
        const std::size_t start = at + 6;
        std::size_t end = start;
        while (end < text.size() && text[end] != '&' && text[end] != '#' && !isBlank(text[end])) {
            ++end;
        }
        return readBareCode(text.substr(start, end - start));
    }
    // Each line alone; the first whose frame holds, or else the longest line's reason.
    CodeReading longest;
    std::size_t longestLength = 0;
    std::size_t lines = 0;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        CodeReading reading = readBareCode(line);
        if (reading.problem == CodeProblem::Empty) {
            continue;
        }
        ++lines;
        if (frameHolds(reading.problem)) {
            return reading;
        }
        if (line.size() > longestLength) {
            longestLength = line.size();
            longest = std::move(reading);
        }
    }
    return lines == 0 ? CodeReading{} : longest;
}

Phrase codeProblemPhrase(const CodeReading& reading)
{
    switch (reading.problem) {
    case CodeProblem::None:
        break;
    case CodeProblem::Empty:
        //: Open box: nothing was pasted, or the link holds no task code
        return {KORVINEL_TRANSLATE_NOOP("Practice", "Paste or type the task code, or the link that holds it."), {}};
    case CodeProblem::CutShort:
        //: Open box: the task code has fewer letters and digits than it should
        return {KORVINEL_TRANSLATE_NOOP("Practice", "This code is cut short: copy all of it."), {}};
    case CodeProblem::Mistyped:
        //: Open box: the task code has a wrong letter or digit, or is no task code
        return {KORVINEL_TRANSLATE_NOOP("Practice", "This code has a mistake: check each letter and digit."), {}};
    case CodeProblem::Newer:
        //: Open box: the task code was made by a later version of Korvinel
        return {KORVINEL_TRANSLATE_NOOP("Practice", "This code was made by a newer Korvinel: update this one, or ask your teacher for the link."), {}};
    case CodeProblem::Title:
    case CodeProblem::ListSize:
        //: Open box: the code's title or number of tasks cannot be used; %1 says why
        return {KORVINEL_TRANSLATE_NOOP("Practice", "This code cannot be played. %1"), {}, -1, {reading.why->why}};
    case CodeProblem::Task:
        //: Open box: %1 the task of the code that is out of range; %2 says why
        return {KORVINEL_TRANSLATE_NOOP("Practice", "Task %1 of this code cannot be played. %2"), {decimal(reading.task + 1)}, -1,
                {reading.why->why}};
    }
    throw std::invalid_argument("codeProblemPhrase: the code was read");
}
