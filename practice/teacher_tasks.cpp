// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher_tasks.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "answer_reading.h"
#include "board.h"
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
    //: Task editor: a kind of task: the learner writes a decimal number in hexadecimal
    {TaskKind::DecimalToHex, KORVINEL_TRANSLATE_NOOP("Practice", "Decimal to hexadecimal"), 6, false, 16, 4095, 0, 0, false, true},
}};

const std::array<TeacherCaption, 35> kTeacherCaptions{{
    //: Practice menu item: opens the editor where a teacher makes a list of tasks
    {TeacherControl::MakeTasksItem, "MakeTasksItem", KORVINEL_TRANSLATE_NOOP("Practice", "&Make Tasks...")},
    //: Practice menu item: opens a box that takes a teacher's task code or link and starts its tasks
    {TeacherControl::OpenTasksItem, "OpenTasksItem", KORVINEL_TRANSLATE_NOOP("Practice", "&Open Tasks...")},
    //: Task editor: the dialog's title
    {TeacherControl::EditorTitle, "EditorTitle", KORVINEL_TRANSLATE_NOOP("Practice", "Make Tasks")},
    //: Task editor: the label of the box for the list's title, which the learner sees above each task
    {TeacherControl::TitleLabel, "TitleLabel", KORVINEL_TRANSLATE_NOOP("Practice", "T&itle:")},
    //: Task editor: the label of the list of tasks made so far
    {TeacherControl::TaskListLabel, "TaskListLabel", KORVINEL_TRANSLATE_NOOP("Practice", "Tas&ks:")},
    //: Task editor: the label of the choice of the kind of task to add
    {TeacherControl::KindLabel, "KindLabel", KORVINEL_TRANSLATE_NOOP("Practice", "Kin&d:")},
    //: Task editor: the label of the box for the rod the task names, 1..15 counted from the right
    {TeacherControl::RodLabel, "RodLabel", KORVINEL_TRANSLATE_NOOP("Practice", "&Rod:")},
    //: Task editor: the label of the box for the number the task gives
    {TeacherControl::NumberLabel, "NumberLabel", KORVINEL_TRANSLATE_NOOP("Practice", "&Number:")},
    //: Task editor: the label of the box for the rods that the frame sets before the learner answers
    {TeacherControl::RodsLabel, "RodsLabel", KORVINEL_TRANSLATE_NOOP("Practice", "Other rods the &frame sets:")},
    //: Task editor: the hint beside the box for the rods the frame sets: each rod, "=", its number
    {TeacherControl::RodsHint, "RodsHint", KORVINEL_TRANSLATE_NOOP("Practice", "For example 2=7 5=12")},
    //: Task editor: check box: the learner answers in hexadecimal
    {TeacherControl::HexadecimalBox, "HexadecimalBox", KORVINEL_TRANSLATE_NOOP("Practice", "Answer in &hexadecimal")},
    //: Task editor: check box: the numbers under the rods show during the task
    {TeacherControl::LabelsBox, "LabelsBox", KORVINEL_TRANSLATE_NOOP("Practice", "Show the numbers under the rods (&labels)")},
    //: Task editor: button: adds the task described by the fields to the list
    {TeacherControl::AddTask, "AddTask", KORVINEL_TRANSLATE_NOOP("Practice", "&Add Task")},
    //: Task editor: button: removes the chosen task from the list
    {TeacherControl::Remove, "Remove", KORVINEL_TRANSLATE_NOOP("Practice", "Re&move")},
    //: Task editor: button: moves the chosen task one place up the list
    {TeacherControl::MoveUp, "MoveUp", KORVINEL_TRANSLATE_NOOP("Practice", "Move &Up")},
    //: Task editor: button: moves the chosen task one place down the list
    {TeacherControl::MoveDown, "MoveDown", KORVINEL_TRANSLATE_NOOP("Practice", "Move Do&wn")},
    //: Task editor: button: plays the list at once, as a learner would
    {TeacherControl::Try, "Try", KORVINEL_TRANSLATE_NOOP("Practice", "&Try")},
    //: Task editor: button: opens the box that gives the list as a code, a link or a page
    {TeacherControl::Share, "Share", KORVINEL_TRANSLATE_NOOP("Practice", "&Share...")},
    //: Task editor, share box and open box: button: closes the dialog
    {TeacherControl::Close, "Close", KORVINEL_TRANSLATE_NOOP("Practice", "&Close")},
    //: Share box: the dialog's title
    {TeacherControl::ShareTitle, "ShareTitle", KORVINEL_TRANSLATE_NOOP("Practice", "Share Tasks")},
    //: Share box: the label of the task code, a line of letters and digits that holds the list
    {TeacherControl::CodeLabel, "CodeLabel", KORVINEL_TRANSLATE_NOOP("Practice", "Task c&ode:")},
    //: Share box: button: copies the task code
    {TeacherControl::CopyCode, "CopyCode", KORVINEL_TRANSLATE_NOOP("Practice", "Cop&y Code")},
    //: Share box: the label of the link that opens the page with the list
    {TeacherControl::LinkLabel, "LinkLabel", KORVINEL_TRANSLATE_NOOP("Practice", "Lin&k:")},
    //: Share box: button: copies the link
    {TeacherControl::CopyLink, "CopyLink", KORVINEL_TRANSLATE_NOOP("Practice", "Copy &Link")},
    //: Share box: the name of the picture of the QR code that holds the link
    {TeacherControl::QrCode, "QrCode", KORVINEL_TRANSLATE_NOOP("Practice", "QR code of the link")},
    //: Share box: button: saves a copy of the page that opens straight into the list
    {TeacherControl::SavePage, "SavePage", KORVINEL_TRANSLATE_NOOP("Practice", "Save &Page with These Tasks")},
    //: Share box and the round's end: said once a text is copied
    {TeacherControl::Copied, "Copied", KORVINEL_TRANSLATE_NOOP("Practice", "Copied.")},
    //: Open box: the dialog's title
    {TeacherControl::OpenTitle, "OpenTitle", KORVINEL_TRANSLATE_NOOP("Practice", "Open Tasks")},
    //: Open box: the label of the box where the learner pastes the task code or the link
    {TeacherControl::OpenLabel, "OpenLabel", KORVINEL_TRANSLATE_NOOP("Practice", "Task code or &link:")},
    //: Open box: button: starts the tasks of the code
    {TeacherControl::Start, "Start", KORVINEL_TRANSLATE_NOOP("Practice", "&Start")},
    //: Open box: button: closes the box, nothing changes
    {TeacherControl::Cancel, "Cancel", KORVINEL_TRANSLATE_NOOP("Practice", "Cancel")},
    //: Button at the end of a teacher's list: copies the result line to send to the teacher; its access key is none of the window's (not R: Reset has it)
    {TeacherControl::CopyResult, "CopyResult", KORVINEL_TRANSLATE_NOOP("Practice", "C&opy Result")},
    //: Share box: said once the page with the tasks is saved where the teacher chose
    {TeacherControl::PageSaved, "PageSaved", KORVINEL_TRANSLATE_NOOP("Practice", "The page is saved.")},
    //: Share box: Korvinel's page, installed with the program, could not be read, or is not Korvinel's page
    {TeacherControl::PageUnreadable, "PageUnreadable", KORVINEL_TRANSLATE_NOOP("Practice", "Korvinel's page could not be read, so nothing was saved.")},
    //: Share box: the page with the tasks could not be written where the teacher chose
    {TeacherControl::PageNotSaved, "PageNotSaved", KORVINEL_TRANSLATE_NOOP("Practice", "The page could not be saved there. Choose another folder or name.")},
}};

std::string_view teacherCaption(TeacherControl control)
{
    for (const TeacherCaption& entry : kTeacherCaptions) {
        if (entry.control == control) {
            return entry.caption;
        }
    }
    return {};
}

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
//: Task editor: beside the rods the frame sets, when they are not written as rod=number
constexpr std::string_view kRodsForm = KORVINEL_TRANSLATE_NOOP("Practice", "Write each rod as rod=number, for example 2=7 5=12.");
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
//: Open box: a task of the code names a kind of task this Korvinel does not know
constexpr std::string_view kUnknownKind = KORVINEL_TRANSLATE_NOOP("Practice", "Korvinel knows no such kind of task.");

FieldProblem problem(TaskField field, std::string_view why, std::vector<std::string> args = {})
{
    return {field, Phrase{why, std::move(args)}};
}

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

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The rods the frame sets, as typed; rods 0..14, a value 0 dropped. The reason when the
// text is not such a list.
struct RodsReading {
    std::vector<PresetRod> rods;
    std::optional<FieldProblem> problem;
};

RodsReading readRods(std::string_view typed)
{
    RodsReading reading;
    const std::string text = withAsciiSeparators(typed);
    std::vector<std::string> pairs;
    std::string pair;
    for (const char c : text) {
        if (c == ',' || c == ';' || isSpace(c)) {
            if (!pair.empty()) {
                pairs.push_back(std::move(pair));
                pair.clear();
            }
        } else {
            pair += c;
        }
    }
    if (!pair.empty()) {
        pairs.push_back(std::move(pair));
    }
    // "2 = 7" comes apart at the blanks: join a lone "=" or a pair cut at it.
    std::vector<std::string> joined;
    for (std::string& part : pairs) {
        const bool glue = !joined.empty() &&
                          (part.front() == '=' || part.front() == ':' || joined.back().back() == '=' || joined.back().back() == ':');
        if (glue) {
            joined.back() += part;
        } else {
            joined.push_back(std::move(part));
        }
    }
    std::vector<int> seen;
    for (const std::string& entry : joined) {
        const std::size_t sign = entry.find_first_of("=:");
        if (sign == std::string::npos || entry.find_first_of("=:", sign + 1) != std::string::npos) {
            reading.problem = problem(TaskField::Rods, kRodsForm);
            return reading;
        }
        const int rod = typedNumber(std::string_view(entry).substr(0, sign));
        const int value = typedNumber(std::string_view(entry).substr(sign + 1));
        if (rod < 0 || value < 0) {
            reading.problem = problem(TaskField::Rods, kRodsForm);
            return reading;
        }
        if (rod < 1 || rod > kRodCount) {
            reading.problem = problem(TaskField::Rods, kRodNumbers);
            return reading;
        }
        if (value > 15) {
            reading.problem = problem(TaskField::Rods, kRodShows);
            return reading;
        }
        if (std::find(seen.begin(), seen.end(), rod) != seen.end()) {
            reading.problem = problem(TaskField::Rods, kRodTwice, {decimal(rod)});
            return reading;
        }
        seen.push_back(rod);
        if (value > 0) {
            reading.rods.push_back({rod - 1, value});
        }
    }
    return reading;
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

// The number the editor and the code give for a task.
int numberOf(const Task& task)
{
    const KindFields& fields = kindFields(task.kind);
    return fields.numberHigh == 0 ? 0 : task.value;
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
        reading.problem = problem(TaskField::Kind, kUnknownKind);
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
        if (isSpace(c) || c == '-') {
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
    const TitleReading checked = checkTitle(title);
    if (checked.problem || checked.title != title) {
        reading.problem = CodeProblem::Title;
        reading.why = checked.problem ? checked.problem : problem(TaskField::Title, kTitleText);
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

TaskReading makeTeacherTask(TaskKind kind, int rod, int number, std::vector<PresetRod> otherRods, AnswerBase base,
                            bool labelsShown)
{
    TaskReading reading;
    const KindFields& fields = kindFields(kind);
    if (fields.rod && (rod < 0 || rod >= kRodCount)) {
        reading.problem = problem(TaskField::Rod, kRodNumbers);
        return reading;
    }
    if (fields.numberHigh > 0 && (number < fields.numberLow || number > fields.numberHigh)) {
        reading.problem = numberProblem(fields);
        return reading;
    }
    std::vector<int> seen;
    if (fields.rod) {
        seen.push_back(rod);
    }
    for (const PresetRod& preset : otherRods) {
        if (fields.rodsHigh == 0) {
            break;
        }
        if (preset.rod < 0 || preset.rod >= kRodCount) {
            reading.problem = problem(TaskField::Rods, kRodNumbers);
            return reading;
        }
        if (preset.value < 1 || preset.value > 15) {
            reading.problem = problem(TaskField::Rods, kRodShows);
            return reading;
        }
        if (std::find(seen.begin(), seen.end(), preset.rod) != seen.end()) {
            reading.problem = problem(TaskField::Rods, kRodTwice, {decimal(preset.rod + 1)});
            return reading;
        }
        seen.push_back(preset.rod);
    }
    const int rods = fields.rodsHigh == 0 ? 0 : static_cast<int>(otherRods.size());
    if (rods < fields.rodsLow) {
        reading.problem = problem(TaskField::Rods, kTwoRods);
        return reading;
    }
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
    reading.task = std::move(task);
    return reading;
}

DraftReading readDraft(const TaskDraft& draft)
{
    DraftReading reading;
    const KindFields& fields = kindFields(draft.kind);
    int rod = -1;
    int number = 0;
    RodsReading rods;
    if (fields.rod) {
        const int typed = typedNumber(draft.rod);
        if (typed < 1 || typed > kRodCount) {
            reading.problems.push_back(problem(TaskField::Rod, kRodNumbers));
        }
        rod = typed - 1;
    }
    if (fields.numberHigh > 0) {
        number = typedNumber(draft.number);
        if (number < fields.numberLow || number > fields.numberHigh) {
            reading.problems.push_back(numberProblem(fields));
        }
    }
    if (fields.rodsHigh > 0) {
        rods = readRods(draft.rods);
        if (rods.problem) {
            reading.problems.push_back(*rods.problem);
        }
    }
    if (!reading.problems.empty()) {
        return reading;
    }
    TaskReading task = makeTeacherTask(draft.kind, rod, number, rods.rods, draft.base, draft.labelsShown);
    if (task.problem) {
        reading.problems.push_back(*task.problem);
    } else {
        reading.task = std::move(task.task);
    }
    return reading;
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
        draft.rods += (draft.rods.empty() ? "" : " ") + decimal(preset.rod + 1) + "=" + decimal(preset.value);
    }
    return draft;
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

std::string writeTaskCode(const TaskList& list)
{
    const TitleReading title = checkTitle(list.title);
    if (title.problem || title.title != list.title || checkListSize(list.tasks.size())) {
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
        while (end < text.size() && text[end] != '&' && text[end] != '#' && !isSpace(text[end])) {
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

std::string taskLink(std::string_view pageAddress, const std::string& code)
{
    return std::string(pageAddress.substr(0, pageAddress.find('#'))) + "#tasks=" + code;
}

std::optional<std::string> pageWithTasks(std::string_view page, std::string_view code)
{
    if (std::any_of(code.begin(), code.end(), [](char c) { return kDigits.find(c) == std::string_view::npos; })) {
        return std::nullopt;
    }
    constexpr std::string_view kMark = "<meta name=\"korvinel-tasks\" content=\"";
    const std::size_t at = page.find(kMark);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t start = at + kMark.size();
    const std::size_t end = page.find('"', start);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(page.size() + code.size());
    out += page.substr(0, start);
    out += code;
    out += page.substr(end);
    return out;
}

std::string isolated(std::string_view text)
{
    return "\u2068" + std::string(text) + "\u2069";
}

Phrase listTitlePhrase(std::string_view title)
{
    //: The result line of a teacher's list: %1 the list's title, before the tally
    return {KORVINEL_TRANSLATE_NOOP("Practice", "%1:"), {isolated(title)}};
}

std::vector<Phrase> resultPhrases(const PracticeRound& round)
{
    std::vector<Phrase> phrases;
    if (!round.title().empty()) {
        phrases.push_back(listTitlePhrase(round.title()));
    }
    phrases.push_back(tallyPhrase(round));
    for (int index = 0; index < round.taskCount(); ++index) {
        const std::string task = decimal(index + 1);
        if (round.answerShown(index)) {
            //: The result line: %1 a task whose answer Show me gave
            phrases.push_back({KORVINEL_TRANSLATE_NOOP("Practice", "Task %1: shown."), {task}});
        } else if (round.outcome(index) == TaskOutcome::Helped) {
            //: The result line: %1 a task answered after viewing the hidden numbers under the rods
            phrases.push_back({KORVINEL_TRANSLATE_NOOP("Practice", "Task %1: numbers viewed."), {task}});
        } else if (round.tries(index) > 1) {
            //: The result line: %1 a task, %n the tries it took to get right
            phrases.push_back({KORVINEL_TRANSLATE_N_NOOP("Practice", "Task %1: %n tries."), {task}, round.tries(index)});
        }
    }
    return phrases;
}
