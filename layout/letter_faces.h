// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The faces that draw a language's own letters, which the layout's Latin faces do not
// have, tried after the layout's face so that Latin letters keep it. Latin letters keep the
// layout's faces, and so do Cyrillic and Vietnamese letters, which Liberation has: those
// languages have no row.
//
// `desktop` are the faces the desktop program uses: each comes from a Debian font package
// that build.sh and the package's dependencies name. The page names them too, then
// `elsewhere`: faces that common systems (Windows, macOS, ChromeOS, Android, iPadOS) carry,
// since a page cannot bring fonts of its own.
//
// Arabic, Persian, Urdu, Devanagari, Bengali and Thai stand upright: the faces that draw
// them have no italic (DejaVu Sans Oblique has no Arabic letters), and a slanted imitation
// of their letters is not what their schools write, so the layout's italic captions stand
// upright in these languages.
// Devanagari, Thai and Urdu's own letters (ہ ے) come from FreeSerif, whose lines are no
// taller than Liberation's: the usual faces of these scripts (Lohit, Loma, Noto) need more
// height per line than a two-line side button or the mode caption above the box has.
// Bengali has no such face that Qt shapes (FreeSerif's Bengali has no OpenType tables Qt
// accepts, Mitra's conjuncts break): Lohit Bengali draws it, its side captions in one line.
// Its line at 13 px is 18 px, one more than the mode caption's rectangle above the box: its
// captions of 13 px and more are drawn at 12 px, whose line is 17 px, so that no letter
// (the vowel sign ি rises above the head line) reaches past the rectangle.
enum class Slant { Upright, Slanted };

using FaceList = std::array<std::string_view, 7>;  // most wanted first; the unused ones empty, at the end

struct LetterFaces {
    std::string_view language;     // as the translation's file names it: "ar", "zh_TW"
    FaceList desktop;
    FaceList elsewhere;
    Slant slant;                   // Upright: the layout's italic captions stand upright
    int largestPixels = 0;         // the largest pixel size of a caption's words; 0: any
};

inline constexpr std::array<LetterFaces, 10> kLetterFaces{{
    // fonts-dejavu-core: Arabic that stays legible at 8 points
    {"ar", {"DejaVu Sans"}, {"Noto Sans Arabic", "Segoe UI", "Tahoma", "Geeza Pro"}, Slant::Upright},
    // the same: every Persian letter
    {"fa", {"DejaVu Sans"}, {"Noto Sans Arabic", "Segoe UI", "Tahoma", "Geeza Pro"}, Slant::Upright},
    // fonts-freefont-ttf: every Urdu letter, in Naskh
    {"ur", {"FreeSerif"}, {"Noto Naskh Arabic", "Segoe UI", "Tahoma", "Geeza Pro"}, Slant::Upright},
    // fonts-freefont-ttf: Devanagari with its conjuncts
    {"hi", {"FreeSerif"}, {"Noto Sans Devanagari", "Nirmala UI", "Mangal", "Kohinoor Devanagari"}, Slant::Upright},
    // DejaVu Sans: the Latin letters of menus and tooltips, which Lohit lacks;
    // fonts-lohit-beng-bengali: Bengali with its conjuncts
    {"bn", {"DejaVu Sans", "Lohit Bengali"}, {"Noto Sans Bengali", "Nirmala UI", "Vrinda", "Bangla Sangam MN"},
     Slant::Upright, 12},
    // fonts-freefont-ttf: Thai with its marks
    {"th", {"FreeSerif"}, {"Noto Sans Thai", "Leelawadee UI", "Tahoma", "Thonburi"}, Slant::Upright},
    // fonts-ipaexfont-gothic: the Japanese forms of the kanji
    {"ja", {"IPAexGothic"}, {"Noto Sans CJK JP", "Noto Sans JP", "Hiragino Sans", "Yu Gothic", "Meiryo"},
     Slant::Slanted},
    // fonts-wqy-microhei: every Hangul syllable too
    {"ko", {"WenQuanYi Micro Hei"}, {"Noto Sans CJK KR", "Noto Sans KR", "Malgun Gothic", "Apple SD Gothic Neo"},
     Slant::Slanted},
    // fonts-wqy-microhei: simplified and traditional letters
    {"zh_CN", {"WenQuanYi Micro Hei"}, {"Noto Sans CJK SC", "Microsoft YaHei", "PingFang SC"}, Slant::Slanted},
    {"zh_TW", {"WenQuanYi Micro Hei"}, {"Noto Sans CJK TC", "Microsoft JhengHei", "PingFang TC"}, Slant::Slanted},
}};

// The row of `language`, or nullptr for a language that the layout's faces write.
constexpr const LetterFaces* letterFacesOf(std::string_view language)
{
    for (const LetterFaces& row : kLetterFaces) {
        if (row.language == language) {
            return &row;
        }
    }
    return nullptr;
}

// The faces the page names, after the layout's: the desktop's, then the others.
constexpr FaceList pageFaces(const LetterFaces& row)
{
    FaceList faces{};
    std::size_t count = 0;
    for (const FaceList* list : {&row.desktop, &row.elsewhere}) {
        for (const std::string_view face : *list) {
            if (!face.empty()) {
                faces.at(count++) = face;  // more than FaceList holds: not a constant expression
            }
        }
    }
    return faces;
}

namespace letter_faces_detail {

// The faces stand at the list's front, and none twice.
constexpr bool packedOnce(const FaceList& faces)
{
    for (std::size_t a = 0; a < faces.size(); ++a) {
        for (std::size_t b = a + 1; b < faces.size(); ++b) {
            if ((faces[a].empty() && !faces[b].empty()) || (!faces[a].empty() && faces[a] == faces[b])) {
                return false;
            }
        }
    }
    return true;
}

// Each language has one row, whose desktop names a face at least, and no face stands twice
// in what the page names.
constexpr bool sound()
{
    for (std::size_t a = 0; a < kLetterFaces.size(); ++a) {
        const LetterFaces row = kLetterFaces[a];  // a copy: GCC 12 reads the table's unnamed faces in none
        if (row.desktop[0].empty() || !packedOnce(row.desktop) || !packedOnce(row.elsewhere) ||
            !packedOnce(pageFaces(row))) {
            return false;
        }
        for (std::size_t b = a + 1; b < kLetterFaces.size(); ++b) {
            if (row.language == kLetterFaces[b].language) {
                return false;
            }
        }
    }
    return true;
}

} // namespace letter_faces_detail

static_assert(letter_faces_detail::sound());
