// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "board_state.h"
#include "translatable.h"

// The window's layout, every place and size in twips (15 to a logical pixel) from the
// top-left of the client area, y downwards. Line widths are in pixels. Nothing here
// changes at run time; bead tops start at restingTop() and move through the board.

inline constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips)
{
    return twips / kTwipsPerPixel;
}

struct TwipRect {
    int left, top, width, height;
};

inline constexpr int kClientWidth = 9480;   // 632 px
inline constexpr int kClientHeight = 6510;  // 434 px

// Colours as &H00BBGGRR&; &H800000nn& is the platform's system colour nn.
using Colour = std::uint32_t;
inline constexpr Colour kBackground = 0x00404080;    // window, LabBase, LabHex
inline constexpr Colour kUpperBeadFill = 0x00C000C0;
inline constexpr Colour kLowerBeadFill = 0x00FFFF00;
inline constexpr Colour kRodColour = 0x00C0C0C0;
inline constexpr Colour kWindowBackground = 0x80000005;  // rod labels, the box
inline constexpr Colour kWindowText = 0x80000008;        // label text, bead outlines, bars, beam
inline constexpr Colour kButtonFace = 0x8000000F;
inline constexpr Colour kButtonText = 0x80000012;        // buttons, LabBase and LabHex text

// One column per rod; rod 0 is the rightmost.
constexpr int rodButtonLeft(int rod) { return 7320 - 480 * rod; }  // bead buttons and rod label
constexpr int beadLeft(int rod) { return 7200 - 480 * rod; }
constexpr int rodX(int rod) { return 7440 - 480 * rod; }

inline constexpr int kBeadWidth = 495;
inline constexpr int kBeadHeight = 255;
inline constexpr int kUpperButtonTop = 120;
inline constexpr int kLowerButtonTop = 5400;
inline constexpr int kBeadButtonWidth = 255;
inline constexpr int kBeadButtonHeight = 195;
inline constexpr TwipRect rodLabelRect(int rod) { return {rodButtonLeft(rod), 5760, 375, 255}; }

// Line1..Line20: Line1..Line5 the frame bars and the beam, Line(r + 6) the rod of rod r.
struct LineGeometry {
    int x1, y1, x2, y2;
    int widthPixels;
    Colour colour;
};
inline constexpr int kLineCount = 20;
inline constexpr std::array<LineGeometry, 5> kFrameLines{{
    {240, 360, 240, 5280, 5, kWindowText},    // Line1 left bar
    {240, 5280, 7920, 5280, 5, kWindowText},  // Line2 bottom bar
    {240, 360, 7920, 360, 5, kWindowText},    // Line3 top bar
    {7920, 360, 7920, 5280, 5, kWindowText},  // Line4 right bar
    {240, 2040, 7920, 2040, 5, kWindowText},  // Line5 beam
}};
constexpr LineGeometry lineGeometry(int line)  // line: 1..20
{
    if (line <= static_cast<int>(kFrameLines.size())) {
        return kFrameLines[static_cast<std::size_t>(line - 1)];
    }
    const int x = rodX(line - 6);
    return {x, 360, x, 5280, 2, kRodColour};
}

inline constexpr int kBeamY = kFrameLines[4].y1;

// Where a finger may press a bead button on a touch screen: its deck's whole column, the
// rod's spacing wide, from the window's top to the beam for the upper deck and from the
// beam to the foot of the lower bead buttons for the lower deck. The columns of two rods
// touch but never overlap, and they reach no other control. A mouse presses only the
// button itself.
constexpr TwipRect deckTouchRect(int rod, bool upper)
{
    const int left = rodX(rod) - 240;
    return upper ? TwipRect{left, 0, 480, kBeamY}
                 : TwipRect{left, kBeamY, 480, kLowerButtonTop + kBeadButtonHeight - kBeamY};
}

// The rectangle a line fills, in logical pixels: its width centred on the line.
struct PixelRect {
    int left, top, width, height;
};
constexpr PixelRect linePixels(const LineGeometry& line)
{
    const int w = line.widthPixels;
    return {px(line.x1) - w / 2, px(line.y1) - w / 2, px(line.x2) - px(line.x1) + w, px(line.y2) - px(line.y1) + w};
}

// The push buttons of the right-hand column, in no particular order. Captions, the mode
// captions and the farewell are English here and translated where they are shown
// (translatedText()); "Korvinel" and the window caption are names and stay as they are.
enum class SideButton { ComHide, ComView, ComHex, ComBase, ComReset, ComExit };
struct SideButtonLayout {
    SideButton id;
    std::string_view name;
    TwipRect rect;
    std::string_view caption;
    bool shownAtFirst;
};
inline constexpr std::array<SideButtonLayout, 6> kSideButtons{{
    {SideButton::ComHide, "ComHide", {8040, 1080, 1095, 495}, KORVINEL_TRANSLATE_NOOP("Form1", "&Hide Answers"), true},
    {SideButton::ComView, "ComView", {8040, 1680, 1095, 495}, KORVINEL_TRANSLATE_NOOP("Form1", "&View Answers"), true},
    {SideButton::ComHex, "ComHex", {8040, 2520, 1095, 495}, KORVINEL_TRANSLATE_NOOP("Form1", "Hexa&Decimal"), true},
    {SideButton::ComBase, "ComBase", {8040, 2520, 1095, 495}, KORVINEL_TRANSLATE_NOOP("Form1", "&Base 10"), false},
    {SideButton::ComReset, "ComReset", {8160, 3600, 855, 375}, KORVINEL_TRANSLATE_NOOP("Form1", "&Reset"), true},
    {SideButton::ComExit, "ComExit", {8160, 4080, 855, 375}, KORVINEL_TRANSLATE_NOOP("Form1", "&Exit"), true},
}};

// The mode captions, painted on the surface.
inline constexpr TwipRect kLabBaseRect{8400, 4680, 735, 375};
inline constexpr TwipRect kLabHexRect{8160, 4680, 1215, 255};
inline constexpr std::string_view kLabBaseCaption = KORVINEL_TRANSLATE_NOOP("Form1", "Base 10");
inline constexpr std::string_view kLabHexCaption = KORVINEL_TRANSLATE_NOOP("Form1", "Hexadecimal");

inline constexpr TwipRect kTextBinRect{8040, 5040, 1335, 375};
inline constexpr int kTextBinMaxLength = 8;

// The keyboard order; "Command" stands for Command1..Command30 in turn.
inline constexpr std::array<std::string_view, 8> kTabOrder{
    "ComView", "ComHide", "ComReset", "ComExit", "Command", "ComHex", "ComBase", "TextBin"};
// The control that has the keyboard as the window opens, and takes it wherever the keyboard
// is left with no control (its control gone).
inline constexpr std::string_view kFirstFocus = kTabOrder.front();

inline constexpr std::string_view kWindowCaption = "Korvinel Version 1.03 - By Dremmit";
inline constexpr std::string_view kApplicationTitle = "Korvinel";
inline constexpr std::string_view kFarewell = KORVINEL_TRANSLATE_NOOP("Shell", "Good Bye!");

// Fonts by pixel size at 96 dpi. The faces stand in for "MS Sans Serif" and "Times New
// Roman" with the same widths, so every caption stays inside its rectangle.
struct FontStyle {
    std::string_view family;
    int pixelSize;
    bool bold;
    bool italic;
};
inline constexpr FontStyle kDialogFont{"Liberation Sans", 11, false, false};      // 8 pt
inline constexpr FontStyle kRodLabelFont{"Liberation Sans", 13, true, false};     // 9.75 pt bold
inline constexpr FontStyle kModeCaptionFont{"Liberation Serif", 13, true, true};  // 9.75 pt bold italic
inline constexpr FontStyle kTextBinFont{"Liberation Sans", 16, true, false};      // 12 pt bold
