// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QAccessibleInterface>

#include <memory>

#include "offscreen_main.h"
#include "surface_accessible.h"
#include "window_helpers.h"

// Checks the names, values, states and positions that Form1 exposes through Qt's accessibility
// interfaces, using real clicks to change them. init() builds and shows a window before each test
// or data row and cleanup() destroys it, so no bead or mode carries over. Rod labels and mode
// captions are reached as children of the surface, by zero-based index, while buttons and the box
// are found by object name. The expected texts count rods from 1, so child 2 is "Rod 3".
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void beadButtonsSayWhatTheyDo_data();
    void beadButtonsSayWhatTheyDo();
    void controlsAreNamed();
    void paintedLabelsFollowTheFrame();
    void modeCaptionsFollowTheMode();
    void labelsAreFoundByPosition();

private:
    // Looked up at each call, because the surface belongs to a window that lasts for one test
    // only.
    QAccessibleInterface* surface() const { return QAccessible::queryAccessibleInterface(m_window->surface()); }
    QAccessibleInterface* rodLabel(int rod) const { return surface()->child(rod); }

    std::unique_ptr<Form1> m_window;
};

void AccessibilityTest::initTestCase()
{
    dropOffscreenNotices();
}

// Waits until the window is exposed, since later clicks are sent through its native handle.
void AccessibilityTest::init()
{
    m_window = std::make_unique<Form1>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void AccessibilityTest::cleanup()
{
    m_window.reset();
}

// Tries both ends of each deck: commands 1 and 15 are upper rods 1 and 15, commands 16 and 30 are
// the lower beads of the same rods. The description joins the deck's count and the help text with
// a full stop and a blank, so a change to either part breaks these rows.
void AccessibilityTest::beadButtonsSayWhatTheyDo_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("Command1") << 1 << "Rod 1 upper beads"
                              << "0 of 2 upper beads at the beam. "
                                 "Moves one bead worth 5 on rod 1 from the right: towards the beam, then back";
    QTest::newRow("Command15") << 15 << "Rod 15 upper beads"
                               << "0 of 2 upper beads at the beam. "
                                  "Moves one bead worth 5 on rod 15 from the right: towards the beam, then back";
    QTest::newRow("Command16") << 16 << "Rod 1 lower beads"
                               << "0 of 5 lower beads at the beam. "
                                  "Moves one bead worth 1 on rod 1 from the right: towards the beam, then back";
    QTest::newRow("Command30") << 30 << "Rod 15 lower beads"
                               << "0 of 5 lower beads at the beam. "
                                  "Moves one bead worth 1 on rod 15 from the right: towards the beam, then back";
}

// Nothing is pressed here, so the count in each description is that of a deck at rest.
void AccessibilityTest::beadButtonsSayWhatTheyDo()
{
    QFETCH(int, command);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(commandOf(*m_window, command));
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), name);
    QCOMPARE(button->text(QAccessible::Description), description);
}

void AccessibilityTest::controlsAreNamed()
{
    QCOMPARE(QAccessible::queryAccessibleInterface(buttonOf(*m_window, QStringLiteral("ComHide")))->text(QAccessible::Name),
             QStringLiteral("Hide Answers"));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(textBinOf(*m_window));
    QCOMPARE(box->role(), QAccessible::EditableText);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Total"));
    // One lower bead on rod 2 is worth 1, so the box, empty at the start, must report "1".
    click(*m_window, commandOf(*m_window, 17));
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("1"));
}

void AccessibilityTest::paintedLabelsFollowTheFrame()
{
    // Sets a lower bound only; further children after these do not fail the test.
    QVERIFY(surface()->childCount() >= BoardSurfaceAccessible::kPaintedLabelCount + 37);
    for (int rod = 0; rod < 15; ++rod) {
        QCOMPARE(rodLabel(rod)->role(), QAccessible::StaticText);
        QCOMPARE(rodLabel(rod)->text(QAccessible::Name), QStringLiteral("Rod %1").arg(rod + 1));
        QCOMPARE(rodLabel(rod)->text(QAccessible::Value), QStringLiteral("0"));
        QVERIFY(!rodLabel(rod)->state().invisible);
        QCOMPARE(surface()->indexOfChild(rodLabel(rod)), rod);
    }
    // Two upper beads of 5 bring rod 3 to 10, so the same label can show a change from "10" to "A"
    // when the mode changes.
    for (int i = 0; i < 2; ++i) {
        click(*m_window, commandOf(*m_window, 3));
    }
    QCOMPARE(rodLabel(2)->text(QAccessible::Value), QStringLiteral("10"));
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHex")));
    QCOMPARE(rodLabel(2)->text(QAccessible::Value), QStringLiteral("A"));

    // The end offset 5 lies beyond the single character, and the text must still come back as "A".
    QCOMPARE(rodLabel(2)->textInterface()->text(0, 5), QStringLiteral("A"));

    // A hidden label stays in the tree, at the same index, but is marked invisible and gives up
    // its text. Value and text interface are both checked, since a client can ask either one.
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHide")));
    for (int rod = 0; rod < 15; ++rod) {
        QVERIFY(rodLabel(rod)->state().invisible);
        // While the learner practises, the answer does not reach a screen reader.
        QCOMPARE(rodLabel(rod)->text(QAccessible::Value), QString());
        QCOMPARE(rodLabel(rod)->textInterface()->characterCount(), 0);
    }
    // Showing the answers again is checked on rod 15, the last of the labels.
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComView")));
    QVERIFY(!rodLabel(14)->state().invisible);
}

void AccessibilityTest::modeCaptionsFollowTheMode()
{
    // The captions follow the 15 rod labels, at indexes 15 and 16. Just one of them is visible in
    // each mode, and both keep their index when the mode changes.
    QAccessibleInterface* labBase = surface()->child(15);
    QAccessibleInterface* labHex = surface()->child(16);
    QCOMPARE(labBase->text(QAccessible::Name), QStringLiteral("Base 10"));
    QCOMPARE(labHex->text(QAccessible::Name), QStringLiteral("Hexadecimal"));
    QVERIFY(!labBase->state().invisible);
    QVERIFY(labHex->state().invisible);

    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHex")));
    QVERIFY(labBase->state().invisible);
    QVERIFY(!labHex->state().invisible);
}

void AccessibilityTest::labelsAreFoundByPosition()
{
    // The rectangle is in screen coordinates, the same as childAt() expects, so its centre must
    // find the label again.
    const QRect rect = rodLabel(4)->rect();
    QCOMPARE(rect.size(), QSize(25, 17));
    QCOMPARE(surface()->childAt(rect.center().x(), rect.center().y()), rodLabel(4));
    // Widget coordinates have to be mapped to the screen before childAt() can use them; the point
    // lies just inside the button's corner.
    const QPoint button = commandOf(*m_window, 1)->mapToGlobal(QPoint(5, 5));
    QCOMPARE(surface()->childAt(button.x(), button.y())->text(QAccessible::Name), QStringLiteral("Rod 1 upper beads"));
}

KORVINEL_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
