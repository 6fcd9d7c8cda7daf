// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace task_code_frame {

// An encoder of the task code's frame of its own, to make codes Korvinel would never write
// (a newer version, a task out of range, a title too long) and to frame any bytes for the
// fuzzer. Written from the code's description, not from the reader: version digit, two
// digits of length in bytes, the bytes in base 32 (0-9, A-Z without I L O U), the last four
// bytes a CRC-32 of the first three characters and the bytes before it.

inline constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

struct Bits {
    std::vector<std::uint8_t> bytes;
    int used = 0;
    Bits& put(std::uint32_t value, int count)
    {
        for (int bit = count - 1; bit >= 0; --bit, ++used) {
            if (used % 8 == 0) {
                bytes.push_back(0);
            }
            if ((value >> bit) & 1u) {
                bytes.back() = static_cast<std::uint8_t>(bytes.back() | (0x80 >> (used % 8)));
            }
        }
        return *this;
    }
    Bits& title(std::string_view text)
    {
        put(static_cast<std::uint32_t>(text.size()), 8);
        for (const char c : text) {
            put(static_cast<unsigned char>(c), 8);
        }
        return *this;
    }
};

inline std::uint32_t crc32(const std::string& header, const std::vector<std::uint8_t>& bytes)
{
    std::vector<std::uint8_t> all(header.begin(), header.end());
    all.insert(all.end(), bytes.begin(), bytes.end());
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t byte : all) {
        crc ^= byte;
        for (int k = 0; k < 8; ++k) {
            crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
    }
    return ~crc;
}

inline std::string frame(char version, std::vector<std::uint8_t> bytes)
{
    const std::size_t length = bytes.size() + 4;
    std::string code{version, kDigits[length / 32], kDigits[length % 32]};
    const std::uint32_t check = crc32(code, bytes);
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(check >> shift));
    }
    std::uint64_t buffer = 0;
    int held = 0;
    for (const std::uint8_t byte : bytes) {
        buffer = (buffer << 8) | byte;
        held += 8;
        while (held >= 5) {
            code += kDigits[(buffer >> (held - 5)) & 31u];
            held -= 5;
        }
    }
    if (held > 0) {
        code += kDigits[(buffer << (5 - held)) & 31u];
    }
    return code;
}

} // namespace task_code_frame
