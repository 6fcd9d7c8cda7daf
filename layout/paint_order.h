// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

#include "board.h"
#include "layout.h"

// The graphical elements of the surface and the order they are painted in.
enum class ElementKind { Shape1, Shape2, Line, Label1, LabBase, LabHex };

struct Element {
    ElementKind kind;
    int index;  // Shape1 0..29, Shape2 0..74, Line 1..20, Label1 0..14; 0 for LabBase, LabHex
    friend constexpr bool operator==(const Element&, const Element&) = default;
};

inline constexpr std::size_t kElementCount =
    kUpperBeadCount + kLowerBeadCount + kLineCount + kRodCount + 2;

namespace paint_order_detail {

// A run of one kind of element, from `first` to `last` inclusive, stepping towards last.
struct Run {
    ElementKind kind;
    int first;
    int last;
};

using enum ElementKind;

// Front (painted last) to back (painted first).
inline constexpr Run kRuns[] = {
    {LabBase, 0, 0}, {LabHex, 0, 0},
    {Line, 3, 3},
    {Shape1, 15, 16},
    {Line, 1, 2}, {Line, 4, 5},
    {Shape2, 69, 69}, {Shape2, 54, 54}, {Shape2, 57, 57}, {Shape2, 39, 39}, {Shape2, 24, 24},
    {Shape2, 9, 9},
    {Shape1, 24, 24}, {Shape1, 9, 9},
    {Shape2, 49, 45},
    {Line, 15, 15},
    {Shape1, 19, 19}, {Shape1, 17, 17},
    {Label1, 14, 0},
    {Shape1, 18, 18},
    {Shape2, 74, 70}, {Shape2, 68, 58}, {Shape2, 56, 55}, {Shape2, 51, 51}, {Shape2, 52, 52},
    {Shape2, 50, 50}, {Shape2, 53, 53}, {Shape2, 44, 40}, {Shape2, 38, 25}, {Shape2, 23, 10},
    {Shape2, 8, 0},
    {Shape1, 29, 25}, {Shape1, 23, 20}, {Shape1, 14, 10}, {Shape1, 8, 2}, {Shape1, 0, 1},
    {Line, 20, 16}, {Line, 14, 6},
};

constexpr std::array<Element, kElementCount> expand()
{
    std::array<Element, kElementCount> elements{};
    std::size_t next = 0;
    for (const Run& run : kRuns) {
        const int step = run.first <= run.last ? 1 : -1;
        for (int i = run.first;; i += step) {
            elements.at(next++) = {run.kind, i};
            if (i == run.last) {
                break;
            }
        }
    }
    if (next != kElementCount) {
        throw "every element must be listed";  // not a constant expression: fails the build
    }
    return elements;
}

constexpr bool listedOnce(const std::array<Element, kElementCount>& elements)
{
    for (std::size_t a = 0; a < elements.size(); ++a) {
        for (std::size_t b = a + 1; b < elements.size(); ++b) {
            if (elements[a] == elements[b]) {
                return false;
            }
        }
    }
    return true;
}

} // namespace paint_order_detail

// The painted labels, numbered as assistive technology sees them: Label1(0..14) are
// 0..14, LabBase is 15, LabHex 16.
inline constexpr int kPaintedLabelCount = kRodCount + 2;
inline constexpr int kLabBaseLabel = kRodCount;
inline constexpr int kLabHexLabel = kRodCount + 1;

constexpr Element paintedLabel(int label)
{
    if (label < kRodCount) {
        return {ElementKind::Label1, label};
    }
    return {label == kLabBaseLabel ? ElementKind::LabBase : ElementKind::LabHex, 0};
}

// The painted label's number, or -1 for a bead or a line.
constexpr int paintedLabelNumber(Element element)
{
    switch (element.kind) {
    case ElementKind::Label1:
        return element.index;
    case ElementKind::LabBase:
        return kLabBaseLabel;
    case ElementKind::LabHex:
        return kLabHexLabel;
    default:
        return -1;
    }
}

// Every graphical element once, from the front to the back.
inline constexpr std::array<Element, kElementCount> kPaintOrder = paint_order_detail::expand();
static_assert(paint_order_detail::listedOnce(kPaintOrder));
