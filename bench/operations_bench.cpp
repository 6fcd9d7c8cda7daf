// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Google Benchmark: a bead click through the logic alone, a bead click through the real
// window with the repaint it causes, and a Reset, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include "board.h"
#include "form1.h"
#include "shell.h"

namespace {

// Times three paths: a bead click on the board logic with a view that draws nothing, a button
// click in a real window with its repaint, and a Reset that replaces the window. The stub view
// hands its arguments to DoNotOptimize so that the compiler keeps the work that produced them. The
// application object must exist before the benchmarks run, as two of them create widgets.
class NullView : public BoardView {
public:
    void setBeadTop(BeadArray, int, float top) override { benchmark::DoNotOptimize(top); }
    void setLabelCaption(int, const std::string& caption) override { benchmark::DoNotOptimize(caption.data()); }
    std::string textBinText() const override { return {}; }
    void setTextBinText(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void setModeControlVisible(ModeControl, bool) override {}
    void setLabelVisible(int, bool) override {}
    void beep() override {}
};

void BeadClickLogic(benchmark::State& run)
{
    BoardState state;
    NullView view;
    int command = 0;
    for (auto _ : run) {
        CommandClick(state, view, command % 30 + 1);
        // 7 and 30 share no factor, so 30 iterations press each button once: 1, 8, 15, 22, 29, 6
        // and so on.
        command += 7;
    }
}
BENCHMARK(BeadClickLogic);

void BeadClickWindow(benchmark::State& run)
{
    Form1 window;
    window.show();
    QCoreApplication::processEvents();
    QList<QPushButton*> buttons;
    // Looked up before the timed loop, so the search is not measured.
    for (int command = 1; command <= 30; ++command) {
        buttons << window.findChild<QPushButton*>(QStringLiteral("Command%1").arg(command));
    }
    int next = 0;
    for (auto _ : run) {
        buttons[next % 30]->click();
        QCoreApplication::processEvents();  // the repaint
        next += 7;
    }
}
BENCHMARK(BeadClickWindow)->Unit(benchmark::kMicrosecond);

void Reset(benchmark::State& run)
{
    Shell shell;
    shell.start();
    QCoreApplication::processEvents();
    for (auto _ : run) {
        shell.window()->findChild<QPushButton*>(QStringLiteral("ComReset"))->click();
        QCoreApplication::processEvents();  // the fresh window's first paint
        // With no event loop running, processEvents() leaves deferred deletions queued; sending
        // them here keeps old windows from piling up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(Reset)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees a count of 1 and so leaves the benchmark flags in argv for Initialize().
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
