// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>

#include <memory>

#include "offscreen_main.h"
#include "surface_accessible.h"
#include "window_helpers.h"

// Drives a real Form1 with clicks and reads back what assistive technology would be told through
// Qt's accessibility interfaces. Each test, and each data row, gets its own exposed window from
// init() and loses it in cleanup(), so bead counts, mode and last sentence start from rest. The
// tests find painted items by child index of the surface: rods 1 to 15 are children 0 to 14, and
// the two mode captions are 15 and 16. Bead buttons are found by command number instead, 1 to 15
// for the upper decks and 16 to 30 for the lower ones.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name ending in _data, and runs it once for
    // each row with init() and cleanup() around it. Renaming one of the two breaks the pair.
    void beadButtonsSayWhatTheyDo_data();
    void beadButtonsSayWhatTheyDo();
    void beadButtonDescriptionFollowsItsDeck();
    void eachActionIsOneShortSentence_data();
    void eachActionIsOneShortSentence();
    void statusRegionHoldsTheLastSentence();
    void loneAltLeavesTheMenuBarAlone();
    void controlsAreNamed();
    void paintedLabelsFollowTheFrame();
    void modeCaptionsFollowTheMode();
    void labelsAreFoundByPosition();

private:
    // Asks Qt for the interface at each call, so the tests hold no interface from a window that
    // cleanup() has destroyed.
    QAccessibleInterface* surface() const { return QAccessible::queryAccessibleInterface(m_window->surface()); }
    QAccessibleInterface* rodLabel(int rod) const { return surface()->child(rod); }

    std::unique_ptr<Form1> m_window;
};

void AccessibilityTest::initTestCase()
{
    dropOffscreenNotices();
}

// The clicks go through the window's native handle, so the window must be shown and exposed first.
// If the wait fails, QVERIFY fails the test before its body runs.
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

// The rows take the first and last rod of each deck, where a wrong offset would show. An upper
// command number is the rod number itself; a lower one is 15 more, so Command16 is rod 1 and
// Command30 is rod 15.
void AccessibilityTest::beadButtonsSayWhatTheyDo_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("help");
    QTest::newRow("Command1") << 1 << "Rod 1 upper beads" << "0 of 2 upper beads at the beam"
                              << "Moves one bead worth 5 on rod 1 from the right: towards the beam, then back";
    QTest::newRow("Command15") << 15 << "Rod 15 upper beads" << "0 of 2 upper beads at the beam"
                               << "Moves one bead worth 5 on rod 15 from the right: towards the beam, then back";
    QTest::newRow("Command16") << 16 << "Rod 1 lower beads" << "0 of 5 lower beads at the beam"
                               << "Moves one bead worth 1 on rod 1 from the right: towards the beam, then back";
    QTest::newRow("Command30") << 30 << "Rod 15 lower beads" << "0 of 5 lower beads at the beam"
                               << "Moves one bead worth 1 on rod 15 from the right: towards the beam, then back";
}

void AccessibilityTest::beadButtonsSayWhatTheyDo()
{
    QFETCH(int, command);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, help);
    QPushButton* widget = commandOf(*m_window, command);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), name);
    // What it says with its name on taking the focus: its deck, short.
    QCOMPARE(button->text(QAccessible::Description), description);
    // The longer help is the tooltip's.
    QCOMPARE(widget->toolTip(), help);
    // Still a push button to assistive technology: pressed by its action, focusable.
    QVERIFY(button->state().focusable);
    QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Presses through the accessibility action rather than the mouse, so this also proves that the
    // action reaches the board.
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Total adds the rods at face value, whatever their position: one upper bead on rod 15 gives
    // 5, just as it does on rod 1.
    QCOMPARE(m_window->boardState().Total, command <= 15 ? 5 : 1);
}

// Both buttons belong to rod 2. A deck fills one bead at a time, then empties one at a time, so
// the upper count runs 1, 2, 1, 0 and the lower one climbs to 5 before it returns to 0. Each
// expected text is compared right after its own press, which would catch a description that lags
// by one.
void AccessibilityTest::beadButtonDescriptionFollowsItsDeck()
{
    QAccessibleInterface* upper = QAccessible::queryAccessibleInterface(commandOf(*m_window, 2));
    QAccessibleInterface* lower = QAccessible::queryAccessibleInterface(commandOf(*m_window, 17));
    const QStringList upperStates{"1 of 2", "2 of 2", "1 of 2", "0 of 2"};
    for (const QString& state : upperStates) {
        click(*m_window, commandOf(*m_window, 2));
        QCOMPARE(upper->text(QAccessible::Description), state + QStringLiteral(" upper beads at the beam"));
    }
    for (const int n : {1, 2, 3, 4, 5, 4, 3, 2, 1, 0}) {
        click(*m_window, commandOf(*m_window, 17));
        QCOMPARE(lower->text(QAccessible::Description), QStringLiteral("%1 of 5 lower beads at the beam").arg(n));
    }
}

void AccessibilityTest::eachActionIsOneShortSentence_data()
{
    // What is done, in order, by button name; the sentence after the last.
    QTest::addColumn<QStringList>("clicks");
    // Only the sentence left after the last step is compared, so earlier steps just prepare the
    // state.
    QTest::addColumn<QString>("sentence");
    QTest::newRow("an upper press") << QStringList{"Command3"} << "1 of 2 upper beads at the beam, rod 3: 5";
    QTest::newRow("a lower press") << QStringList{"Command18", "Command18"} << "2 of 5 lower beads at the beam, rod 3: 2";
    // Two upper presses make 10 and one lower press makes 11. The sentence counts the beads of the
    // deck pressed last, but gives the value of the whole rod.
    QTest::newRow("both decks of a rod")
        << QStringList{"Command15", "Command15", "Command30"} << "1 of 5 lower beads at the beam, rod 15: 11";
    // The upper deck goes 1, 2, 1, 0, so the fourth press brings it home and the rod's value back
    // to 0.
    QTest::newRow("a deck back at rest")
        << QStringList{"Command1", "Command1", "Command1", "Command1"} << "0 of 2 upper beads at the beam, rod 1: 0";
    QTest::newRow("Hide Answers") << QStringList{"ComHide"} << "Answers hidden";
    QTest::newRow("View Answers") << QStringList{"ComHide", "ComView"} << "Answers shown";
    // The rod and its value are left out here, since speaking them would give away the hidden
    // answer.
    QTest::newRow("a press while hidden: the beads only")
        << QStringList{"Command3", "ComHide", "Command3"} << "2 of 2 upper beads at the beam";
    // The beads add up to 5 + 5 + 1 = 11, which is B in hexadecimal.
    QTest::newRow("HexaDecimal") << QStringList{"Command3", "Command3", "Command18", "ComHex"} << "Hexadecimal, total B";
    QTest::newRow("Base 10") << QStringList{"Command3", "Command3", "Command18", "ComHex", "ComBase"}
                             << "Base 10, total 11";
    QTest::newRow("HexaDecimal while hidden: the box, as the eye sees it")
        << QStringList{"Command3", "ComHide", "ComHex"} << "Hexadecimal, total 5";
    // The press both moves a bead and leaves hexadecimal mode, yet one sentence must report the
    // two changes together.
    QTest::newRow("a press in hexadecimal mode: back in base 10")
        << QStringList{"ComHex", "Command16"} << "1 of 5 lower beads at the beam, rod 1: 1, Base 10";
    QTest::newRow("the same while hidden")
        << QStringList{"ComHide", "ComHex", "Command16"} << "1 of 5 lower beads at the beam, Base 10";
    // A step that starts with "type " fills the box instead of clicking a button; 255 is FF in
    // hexadecimal.
    QTest::newRow("a typed number in hexadecimal") << QStringList{"type 255", "ComHex"} << "Hexadecimal, total FF";
}

void AccessibilityTest::eachActionIsOneShortSentence()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, sentence);
    // A new window has said nothing, so a sentence found later must come from the steps below.
    QCOMPARE(m_window->spokenFeedback().lastSentence(), QString());
    for (const QString& name : clicks) {
        if (name.startsWith(QLatin1String("type "))) {
            // The prefix is five characters long, so mid(5) turns "type 255" into "255". setText
            // replaces the whole content of the box.
            textBinOf(*m_window)->setText(name.mid(5));
        } else {
            click(*m_window, buttonOf(*m_window, name));
        }
    }
    QCOMPARE(m_window->spokenFeedback().lastSentence(), sentence);
    // Splitting at blanks counts words and numbers alike: "1 of 5 lower beads at the beam, rod 1:
    // 1, Base 10" has 13 parts, within the limit of 14.
    QVERIFY2(sentence.split(QLatin1Char(' ')).size() <= 14, qPrintable(sentence));
}

// Checks one of two tree shapes, chosen at compile time by kHasStatusRegion. This is not a
// template, so both branches must compile on every platform. Where the region exists, it is a
// chain of status bar, notification and static text, each the single child of the one before.
void AccessibilityTest::statusRegionHoldsTheLastSentence()
{
    QAccessibleInterface* frame = surface();
    const int children = frame->childCount();
    if constexpr (!BoardSurfaceAccessible::kHasStatusRegion) {
        // Qt's announcement event carries the sentence; the tree has no region for it.
        for (int i = 0; i < children; ++i) {
            QVERIFY(frame->child(i)->role() != QAccessible::StatusBar);
        }
        return;
    }
    // The last of the frame's children.
    QAccessibleInterface* region = frame->child(children - 1);
    QCOMPARE(region->role(), QAccessible::StatusBar);
    QCOMPARE(frame->indexOfChild(region), children - 1);
    // One index past the end must give null, not a stray object.
    QCOMPARE(frame->child(children), nullptr);
    QCOMPARE(region->parent(), frame);
    QVERIFY(region->state().invisible);  // nothing of it is drawn
    QCOMPARE(region->childCount(), 1);
    QAccessibleInterface* notification = region->child(0);
    QCOMPARE(notification->role(), QAccessible::Notification);
    QCOMPARE(notification->parent(), region);
    QCOMPARE(notification->childCount(), 1);
    QAccessibleInterface* message = notification->child(0);
    QCOMPARE(message->role(), QAccessible::StaticText);
    QCOMPARE(message->parent(), notification);
    QCOMPARE(message->childCount(), 0);
    // Nothing said yet: nothing shows.
    QVERIFY(notification->state().invisible);
    QCOMPARE(message->text(QAccessible::Name), QString());

    // The interfaces fetched above are read again after each click, so the message must change in
    // place rather than be replaced by a new object.
    click(*m_window, commandOf(*m_window, 4));
    QVERIFY(!notification->state().invisible);
    QCOMPARE(message->text(QAccessible::Name), QStringLiteral("1 of 2 upper beads at the beam, rod 4: 5"));
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHide")));
    QCOMPARE(message->text(QAccessible::Name), QStringLiteral("Answers hidden"));
    // It has no place on the screen.
    QVERIFY(region->rect().isEmpty());
}

void AccessibilityTest::loneAltLeavesTheMenuBarAlone()
{
    // Alt pressed and released alone does not take the focus into the menu bar.
    QMenuBar* menuBar = m_window->menuBar();
    // A hint of 0 tells Qt that Alt navigation is off in this menu bar.
    QCOMPARE(menuBar->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, menuBar), 0);
    // The rest of the window keeps the application's style.
    QCOMPARE(m_window->style(), QApplication::style());
    // The menu bar itself is drawn in a style of the same kind.
    auto* proxy = qobject_cast<QProxyStyle*>(menuBar->style());
    QVERIFY(proxy != nullptr);
    // Compares the names, not the pointers, so the proxy may hold its own instance of the
    // application's style.
    QCOMPARE(proxy->baseStyle()->name(), QApplication::style()->name());
}

void AccessibilityTest::controlsAreNamed()
{
    QCOMPARE(QAccessible::queryAccessibleInterface(buttonOf(*m_window, QStringLiteral("ComHide")))->text(QAccessible::Name),
             QStringLiteral("Hide Answers"));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(textBinOf(*m_window));
    QCOMPARE(box->role(), QAccessible::EditableText);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Total"));
    // Command17 moves one lower bead of rod 2, and the box shows the new total as its accessible
    // value.
    click(*m_window, commandOf(*m_window, 17));
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("1"));
}

void AccessibilityTest::paintedLabelsFollowTheFrame()
{
    // A minimum rather than an exact count, because the tree may also hold a status region at its
    // end.
    QVERIFY(surface()->childCount() >= BoardSurfaceAccessible::kPaintedLabelCount + 37);
    for (int rod = 0; rod < 15; ++rod) {
        QCOMPARE(rodLabel(rod)->role(), QAccessible::StaticText);
        QCOMPARE(rodLabel(rod)->text(QAccessible::Name), QStringLiteral("Rod %1").arg(rod + 1));
        QCOMPARE(rodLabel(rod)->text(QAccessible::Value), QStringLiteral("0"));
        QVERIFY(!rodLabel(rod)->state().invisible);
        // The index must lead back to the same child, so child() and indexOfChild() have to agree.
        QCOMPARE(surface()->indexOfChild(rodLabel(rod)), rod);
    }
    // Two upper beads on rod 3 are worth 10, which needs two digits in decimal and the single
    // letter A in hexadecimal. Rod 3 is child 2.
    for (int i = 0; i < 2; ++i) {
        click(*m_window, commandOf(*m_window, 3));
    }
    QCOMPARE(rodLabel(2)->text(QAccessible::Value), QStringLiteral("10"));
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHex")));
    QCOMPARE(rodLabel(2)->text(QAccessible::Value), QStringLiteral("A"));

    // Asks for five characters of a one-character text; the range must be cut to what is there.
    QCOMPARE(rodLabel(2)->textInterface()->text(0, 5), QStringLiteral("A"));

    // Hiding must empty both ways of reading a label, its value and its text interface. The
    // invisible state alone would not stop a client from asking for the text.
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHide")));
    for (int rod = 0; rod < 15; ++rod) {
        QVERIFY(rodLabel(rod)->state().invisible);
        // While the learner practises, the answer does not reach a screen reader.
        QCOMPARE(rodLabel(rod)->text(QAccessible::Value), QString());
        QCOMPARE(rodLabel(rod)->textInterface()->characterCount(), 0);
    }
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComView")));
    QVERIFY(!rodLabel(14)->state().invisible);
}

// Both captions remain children in either mode and only their invisible state changes, so the
// indexes 15 and 16 stay valid after the click.
void AccessibilityTest::modeCaptionsFollowTheMode()
{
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

// Accessible rectangles and childAt() use screen coordinates. The label's rectangle can thus be
// used as it is, while the point inside the button must go through mapToGlobal first.
void AccessibilityTest::labelsAreFoundByPosition()
{
    const QRect rect = rodLabel(4)->rect();
    QCOMPARE(rect.size(), QSize(25, 17));
    QCOMPARE(surface()->childAt(rect.center().x(), rect.center().y()), rodLabel(4));
    const QPoint button = commandOf(*m_window, 1)->mapToGlobal(QPoint(5, 5));
    QCOMPARE(surface()->childAt(button.x(), button.y())->text(QAccessible::Name), QStringLiteral("Rod 1 upper beads"));
}

KORVINEL_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
