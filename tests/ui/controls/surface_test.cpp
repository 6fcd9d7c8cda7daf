// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <memory>

#include "offscreen_main.h"
#include "paint_recorder.h"
#include "qt_layout.h"
#include "window_helpers.h"

// Drives a real Form1 with clicks and judges it in two ways. The first tests grab the surface as
// an image and compare single pixels inside known element rectangles, which shows what is painted
// on top of what and in which colours. The later ones attach a PaintRecorder to the surface and
// compare the region painted after an action with the rectangles that had to change. Pending
// events must be flushed before a recorder is attached and again before it is read, or paints of
// earlier steps are counted and later ones missed.
class SurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { dropOffscreenNotices(); }
    // Qt Test calls this before every test function and every data row, so each starts with the
    // beads at rest in a window of its own.
    void init();
    void cleanup();

    void barsLieOverRestingBeads();
    void beamLiesOverBeadsAgainstIt();
    void beadsCoverTheirRods();
    void rodsStopAtTheFrame();
    void iconAtTheTopLeftUnderTheBars();
    void modeCaptionsOverlapInPlace();
    void systemColoursFollowTheUsersPalette();

    void beadClickRepaintsOnlyWhatChanged_data();
    void beadClickRepaintsOnlyWhatChanged();
    void buttonRepaintsLeaveTheSurfaceAlone();
    void unchangedCaptionsRepaintNothing();

private:
    // Every call renders the surface anew, so the result shows the state at that moment. The point
    // is in image pixels, which match widget coordinates at a device pixel ratio of 1.
    QColor pixel(QPoint point) const { return m_window->surface()->grab().toImage().pixelColor(point); }
    QColor colour(Colour value) const { return toQColor(value, m_window->surface()->palette()); }
    // Beads are numbered row by row, 15 to a row: index % 15 is the rod and index / 15 the bead's
    // row, so upper bead 15 is rod 0's second.
    QRect bead(ElementKind kind, int index) const { return m_window->surface()->elementRect({kind, index}); }

    std::unique_ptr<Form1> m_window;
};

void SurfaceTest::init()
{
    m_window = std::make_unique<Form1>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void SurfaceTest::cleanup()
{
    m_window.reset();
}

void SurfaceTest::barsLieOverRestingBeads()
{
    // Rod 0's outer upper bead spans y 24..40 under the top bar (rows 22..26); its lowest
    // lower bead spans y 336..352 over the bottom bar (rows 350..354).
    QCOMPARE(bead(ElementKind::Shape1, 15), QRect(480, 24, 33, 17));
    QCOMPARE(bead(ElementKind::Shape2, 60), QRect(480, 336, 33, 17));
    QCOMPARE(pixel({490, 24}), colour(kWindowText));
    QCOMPARE(pixel({490, 28}), colour(kUpperBeadFill));
    QCOMPARE(pixel({490, 351}), colour(kWindowText));
    QCOMPARE(pixel({490, 346}), colour(kLowerBeadFill));

    // Away and back: covered again.
    for (int i = 0; i < 3; ++i) {
        // An upper button goes through three states with its two beads, so the third click brings
        // both back to rest.
        click(*m_window, commandOf(*m_window, 1));
    }
    // Five clicks raise the lower beads one by one and five more lower them again.
    for (int i = 0; i < 10; ++i) {
        click(*m_window, commandOf(*m_window, 16));
    }
    QCOMPARE(bead(ElementKind::Shape1, 15), QRect(480, 24, 33, 17));
    QCOMPARE(pixel({490, 24}), colour(kWindowText));
    QCOMPARE(pixel({490, 351}), colour(kWindowText));
}

void SurfaceTest::beamLiesOverBeadsAgainstIt()
{
    click(*m_window, commandOf(*m_window, 1));   // inner upper bead: y 120..136 against the beam
    click(*m_window, commandOf(*m_window, 16));  // lower bead 0: y 136..152 against the beam
    QCOMPARE(bead(ElementKind::Shape1, 0), QRect(480, 120, 33, 17));
    QCOMPARE(bead(ElementKind::Shape2, 0), QRect(480, 136, 33, 17));
    // Row 135 lies in the upper bead alone and row 138 in the lower one alone, so the beam's
    // colour in both shows that it covers both. Rows 128 and 144 are clear of the beam.
    QCOMPARE(pixel({490, 135}), colour(kWindowText));
    QCOMPARE(pixel({490, 138}), colour(kWindowText));
    QCOMPARE(pixel({490, 128}), colour(kUpperBeadFill));
    QCOMPARE(pixel({490, 144}), colour(kLowerBeadFill));
}

void SurfaceTest::beadsCoverTheirRods()
{
    // Rod 0 runs down x 495..496; its inner upper bead rests at y 40..56.
    QCOMPARE(pixel({496, 48}), colour(kUpperBeadFill));
    // Row 100 is bare rod: below the resting bead, which ends at 56, and above its place at the
    // beam, which starts at 120.
    QCOMPARE(pixel({496, 100}), colour(kRodColour));

    click(*m_window, commandOf(*m_window, 1));
    QCOMPARE(pixel({496, 48}), colour(kRodColour));  // visible again where the bead left
    QCOMPARE(pixel({496, 128}), colour(kUpperBeadFill));
}

void SurfaceTest::rodsStopAtTheFrame()
{
    // Rods stand 32 px apart from right to left: 495 - 14 * 32 = 47 for rod 14. Row 21 is just
    // above the top bar and 355 just below the bottom one, so a rod one pixel too long shows.
    for (const int x : {495, 496, 47, 48}) {  // rods 0 and 14
        QCOMPARE(pixel({x, 21}), colour(kBackground));
        QCOMPARE(pixel({x, 24}), colour(kWindowText));
        QCOMPARE(pixel({x, 136}), colour(kWindowText));  // the beam crosses over
        QCOMPARE(pixel({x, 352}), colour(kWindowText));
        QCOMPARE(pixel({x, 355}), colour(kBackground));
    }
}

void SurfaceTest::iconAtTheTopLeftUnderTheBars()
{
    QCOMPARE(pixel({0, 0}), QColor(0, 0, 255));
    QCOMPARE(pixel({1, 4}), QColor(0, 0, 0));
    QCOMPARE(pixel({3, 6}), QColor(0, 128, 128));
    QCOMPARE(pixel({4, 6}), QColor(255, 0, 255));
    QCOMPARE(pixel({5, 8}), QColor(192, 192, 192));
    QCOMPARE(pixel({10, 17}), QColor(0, 255, 255));
    QCOMPARE(pixel({31, 31}), QColor(0, 0, 255));
    QCOMPARE(pixel({32, 0}), colour(kBackground));
    // The left and top bars run across the picture.
    QCOMPARE(pixel({16, 30}), colour(kWindowText));
    QCOMPARE(pixel({30, 24}), colour(kWindowText));
}

void SurfaceTest::modeCaptionsOverlapInPlace()
{
    const QRect labBase = m_window->surface()->elementRect({ElementKind::LabBase, 0});
    const QRect labHex = m_window->surface()->elementRect({ElementKind::LabHex, 0});
    // Where only LabHex reaches, the window's own colour shows in decimal mode.
    const QPoint hexOnly(labHex.left() + 2, labHex.top() + 2);
    QVERIFY(!labBase.contains(hexOnly));
    QCOMPARE(pixel(hexOnly), colour(kBackground));

    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHex")));
    // One grab serves the whole scan; pixel() would render the surface again for each point.
    const QImage hexImage = m_window->surface()->grab().toImage();
    bool textSeen = false;
    // Stopping short of LabBase's left edge leaves columns where LabHex alone can paint its
    // caption. One exact match is enough, as smoothed glyph edges have other colours.
    for (int x = labHex.left(); x < labBase.left(); ++x) {
        for (int y = labHex.top(); y <= labHex.bottom(); ++y) {
            textSeen |= hexImage.pixelColor(x, y) == colour(kButtonText);
        }
    }
    QVERIFY2(textSeen, "Hexadecimal starts left of where Base 10 stands");
}

void SurfaceTest::systemColoursFollowTheUsersPalette()
{
    QPalette dark = m_window->palette();
    dark.setColor(QPalette::Base, QColor(20, 20, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 210));
    dark.setColor(QPalette::ButtonText, QColor(250, 240, 120));
    m_window->setPalette(dark);
    // Counts one on rod 0, so its label has a digit to look for.
    click(*m_window, commandOf(*m_window, 16));
    const QImage image = m_window->surface()->grab().toImage();
    const QRect label = m_window->surface()->elementRect({ElementKind::Label1, 0});

    QCOMPARE(image.pixelColor(label.bottomRight()), QColor(20, 20, 30));  // rod label background
    bool textSeen = false;
    for (int x = label.left(); x <= label.right(); ++x) {
        for (int y = label.top(); y <= label.bottom(); ++y) {
            textSeen |= image.pixelColor(x, y) == QColor(230, 230, 210);
        }
    }
    QVERIFY2(textSeen, "the rod label's text takes the palette's text colour");
    QCOMPARE(image.pixelColor(490, 24), QColor(230, 230, 210));  // the bars are window text too
    const QLineEdit* box = textBinOf(*m_window);
    QCOMPARE(box->palette().color(QPalette::Base), QColor(20, 20, 30));
    QCOMPARE(box->palette().color(QPalette::Text), QColor(230, 230, 210));

    // The fixed colours stay.
    QCOMPARE(image.pixelColor(600, 10), QColor(128, 64, 64));
    QCOMPARE(image.pixelColor(490, 46), QColor(192, 0, 192));
    QCOMPARE(image.pixelColor(490, 300), QColor(0, 255, 255));
    QCOMPARE(image.pixelColor(496, 200), QColor(192, 192, 192));
}

void SurfaceTest::beadClickRepaintsOnlyWhatChanged_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("clicksBefore");
    QTest::addColumn<int>("kind");  // ElementKind of the moving bead
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("captionChanges");

    // The moving bead follows from the click count and the rod, (command - 1) % 15. Command 25
    // works rod 9; after five clicks all its lower beads are up, and the sixth moves bead 4 * 15 +
    // 9 = 69.
    QTest::newRow("upper, first click") << 1 << 0 << int(ElementKind::Shape1) << 0 << true;
    QTest::newRow("upper, outer bead down") << 9 << 1 << int(ElementKind::Shape1) << 23 << true;
    QTest::newRow("lower, bead 4 back to rest") << 25 << 5 << int(ElementKind::Shape2) << 69 << true;
    QTest::newRow("lower, leftmost rod") << 30 << 2 << int(ElementKind::Shape2) << 44 << true;
}

void SurfaceTest::beadClickRepaintsOnlyWhatChanged()
{
    QFETCH(int, command);
    QFETCH(int, clicksBefore);
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(bool, captionChanges);

    for (int i = 0; i < clicksBefore; ++i) {
        click(*m_window, commandOf(*m_window, command));
    }
    QCoreApplication::processEvents();
    PaintRecorder recorder(m_window->surface());
    const Element moving{static_cast<ElementKind>(kind), index};
    const int rod = index % 15;
    // The place the bead leaves has to be read before the click, the place it takes after it; both
    // need painting.
    QRegion expected = m_window->surface()->elementRect(moving);

    click(*m_window, commandOf(*m_window, command));
    QCoreApplication::processEvents();

    expected += m_window->surface()->elementRect(moving);
    if (captionChanges) {
        expected += m_window->surface()->elementRect({ElementKind::Label1, rod});
    }
    QVERIFY2(!recorder.painted.isEmpty(), "the move was painted");
    // With both differences empty the two regions are equal; taken apart, a failure tells stale
    // pixels from needless painting.
    QVERIFY2((expected - recorder.painted).isEmpty(), "all that changed was painted");
    QVERIFY2((recorder.painted - expected).isEmpty(),
             qPrintable(QStringLiteral("painted %1 px, needed %2 px").arg(pixelArea(recorder.painted)).arg(pixelArea(expected))));
}

void SurfaceTest::buttonRepaintsLeaveTheSurfaceAlone()
{
    QCoreApplication::processEvents();
    PaintRecorder recorder(m_window->surface());
    QPushButton* exitButton = buttonOf(*m_window, QStringLiteral("ComExit"));
    // setDown() changes the look without emitting clicked(), so the program is not asked to exit.
    // Qt would paint the surface behind a child too if it took that child for see-through.
    exitButton->setDown(true);
    exitButton->setDown(false);
    textBinOf(*m_window)->setText(QStringLiteral("123"));
    buttonOf(*m_window, QStringLiteral("ComReset"))->setFocus();
    QCoreApplication::processEvents();
    QVERIFY(recorder.painted.isEmpty());
}

void SurfaceTest::unchangedCaptionsRepaintNothing()
{
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHide")));
    QCoreApplication::processEvents();
    PaintRecorder recorder(m_window->surface());
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHide")));  // already hidden
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHex")));   // hidden labels: only the mode captions
    QCoreApplication::processEvents();
    // An upper bound: painting less than these two rectangles, or nothing, also passes.
    const QRegion modeCaptions = QRegion(m_window->surface()->elementRect({ElementKind::LabBase, 0})) +
                                 m_window->surface()->elementRect({ElementKind::LabHex, 0});
    QVERIFY((recorder.painted - modeCaptions).isEmpty());
}

KORVINEL_TEST_MAIN(SurfaceTest)
#include "surface_test.moc"
