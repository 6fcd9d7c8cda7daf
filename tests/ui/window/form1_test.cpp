// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStyleOptionMenuItem>

#include <memory>

#include "qt_layout.h"
#include "offscreen_main.h"
#include "window_helpers.h"

// Drives a Form1 with clicks and key presses and checks what it then shows: layout, captions,
// totals, access keys, the File menu and the Tab order. QtTest calls init() and cleanup() around
// each function, and around each row of those with a _data partner, so a test starts from a new
// window and can't see what another did. Buttons and the text box are child widgets and are asked
// directly; beads and rod labels are painted, so their state is read from the BoardSurface.
class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { dropOffscreenNotices(); }
    void init();
    void cleanup();

    void windowAtStart();
    void childLayout_data();
    void childLayout();
    void paintedLabelsAtStart();
    void captionsFitTheirRectangles_data();
    void captionsFitTheirRectangles();
    void widestTotalFitsTheBox();

    void beadButtonsMoveTheirBeads_data();
    void beadButtonsMoveTheirBeads();
    void modeSwitchAndBack();
    void hideAndViewAnswers();
    void typedNumberShownInHex();
    void boxHoldsEightCharacters();
    void clicksOnLabelsChangeNothing();

    void accessKeys();
    void modeAccessKeysOnlyInTheirMode();
    void functionKeysFromTheBox_data();
    void functionKeysFromTheBox();
    void menuItems();
    void checkMarksStayWhenChosen_data();
    void checkMarksStayWhenChosen();
    void openingTheMenuChangesNothing();
    void keyboardOrder();

private:
    // Filled by init() and emptied by cleanup(), so it can be used only inside a test function.
    std::unique_ptr<Form1> m_window;
};

void Form1Test::init()
{
    // A failure here makes QtTest skip the test function, so the tests can use m_window without
    // checking it.
    QVERIFY(openWindow(m_window));
}

void Form1Test::cleanup()
{
    m_window.reset();
}

void Form1Test::windowAtStart()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Korvinel Version 1.03 - By Dremmit"));
    // The size is that of the surface alone. The menu bar comes on top of it, as the offset
    // checked below shows.
    QCOMPARE(m_window->surface()->size(), QSize(632, 434));
    QVERIFY(m_window->menuBar()->isVisible());
    QCOMPARE(m_window->surface()->mapTo(m_window.get(), QPoint(0, 0)),
             QPoint(0, m_window->menuBar()->height()));
    QVERIFY(!m_window->windowIcon().isNull());
    // keyboardOrder() relies on this: its first walk starts from whatever has the focus in a new
    // window.
    QCOMPARE(QApplication::focusWidget(), buttonOf(*m_window, QStringLiteral("ComView")));
}

void Form1Test::childLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("caption");

    // Columns from the right: rod 0's buttons stand at 7320 twips, every next rod 480 further left.
    const int columnLefts[] = {7320, 6840, 6360, 5880, 5400, 4920, 4440, 3960,
                               3480, 3000, 2520, 2040, 1560, 1080, 600};
    // Rod r has Command r+1 above and Command r+16 below, so rod 0 has 1 and 16, and rod 14 has 15
    // and 30. Other tests here pick their command numbers by this rule.
    for (int rod = 0; rod < 15; ++rod) {
        const QString upper = QStringLiteral("Command%1").arg(rod + 1);
        const QString lower = QStringLiteral("Command%1").arg(rod + 16);
        QTest::addRow("%s", qPrintable(upper)) << upper << QRect(columnLefts[rod], 120, 255, 195) << true << QString();
        QTest::addRow("%s", qPrintable(lower)) << lower << QRect(columnLefts[rod], 5400, 255, 195) << true << QString();
    }
    QTest::newRow("ComHide") << "ComHide" << QRect(8040, 1080, 1095, 495) << true << "&Hide Answers";
    QTest::newRow("ComView") << "ComView" << QRect(8040, 1680, 1095, 495) << true << "&View Answers";
    QTest::newRow("ComHex") << "ComHex" << QRect(8040, 2520, 1095, 495) << true << "Hexa&Decimal";
    // Has the same rectangle as ComHex. The two take turns in one place, and a new window starts
    // in decimal mode with this one hidden.
    QTest::newRow("ComBase") << "ComBase" << QRect(8040, 2520, 1095, 495) << false << "&Base 10";
    QTest::newRow("ComReset") << "ComReset" << QRect(8160, 3600, 855, 375) << true << "&Reset";
    QTest::newRow("ComExit") << "ComExit" << QRect(8160, 4080, 855, 375) << true << "&Exit";
    // The caption column goes unused for the box; childLayout() requires its text to be empty
    // instead.
    QTest::newRow("TextBin") << "TextBin" << QRect(8040, 5040, 1335, 375) << true << QString();
}

void Form1Test::childLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(bool, shown);
    QFETCH(QString, caption);

    auto* widget = m_window->surface()->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    // Fifteen twips make one pixel, and all the values in the rows divide evenly. Command1, for
    // example, at 7320, 120 with 255 x 195 twips, stands at 488, 8 with 17 x 13 pixels.
    QCOMPARE(widget->geometry(), QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    QCOMPARE(widget->isVisible(), shown);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), caption);
        // QFontInfo tells which font is really used, where QFont would only repeat the one asked
        // for. A substitute for a missing font therefore fails here.
        QCOMPARE(QFontInfo(button->font()).family(), QStringLiteral("Liberation Sans"));
        QVERIFY(!QFontInfo(button->font()).bold());
    } else {
        auto* box = qobject_cast<QLineEdit*>(widget);
        QVERIFY(box != nullptr);
        QVERIFY(box->text().isEmpty());
        QCOMPARE(box->maxLength(), 8);
        QCOMPARE(QFontInfo(box->font()).family(), QStringLiteral("Liberation Sans"));
        QVERIFY(box->font().bold());
        QCOMPARE(box->font().pixelSize(), 16);
    }
}

void Form1Test::paintedLabelsAtStart()
{
    const BoardSurface* surface = m_window->surface();
    for (int rod = 0; rod < 15; ++rod) {
        // 32 pixels are the 480 twips between rods, so a label has the same left edge as its rod's
        // buttons: 488 for rod 0, and 488 - 32 x 14 = 40 for rod 14, which is 600 twips.
        QCOMPARE(surface->elementRect({ElementKind::Label1, rod}), QRect(488 - 32 * rod, 384, 25, 17));
        QCOMPARE(surface->labelCaption(rod), QStringLiteral("0"));
        QVERIFY(surface->isLabelVisible(rod));
    }
    QCOMPARE(surface->elementRect({ElementKind::LabBase, 0}), QRect(560, 312, 49, 25));
    QCOMPARE(surface->elementRect({ElementKind::LabHex, 0}), QRect(544, 312, 81, 17));
    // The two mode captions overlap on the surface, so just one of them may show at a time.
    QVERIFY(surface->isLabBaseVisible());
    QVERIFY(!surface->isLabHexVisible());
}

void Form1Test::captionsFitTheirRectangles_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("room");

    QTest::newRow("widest rod label") << toQFont(kRodLabelFont) << "15" << QSize(25, 17);
    QTest::newRow("Base 10") << toQFont(kModeCaptionFont) << "Base 10" << QSize(49, 25);
    QTest::newRow("Hexadecimal") << toQFont(kModeCaptionFont) << "Hexadecimal" << QSize(81, 17);
    // A button's face keeps two pixels of bevel on each side.
    for (const SideButtonLayout& button : kSideButtons) {
        QString caption = toQString(button.caption);
        // The ampersand only marks the access key and takes no room on the button, so measuring it
        // would make the caption too wide.
        caption.remove(QLatin1Char('&'));
        QTest::addRow("%s", qPrintable(caption)) << toQFont(kDialogFont) << caption
                                                 << QSize(px(button.rect.width) - 4, px(button.rect.height) - 4);
    }
}

void Form1Test::captionsFitTheirRectangles()
{
    QFETCH(QFont, font);
    QFETCH(QString, text);
    QFETCH(QSize, room);
    const QFontMetrics metrics(font);
    QVERIFY2(metrics.horizontalAdvance(text) <= room.width(),
             qPrintable(QStringLiteral("%1 px wide").arg(metrics.horizontalAdvance(text))));
    // height() is the font's full line height, not that of the letters in this text, so a row can
    // fail even where its own letters would fit.
    QVERIFY(metrics.height() <= room.height());
}

void Form1Test::widestTotalFitsTheBox()
{
    // The widest text the program writes: a negative number in hexadecimal. Were it wider
    // than the box, the line edit would scroll it and hide its first digit.
    QLineEdit* box = textBinOf(*m_window);
    // Gives the cursor's place in the box's own coordinates, any scrolling included. That makes it
    // possible to see from outside whether the line edit has shifted its text.
    const auto cursorX = [box] { return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(); };
    box->setText(QStringLiteral("FFFFFFFF"));
    box->setCursorPosition(0);
    const int start = cursorX();
    box->setCursorPosition(8);
    const int end = cursorX();
    // Had the text scrolled when the cursor went to the end, the two positions would lie closer
    // together than the text is wide.
    QCOMPARE(end - start, QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("FFFFFFFF")));
    box->setCursorPosition(0);
    QCOMPARE(cursorX(), start);  // no scrolling back was needed
    // The box is 1335 / 15 = 89 pixels wide, so the text may end at pixel 86 at the latest.
    QVERIFY2(end < box->width() - 2, qPrintable(QStringLiteral("text ends at %1 of %2 px").arg(end).arg(box->width())));
}

void Form1Test::beadButtonsMoveTheirBeads_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("shape");  // 1 or 2
    QTest::addColumn<int>("bead");
    QTest::addColumn<float>("top");
    QTest::addColumn<int>("rod");
    QTest::addColumn<QString>("caption");

    // The rows take both ends of the board and, for the upper beads, one rod between. On an empty
    // board one click on an upper button makes its rod 5, and one on a lower button makes it 1.
    QTest::newRow("Command1, rightmost upper") << 1 << 1 << 0 << 1800.0f << 0 << "5";
    QTest::newRow("Command7, rod 6 upper") << 7 << 1 << 6 << 1800.0f << 6 << "5";
    QTest::newRow("Command15, leftmost upper") << 15 << 1 << 14 << 1800.0f << 14 << "5";
    QTest::newRow("Command16, rightmost lower") << 16 << 2 << 0 << 2040.0f << 0 << "1";
    QTest::newRow("Command30, leftmost lower") << 30 << 2 << 14 << 2040.0f << 14 << "1";
}

void Form1Test::beadButtonsMoveTheirBeads()
{
    QFETCH(int, command);
    QFETCH(int, shape);
    QFETCH(int, bead);
    QFETCH(float, top);
    QFETCH(int, rod);
    QFETCH(QString, caption);

    click(*m_window, commandOf(*m_window, command));

    const BeadArray array = shape == 1 ? BeadArray::Shape1 : BeadArray::Shape2;
    QCOMPARE(m_window->surface()->beadTop(array, bead), top);
    QCOMPARE(m_window->surface()->labelCaption(rod), caption);
    // The box shows the plain sum of the rods, with no weight for their place: 5 on rod 14 gives
    // the total "5", just as on rod 0.
    QCOMPARE(textBinOf(*m_window)->text(), caption);
    // Checks the number behind the picture as well, so that a label painted right over a wrong rod
    // value doesn't pass.
    QCOMPARE(m_window->boardState().rods[static_cast<std::size_t>(rod)].RodValue, caption.toInt());
}

void Form1Test::modeSwitchAndBack()
{
    // Two clicks of 5 bring rod 1 to 10, the smallest value whose hexadecimal label differs from
    // the decimal one. With rod 0 at 1 the total is 11, so label and box should read "A" and "B",
    // then "10" and "11" again.
    for (int i = 0; i < 2; ++i) {
        click(*m_window, commandOf(*m_window, 2));  // rod 1 at 10
    }
    click(*m_window, commandOf(*m_window, 16));      // rod 0 at 1
    QPushButton* comHex = buttonOf(*m_window, QStringLiteral("ComHex"));
    QPushButton* comBase = buttonOf(*m_window, QStringLiteral("ComBase"));

    click(*m_window, comHex);
    QVERIFY(!comHex->isVisible());
    QVERIFY(comBase->isVisible());
    // A hidden widget keeps its geometry, so the two can be compared although only one of them
    // shows.
    QCOMPARE(comBase->geometry(), comHex->geometry());
    QVERIFY(m_window->surface()->isLabHexVisible());
    QVERIFY(!m_window->surface()->isLabBaseVisible());
    QCOMPARE(m_window->surface()->labelCaption(1), QStringLiteral("A"));
    QCOMPARE(textBinOf(*m_window)->text(), QStringLiteral("B"));

    click(*m_window, comBase);
    QVERIFY(comHex->isVisible());
    QVERIFY(!comBase->isVisible());
    QVERIFY(m_window->surface()->isLabBaseVisible());
    QCOMPARE(m_window->surface()->labelCaption(1), QStringLiteral("10"));
    QCOMPARE(textBinOf(*m_window)->text(), QStringLiteral("11"));
}

void Form1Test::hideAndViewAnswers()
{
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHide")));
    for (int rod = 0; rod < 15; ++rod) {
        QVERIFY(!m_window->surface()->isLabelVisible(rod));
    }
    click(*m_window, commandOf(*m_window, 3));
    // Hiding stops only the painting. The caption still follows the beads, so the labels are right
    // as soon as they are shown again.
    QCOMPARE(m_window->surface()->labelCaption(2), QStringLiteral("5"));
    QVERIFY(!m_window->surface()->isLabelVisible(2));

    click(*m_window, buttonOf(*m_window, QStringLiteral("ComView")));
    for (int rod = 0; rod < 15; ++rod) {
        QVERIFY(m_window->surface()->isLabelVisible(rod));
    }
    QCOMPARE(textBinOf(*m_window)->text(), QStringLiteral("5"));
}

void Form1Test::typedNumberShownInHex()
{
    QLineEdit* box = textBinOf(*m_window);
    click(*m_window, box);
    QTest::keyClicks(box, QStringLiteral("-255"));
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHex")));
    // The negative number appears as 32-bit two's complement: 4294967296 - 255 = 4294967041, which
    // is FFFFFF01.
    QCOMPARE(box->text(), QStringLiteral("FFFFFF01"));
    // A typed number moves no bead, so the rods still add up to 0. That is the sum the box goes
    // back to at the end.
    QCOMPARE(m_window->surface()->labelCaption(0), QStringLiteral("0"));

    // Typed in hexadecimal mode: never read, replaced by the sum on the way back.
    box->selectAll();
    // The box already holds eight characters, its limit. The keys get in only because the text is
    // selected and they replace it.
    QTest::keyClicks(box, QStringLiteral("77"));
    click(*m_window, buttonOf(*m_window, QStringLiteral("ComBase")));
    QCOMPARE(box->text(), QStringLiteral("0"));
}

void Form1Test::boxHoldsEightCharacters()
{
    QLineEdit* box = textBinOf(*m_window);
    click(*m_window, box);
    QTest::keyClicks(box, QStringLiteral("1234567890"));
    QCOMPARE(box->text(), QStringLiteral("12345678"));

    box->clear();
    QTest::keyClicks(box, QStringLiteral("12"));
    QApplication::clipboard()->setText(QString(10000, QLatin1Char('9')));
    box->paste();
    // The cursor stands behind the typed "12", so the paste goes on from there: six of the 10000
    // nines fill the box and the rest are cut off.
    QCOMPARE(box->text(), QStringLiteral("12999999"));

    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHex")));
    QCOMPARE(box->text(), QStringLiteral("C65D3F"));  // 12999999
}

void Form1Test::clicksOnLabelsChangeNothing()
{
    // Moves a bead on rod 4, whose label is clicked below. On an untouched board, a click that
    // wrongly cleared the rod would go unnoticed.
    click(*m_window, commandOf(*m_window, 20));
    const VisibleState before = visibleState(*m_window);
    QSignalSpy labelClicks(m_window->surface(), &BoardSurface::labelClicked);
    QSignalSpy labBaseClicks(m_window->surface(), &BoardSurface::labBaseClicked);

    clickAt(*m_window, m_window->surface()->elementRect({ElementKind::Label1, 4}).center());
    clickAt(*m_window, m_window->surface()->elementRect({ElementKind::LabBase, 0}).center());

    // Shows that the clicks did reach the label and the caption. Without it, the unchanged state
    // could just mean that they missed.
    QCOMPARE(labelClicks.count(), 1);
    QCOMPARE(labelClicks.at(0).at(0).toInt(), 4);
    QCOMPARE(labBaseClicks.count(), 1);
    QVERIFY(visibleState(*m_window) == before);
}

void Form1Test::accessKeys()
{
    QSignalSpy resets(m_window.get(), &Form1::resetRequested);
    QSignalSpy exits(m_window.get(), &Form1::exitRequested);

    // The order matters, as a key is tested by the change it makes: V can show the labels only
    // after H has hidden them, and B works only once D has brought up ComBase.
    pressKey(*m_window, Qt::Key_H, Qt::AltModifier);
    // An access key works its button through animateClick(), which sends clicked() a moment after
    // the key press. The checks therefore poll instead of looking once.
    QTRY_VERIFY(!m_window->surface()->isLabelVisible(0));
    pressKey(*m_window, Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(m_window->surface()->isLabelVisible(0));
    pressKey(*m_window, Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(m_window->surface()->isLabHexVisible());
    pressKey(*m_window, Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(m_window->surface()->isLabBaseVisible());
    pressKey(*m_window, Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(resets.count(), 1);
    pressKey(*m_window, Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(exits.count(), 1);
}

void Form1Test::modeAccessKeysOnlyInTheirMode()
{
    QPushButton* comHex = buttonOf(*m_window, QStringLiteral("ComHex"));
    QPushButton* comBase = buttonOf(*m_window, QStringLiteral("ComBase"));
    QSignalSpy hexClicks(comHex, &QPushButton::clicked);
    QSignalSpy baseClicks(comBase, &QPushButton::clicked);

    pressKey(*m_window, Qt::Key_B, Qt::AltModifier);  // decimal mode: ComBase is hidden
    // There is no change to poll for when nothing should happen, so this waits a fixed time,
    // longer than an animated click takes, to let a wrong one arrive.
    QTest::qWait(300);
    QCOMPARE(baseClicks.count(), 0);
    QVERIFY(m_window->surface()->isLabBaseVisible());

    pressKey(*m_window, Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(hexClicks.count(), 1);
    pressKey(*m_window, Qt::Key_D, Qt::AltModifier);  // hexadecimal mode: ComHex is hidden
    QTest::qWait(300);
    // Still the one click from before: the second Alt+D found its button hidden.
    QCOMPARE(hexClicks.count(), 1);
    QVERIFY(m_window->surface()->isLabHexVisible());
}

void Form1Test::functionKeysFromTheBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("reset");
    QTest::newRow("F1 is File > New") << int(Qt::Key_F1) << true;
    QTest::newRow("F2 is File > Exit") << int(Qt::Key_F2) << false;
}

void Form1Test::functionKeysFromTheBox()
{
    QFETCH(int, key);
    QFETCH(bool, reset);
    QSignalSpy resets(m_window.get(), &Form1::resetRequested);
    QSignalSpy exits(m_window.get(), &Form1::exitRequested);
    // Puts the focus in the text box, as a line edit sees key presses first and the menu's
    // shortcuts have to work from there too.
    click(*m_window, textBinOf(*m_window));
    QCOMPARE(QApplication::focusWidget(), textBinOf(*m_window));

    pressKey(*m_window, static_cast<Qt::Key>(key));

    // Checked without waiting, since a shortcut triggers its menu action at once, with no animated
    // click. Counting both signals also shows that one key doesn't set off the other item.
    QCOMPARE(resets.count(), reset ? 1 : 0);
    QCOMPARE(exits.count(), reset ? 0 : 1);
    QCOMPARE(QApplication::activeWindow(), m_window.get());  // no help window either
}

void Form1Test::menuItems()
{
    auto* file = m_window->findChild<QMenu*>(QStringLiteral("File"));
    QVERIFY(file != nullptr);
    QCOMPARE(file->title(), QStringLiteral("&File"));
    const QList<QAction*> items = file->actions();
    // actions() lists separators too, so a size of two also means that there are none.
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), QStringLiteral("New"));
    QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(items[1]->text(), QStringLiteral("Exit"));
    QCOMPARE(items[1]->shortcut(), QKeySequence(Qt::Key_F2));
}

namespace {

enum class ChooseBy { Mouse, MenuKeyboard, FunctionKey, Trigger };

// How the menu describes an item to the style: QMenu::initStyleOption is protected.
struct MenuStyleProbe : QMenu {
    using QMenu::initStyleOption;
};

// The using-declaration makes the member public in the probe, but its address still has the type
// of a QMenu member. It can therefore be called on any QMenu, with no cast and no probe object.
QStyleOptionMenuItem styleOptionOf(const QMenu* menu, const QAction* item)
{
    QStyleOptionMenuItem option;
    (menu->*&MenuStyleProbe::initStyleOption)(&option, item);
    return option;
}

} // namespace

// Lets QtTest keep a ChooseBy in a data column. It has to stand outside the unnamed namespace,
// because it specialises a Qt template, and ahead of the first addColumn<ChooseBy>().
Q_DECLARE_METATYPE(ChooseBy)

void Form1Test::checkMarksStayWhenChosen_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<ChooseBy>("by");
    struct MenuItem {
        const char* name;
        const char* functionKey;
    };
    static constexpr MenuItem kItems[] = {{"New", "F1"}, {"Exit", "F2"}};
    // Two items chosen in four ways make eight rows.
    for (const MenuItem& entry : kItems) {
        const QString item = QString::fromLatin1(entry.name);
        QTest::addRow("%s by mouse", entry.name) << item << ChooseBy::Mouse;
        QTest::addRow("%s by keyboard in the menu", entry.name) << item << ChooseBy::MenuKeyboard;
        QTest::addRow("%s by %s", entry.name, entry.functionKey) << item << ChooseBy::FunctionKey;
        QTest::addRow("%s triggered twice", entry.name) << item << ChooseBy::Trigger;
    }
}

void Form1Test::checkMarksStayWhenChosen()
{
    QFETCH(QString, item);
    QFETCH(ChooseBy, by);
    auto* file = m_window->findChild<QMenu*>(QStringLiteral("File"));
    // Looked up by object name, so the names in the rows must match the actions' object names, not
    // their captions.
    auto* action = m_window->findChild<QAction*>(item);
    QVERIFY(file != nullptr && action != nullptr);
    const bool isNew = item == QLatin1String("New");

    // A check box item: checkable, in no exclusive group, so the style draws a check mark.
    QVERIFY(action->isCheckable());
    QVERIFY(action->actionGroup() == nullptr || !action->actionGroup()->isExclusive());
    QVERIFY(action->isChecked());
    QStyleOptionMenuItem option = styleOptionOf(file, action);
    QCOMPARE(option.checkType, QStyleOptionMenuItem::NonExclusive);
    QVERIFY(option.checked);

    // The item's handler runs once and already sees the mark.
    int chosen = 0;
    // Qt flips the mark of a checkable action before it emits triggered(), so the window has to
    // set it back before it sends its own signal. Once false, the flag stays false, so one bad
    // call out of two is enough to fail.
    bool checkedInHandler = true;
    // Works on locals by reference, so it mustn't run after this function ends. The connection
    // goes with the window, which cleanup() destroys right afterwards.
    const auto handler = [&] {
        ++chosen;
        checkedInHandler = checkedInHandler && action->isChecked();
    };
    if (isNew) {
        connect(m_window.get(), &Form1::resetRequested, this, handler);
    } else {
        connect(m_window.get(), &Form1::exitRequested, this, handler);
    }

    int expected = 1;
    switch (by) {
    case ChooseBy::Mouse:
        QTest::mouseClick(m_window->menuBar(), Qt::LeftButton, {},
                          m_window->menuBar()->actionGeometry(file->menuAction()).center());
        // The item can be clicked only once the menu is up, as its rectangle is taken from the
        // open menu.
        QTRY_VERIFY(file->isVisible());
        QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(action).center());
        break;
    case ChooseBy::MenuKeyboard:
        pressKey(*m_window, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(file->isVisible());
        // A menu opened from the keyboard starts with its first item active. New therefore needs
        // no arrow key, and Exit needs one.
        QCOMPARE(file->activeAction(), file->actions().constFirst());
        if (!isNew) {
            QTest::keyClick(file, Qt::Key_Down);
        }
        QCOMPARE(file->activeAction(), action);
        QTest::keyClick(file, Qt::Key_Return);
        break;
    case ChooseBy::FunctionKey:
        pressKey(*m_window, isNew ? Qt::Key_F1 : Qt::Key_F2);
        break;
    case ChooseBy::Trigger:
        // Two flips would leave the mark as it was, so after two triggers the final check alone
        // would miss them. The handler's look at the mark after each one catches it.
        action->trigger();
        action->trigger();
        expected = 2;
        break;
    }
    // Holds at once for the function key and for trigger(), which don't open the menu. After a
    // choice in the menu it waits for it to close.
    QTRY_VERIFY(!file->isVisible());
    QCOMPARE(chosen, expected);
    QVERIFY(checkedInHandler);
    QVERIFY(action->isChecked());
    // The option is a snapshot taken before the choice, so it has to be filled again to show what
    // the style would draw now.
    option = styleOptionOf(file, action);
    QCOMPARE(option.checkType, QStyleOptionMenuItem::NonExclusive);
    QVERIFY(option.checked);
    // The other item is untouched.
    QAction* other = m_window->findChild<QAction*>(isNew ? QStringLiteral("Exit") : QStringLiteral("New"));
    QVERIFY(other->isChecked());
}

void Form1Test::openingTheMenuChangesNothing()
{
    // Leaves the starting position first, so that a menu that put the board back to its start
    // would be noticed.
    click(*m_window, commandOf(*m_window, 5));
    const VisibleState before = visibleState(*m_window);
    auto* file = m_window->findChild<QMenu*>(QStringLiteral("File"));
    QSignalSpy shown(file, &QMenu::aboutToShow);

    pressKey(*m_window, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(file->isVisible());
    QCOMPARE(shown.count(), 1);
    // Sent to the menu itself, which takes the keyboard while it is open. The window gets its keys
    // again once it has closed.
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_VERIFY(!file->isVisible());

    QVERIFY(visibleState(*m_window) == before);
}

void Form1Test::keyboardOrder()
{
    // ComView stands first and last, so the list is one full round: 4 + 30 + 2 stops and the
    // return, 37 names for 36 steps.
    QStringList decimalOrder{"ComView", "ComHide", "ComReset", "ComExit"};
    for (int command = 1; command <= 30; ++command) {
        decimalOrder << QStringLiteral("Command%1").arg(command);
    }
    decimalOrder << "ComHex" << "TextBin" << "ComView";

    const auto walk = [this](Qt::KeyboardModifiers modifiers, qsizetype steps) {
        // The starting widget is noted before the first step, so the list is one longer than
        // `steps`. That is why the callers pass the size less one.
        QStringList seen{QApplication::focusWidget()->objectName()};
        for (qsizetype i = 0; i < steps; ++i) {
            // Qt reports Shift+Tab as a key of its own, Key_Backtab, so sending Key_Tab with Shift
            // would not be what a keyboard sends.
            pressKey(*m_window, modifiers == Qt::NoModifier ? Qt::Key_Tab : Qt::Key_Backtab, modifiers);
            seen << QApplication::focusWidget()->objectName();
        }
        return seen;
    };

    // Ends on ComView again, where the backwards walk has to begin. The reversed list starts there
    // too.
    QCOMPARE(walk(Qt::NoModifier, decimalOrder.size() - 1), decimalOrder);
    QStringList backwards = decimalOrder;
    std::reverse(backwards.begin(), backwards.end());
    QCOMPARE(walk(Qt::ShiftModifier, backwards.size() - 1), backwards);

    click(*m_window, buttonOf(*m_window, QStringLiteral("ComHex")));
    // walk() starts wherever the focus is, and the mode switch has just been clicked, so the focus
    // goes back to the first name in the list.
    buttonOf(*m_window, QStringLiteral("ComView"))->setFocus();
    QStringList hexOrder = decimalOrder;
    // Tab skips hidden widgets, so in hexadecimal mode ComBase has to turn up exactly where ComHex
    // was, with the rest of the order unchanged.
    hexOrder.replace(hexOrder.indexOf(QStringLiteral("ComHex")), QStringLiteral("ComBase"));
    QCOMPARE(walk(Qt::NoModifier, hexOrder.size() - 1), hexOrder);
}

KORVINEL_TEST_MAIN(Form1Test)
#include "form1_test.moc"
