// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <memory>

#include "offscreen_main.h"
#include "practice_strip.h"
#include "qt_layout.h"
#include "task_strip.h"
#include "window_helpers.h"

// At device pixel ratio 2 the window is the same layout at twice the pixels: every line
// and outline lands on whole device pixels, only the 32 x 32 picture is enlarged.
class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sameLayoutAtTwiceThePixels();
    void barsAndRodsStayCrisp_data();
    void barsAndRodsStayCrisp();
    void beadOutlineIsTwoDevicePixels();
    void iconIsEnlargedPixelForPixel();
    void practiceStripAndMarkAtTwiceThePixels();

private:
    QColor colour(Colour value) const { return toQColor(value, m_window->surface()->palette()); }

    std::unique_ptr<Form1> m_window;
    QImage m_image;
};

void HiDpiTest::initTestCase()
{
    dropOffscreenNotices();
}

void HiDpiTest::init()
{
    m_window = std::make_unique<Form1>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_image = m_window->surface()->grab().toImage();
}

void HiDpiTest::cleanup()
{
    m_window.reset();
}

void HiDpiTest::sameLayoutAtTwiceThePixels()
{
    QCOMPARE(m_window->devicePixelRatio(), 2.0);
    QCOMPARE(m_window->surface()->size(), QSize(632, 434));
    QCOMPARE(m_image.size(), QSize(1264, 868));
    QCOMPARE(commandOf(*m_window, 1)->geometry(), QRect(488, 8, 17, 13));
}

void HiDpiTest::barsAndRodsStayCrisp_data()
{
    // A run of device pixels across a line, from one side to the other: what each must be.
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<QList<int>>("expected");  // 0 background, 1 window text, 2 rod grey, 3 upper bead
    // The top bar at x 490: logical rows 22..26 become device rows 44..53.
    QTest::newRow("top bar") << QPoint(980, 42) << QPoint(0, 1) << QList<int>{0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3};
    // Rod 0 at y 100: logical columns 495..496 become device columns 990..993.
    QTest::newRow("rod") << QPoint(986, 200) << QPoint(1, 0) << QList<int>{0, 0, 0, 0, 2, 2, 2, 2, 0, 0};
    // The left bar at y 200: logical columns 14..18 become 28..37.
    QTest::newRow("left bar") << QPoint(26, 400) << QPoint(1, 0) << QList<int>{0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
}

void HiDpiTest::barsAndRodsStayCrisp()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, step);
    QFETCH(QList<int>, expected);
    const QColor colours[] = {colour(kBackground), colour(kWindowText), colour(kRodColour), colour(kUpperBeadFill)};
    for (int i = 0; i < expected.size(); ++i) {
        const QPoint at = from + step * i;
        QCOMPARE(m_image.pixelColor(at), colours[expected[i]]);
    }
}

void HiDpiTest::beadOutlineIsTwoDevicePixels()
{
    // Rod 0's lower bead 0 rests at logical y 272..288; its top outline is logical row
    // 272, drawn at device resolution as rows 544 and 545 (smoothed, so nearly, not
    // exactly, the outline colour at the ellipse's flat top), with the fill from row 546.
    const auto near = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
    };
    QVERIFY(near(m_image.pixelColor(993, 544), colour(kWindowText)));
    QVERIFY(near(m_image.pixelColor(993, 545), colour(kWindowText)));
    QCOMPARE(m_image.pixelColor(993, 547), colour(kLowerBeadFill));
    QCOMPARE(m_image.pixelColor(1000, 541), colour(kBackground));  // beside the rod, above the bead
}

void HiDpiTest::iconIsEnlargedPixelForPixel()
{
    // Icon pixel (5, 8) is silver and (4, 6) magenta: each becomes a 2 x 2 block.
    for (const QPoint& offset : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        QCOMPARE(m_image.pixelColor(QPoint(10, 16) + offset), QColor(192, 192, 192));
        QCOMPARE(m_image.pixelColor(QPoint(8, 12) + offset), QColor(255, 0, 255));
    }
    QCOMPARE(m_image.pixelColor(63, 63), QColor(0, 0, 255));
    QCOMPARE(m_image.pixelColor(64, 0), colour(kBackground));
}

void HiDpiTest::practiceStripAndMarkAtTwiceThePixels()
{
    // The strip grows the window by its 100 logical pixels, 200 device pixels; the mark
    // under the named rod is a whole block of device pixels.
    const QSize frameOnly = m_window->size();
    m_window->startPractice(2);
    QCOMPARE(m_window->size(), frameOnly + QSize(0, 100));
    QCOMPARE(m_window->surface()->size(), QSize(632, 434));
    const QImage strip = m_window->taskStrip()->grab().toImage();
    QCOMPARE(strip.size(), QSize(1264, 200));
    const QRect mark = m_window->surface()->markRect(m_window->practice()->round.task().rod);
    const QImage surface = m_window->surface()->grab().toImage();
    for (int x = 2 * mark.left(); x <= 2 * mark.right() + 1; ++x) {
        for (int y = 2 * mark.top(); y <= 2 * mark.bottom() + 1; ++y) {
            QCOMPARE(surface.pixelColor(x, y), colour(kRodMarkColour));
        }
    }
    QCOMPARE(surface.pixelColor(2 * mark.left() - 1, 2 * mark.top()), colour(kBackground));
    QCOMPARE(surface.pixelColor(2 * mark.left(), 2 * mark.bottom() + 2), colour(kBackground));
    m_window->stopPractice();
    QCOMPARE(m_window->size(), frameOnly);
}

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hidpi_test.moc"
