// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Repainted area per bead click, against the least that must be repainted: the bead's
// old and new rectangles and the rod label whose caption changed. Clicks a long random
// sequence of bead buttons in a real window (offscreen) and counts the surface's pixels
// in every paint event.
#include <cstdio>
#include <random>

#include <QApplication>
#include <QPushButton>

#include "board_surface.h"
#include "form1.h"
#include "paint_recorder.h"

namespace {

// The bead that the next click of `command` moves, from the deck's cycle table.
Element beadMovedBy(const BoardState& state, int command)
{
    const bool upper = command <= kRodCount;
    const int rod = upper ? command - 1 : command - 1 - kRodCount;
    const RodState& r = state.rods[static_cast<std::size_t>(rod)];
    const CycleStep& step = upper ? kUpperCycle[static_cast<std::size_t>(r.UpperClicks)]
                                  : kLowerCycle[static_cast<std::size_t>(r.LowerClicks)];
    return {upper ? ElementKind::Shape1 : ElementKind::Shape2, rod + step.indexOffset};
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? std::atoi(argv[1]) : 20000;

    Form1 window;
    window.show();
    QCoreApplication::processEvents();
    BoardSurface* surface = window.surface();
    PaintRecorder recorder(surface);

    std::mt19937 random(12);
    long long paintedTotal = 0;
    long long idealTotal = 0;
    double worstRatio = 0;
    long long worstPainted = 0;
    long long fullWindow = 0;
    const long long surfaceArea = static_cast<long long>(surface->width()) * surface->height();
    for (int i = 0; i < clicks; ++i) {
        const int command = 1 + static_cast<int>(random() % 30);
        const Element bead = beadMovedBy(window.boardState(), command);
        const int rod = bead.index % kRodCount;
        const QString captionBefore = surface->labelCaption(rod);
        QRegion ideal(surface->elementRect(bead));

        recorder.painted = QRegion();
        window.findChild<QPushButton*>(QStringLiteral("Command%1").arg(command))->click();
        QCoreApplication::processEvents();

        ideal += surface->elementRect(bead);
        if (surface->labelCaption(rod) != captionBefore) {
            ideal += surface->elementRect({ElementKind::Label1, rod});
        }
        const long long painted = pixelArea(recorder.painted);
        const long long needed = pixelArea(ideal);
        paintedTotal += painted;
        idealTotal += needed;
        worstRatio = std::max(worstRatio, static_cast<double>(painted) / static_cast<double>(needed));
        worstPainted = std::max(worstPainted, painted);
        fullWindow += painted >= surfaceArea ? 1 : 0;
    }
    std::printf("repaint: %d clicks, %.1f px painted per click, ideal %.1f px, ratio %.3f, "
                "worst click %lld px (ratio %.3f), full-window repaints %lld\n",
                clicks, static_cast<double>(paintedTotal) / clicks, static_cast<double>(idealTotal) / clicks,
                static_cast<double>(paintedTotal) / static_cast<double>(idealTotal), worstPainted, worstRatio,
                fullWindow);
    return 0;
}
