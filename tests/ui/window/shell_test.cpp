// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>
#include <utility>
#include <memory>
#include <random>

#include <malloc.h>
#include <unistd.h>

#include "offscreen_main.h"
#include "shell.h"
#include "window_helpers.h"

namespace {

// The cast drops message boxes, menus and other top-level widgets. Hidden windows are left out
// too, so a window that is closed but not yet deleted shows up in existingWindows() and not here.
QList<Form1*> openWindows()
{
    QList<Form1*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Form1*>(widget); window != nullptr && window->isVisible()) {
            windows << window;
        }
    }
    return windows;
}

// Counts hidden windows as well. Compared with openWindows(), it reveals a window that was closed
// but never deleted.
int existingWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        count += qobject_cast<Form1*>(widget) != nullptr ? 1 : 0;
    }
    return count;
}

// A zero Total is not enough to pass: the click counters and values of each rod must be zero too,
// so leftover counters are noticed even where the sum is right.
bool stateIsZero(const BoardState& state)
{
    for (const RodState& rod : state.rods) {
        if (rod.UpperClicks != 0 || rod.LowerClicks != 0 || rod.UpperValue != 0 || rod.LowerValue != 0 ||
            rod.RodValue != 0) {
            return false;
        }
    }
    return state.Total == 0;
}

// Windows that did not become active when asked; checked after every test.
int g_notActivated = 0;

// Focus and key presses depend on the active window, so tests call this before they use either. A
// failure is only counted here, because QVERIFY in a helper would return from the helper and not
// from the test; cleanup() turns the count into a failure.
void makeActive(Form1* window)
{
    const bool exposed = QTest::qWaitForWindowExposed(window);
    window->activateWindow();
    const bool active = QTest::qWaitForWindowActive(window);
    g_notActivated += exposed && active ? 0 : 1;
}

// Counts farewell boxes shown anywhere in the application.
class BoxWatcher : public QObject {
public:
    // A filter on the application object sees the events of every object in the main thread before
    // they are delivered, so a box is counted whoever creates it. The QApplication must exist
    // before a watcher is built.
    BoxWatcher() { qApp->installEventFilter(this); }
    ~BoxWatcher() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        shown += event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) != nullptr ? 1 : 0;
        // False lets the event travel on to its receiver; the watcher only observes.
        return false;
    }
};

enum class ResetBy { Button, AccessKey, MenuItem, F1 };
enum class ExitBy { Button, AccessKey, MenuItem, F2 };
enum class Dismiss { OkButton, Enter, Escape, CloseBox };

// The window may be deleted by the time this returns, so callers must fetch the current one from
// the shell again.
void requestReset(Form1* window, ResetBy by)
{
    switch (by) {
    case ResetBy::Button:
        click(*window, buttonOf(*window, QStringLiteral("ComReset")));
        return;
    case ResetBy::AccessKey: {
        // The window can be deleted while the wait below runs the event loop. A QPointer then
        // becomes null, where the plain pointer would dangle.
        QPointer<Form1> old(window);
        pressKey(*window, Qt::Key_R, Qt::AltModifier);
        // The access key's click is animated: wait until the window has gone.
        if (!QTest::qWaitFor([&] { return old.isNull() || !old->isVisible(); }, 10000)) {
            qWarning("Alt+R did not close the window");
        }
        return;
    }
    case ResetBy::MenuItem:
        window->findChild<QAction*>(QStringLiteral("New"))->trigger();
        return;
    case ResetBy::F1:
        pressKey(*window, Qt::Key_F1);
        return;
    }
}

// Reaches the same exit by four routes. A test that expects the farewell box must have its handler
// armed before calling this.
void requestExit(Form1* window, ExitBy by)
{
    switch (by) {
    case ExitBy::Button:
        click(*window, buttonOf(*window, QStringLiteral("ComExit")));
        return;
    case ExitBy::AccessKey:
        pressKey(*window, Qt::Key_E, Qt::AltModifier);
        // The click of an access key comes later than the key press, so the event loop has to run
        // for a while before this returns.
        QTest::qWait(300);
        return;
    case ExitBy::MenuItem:
        window->findChild<QAction*>(QStringLiteral("Exit"))->trigger();
        return;
    case ExitBy::F2:
        pressKey(*window, Qt::Key_F2);
        return;
    }
}

} // namespace

// The test tables hold these enums as typed columns, which needs them known to Qt's metatype
// system. The macro specialises a Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(ResetBy)
Q_DECLARE_METATYPE(ExitBy)
Q_DECLARE_METATYPE(Dismiss)

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { dropOffscreenNotices(); }
    // Reading and zeroing in one step keeps a failed activation from being charged to the next
    // test as well.
    void cleanup() { QCOMPARE(std::exchange(g_notActivated, 0), 0); }

    void applicationIdentity();
    void startShowsOneCentredWindowAtRest();
    void resetFromAnyStateGivesOneFreshWindow_data();
    void resetFromAnyStateGivesOneFreshWindow();
    void manyResetsLeaveExactlyOneWindow();
    void freshWindowsShareTheOneIcon();
    void thousandResetsKeepOneWindowAndFlatMemory();
    void exitSaysGoodByeThenEnds_data();
    void exitSaysGoodByeThenEnds();
    void frameCloseEndsWithoutFarewell();
};

void ShellTest::applicationIdentity()
{
    setApplicationIdentity();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Korvinel"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.00.0003"));
    QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    // Nothing may be appended to the window's title.
    QVERIFY(QGuiApplication::applicationDisplayName() == QCoreApplication::applicationName());
}

// Values are collected inside the callback and compared after runProgram() returns. A failing
// QCOMPARE inside the lambda would only leave the lambda, skipping the close() that ends the
// program.
void ShellTest::startShowsOneCentredWindowAtRest()
{
    auto shell = std::make_unique<Shell>();
    QRect frame;
    QRect screen;
    bool atRest = false;
    QString focus;
    const int result = runProgram([&] {
        shell->start();
        Form1* window = shell->window();
        makeActive(window);
        frame = window->frameGeometry();
        screen = window->screen()->geometry();
        atRest = isAtRest(*window) && stateIsZero(window->boardState());
        // Read while the window is active: without an active window the application has no focus
        // widget and this pointer would be null.
        focus = QApplication::focusWidget()->objectName();
        window->close();
    });
    QCOMPARE(result, 0);
    QVERIFY(atRest);
    QCOMPARE(focus, QStringLiteral("ComView"));
    // One pixel of slack, because QRect::center() rounds. On a screen 800 wide the centre is 399;
    // a frame 633 wide has its centre at 399 when placed at x = 83 and at 400 when placed at x =
    // 84.
    QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
}

void ShellTest::resetFromAnyStateGivesOneFreshWindow_data()
{
    QTest::addColumn<ResetBy>("by");
    QTest::newRow("Reset button") << ResetBy::Button;
    QTest::newRow("Alt+R") << ResetBy::AccessKey;
    QTest::newRow("File > New") << ResetBy::MenuItem;
    QTest::newRow("F1") << ResetBy::F1;
}

void ShellTest::resetFromAnyStateGivesOneFreshWindow()
{
    QFETCH(ResetBy, by);
    auto shell = std::make_unique<Shell>();
    bool oldWindowGone = false;
    bool freshWindow = false;
    bool centredAgain = false;
    QSize clientSize;
    int windows = 0;
    float topAfterClick = 0;
    bool aliveAfterLoop = false;

    const int result = runProgram([&] {
        shell->start();
        // Becomes null only when the window is really deleted, which is how oldWindowGone tells
        // deletion from mere closing.
        QPointer<Form1> first = shell->window();
        makeActive(first);
        const QPoint startPosition = first->pos();
        // Every kind of state: beads mid-cycle, hexadecimal mode, answers hidden, a typed
        // number, the window moved and resized.
        click(*first, commandOf(*first, 1));
        for (int i = 0; i < 3; ++i) {
            click(*first, commandOf(*first, 20));
        }
        click(*first, buttonOf(*first, QStringLiteral("ComHex")));
        click(*first, buttonOf(*first, QStringLiteral("ComHide")));
        textBinOf(*first)->setText(QStringLiteral("42"));
        first->move(startPosition + QPoint(40, 30));
        first->resize(900, 700);

        requestReset(first, by);
        QTest::qWait(50);  // the event loop runs: the old window is deleted, the program goes on

        Form1* fresh = shell->window();
        oldWindowGone = first.isNull();
        windows = int(openWindows().size());
        freshWindow = fresh != nullptr && isAtRest(*fresh) && stateIsZero(fresh->boardState());
        clientSize = fresh->surface()->size();
        // The old window was moved by (40, 30), so equality here shows that the new one is placed
        // afresh and does not inherit the position.
        centredAgain = fresh->pos() == startPosition;
        makeActive(fresh);
        click(*fresh, commandOf(*fresh, 1));  // every counter at 0: the cycle starts again
        topAfterClick = fresh->surface()->beadTop(BeadArray::Shape1, 0);
        // This timer fires after the callback has returned, so it proves that closing the old
        // window did not end the event loop. It may use only variables of the test function,
        // reached by reference; the callback's own locals are gone by then.
        QTimer::singleShot(20, [&] {
            aliveAfterLoop = true;
            shell->window()->close();
        });
    });

    QCOMPARE(result, 0);
    QVERIFY(oldWindowGone);
    QCOMPARE(windows, 1);
    QVERIFY(freshWindow);
    QCOMPARE(clientSize, QSize(632, 434));
    QVERIFY(centredAgain);
    QCOMPARE(topAfterClick, 1800.0f);
    QVERIFY(aliveAfterLoop);
}

void ShellTest::manyResetsLeaveExactlyOneWindow()
{
    auto shell = std::make_unique<Shell>();
    QList<int> counts;
    const int result = runProgram([&] {
        shell->start();
        for (int i = 0; i < 30; ++i) {
            Form1* window = shell->window();
            makeActive(window);
            // With i running from 0 to 29, commands 1 to 30 are each clicked once, and the Reset
            // then alternates between button and F1.
            click(*window, commandOf(*window, 1 + i % 30));
            requestReset(window, i % 2 == 0 ? ResetBy::Button : ResetBy::F1);
            QTest::qWait(1);
            // Deferred deletions normally wait until control returns to the right event loop
            // level, and this code is still inside a callback. Sending them explicitly makes the
            // old window go before it is counted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Packs both counts into one number: 11 is one open window and one in existence, while
            // a closed window left undeleted would give 12.
            counts << int(openWindows().size()) * 10 + existingWindows();
        }
        shell->window()->close();
    });
    QCOMPARE(result, 0);
    QCOMPARE(counts, QList<int>(30, 11));  // one open window, one window in existence
}

// Qt keys the scaled copies of an icon in its process-wide pixmap cache by the picture's
// identity: a picture built anew for each window would leave a new entry behind at every Reset.
void ShellTest::freshWindowsShareTheOneIcon()
{
    setApplicationIdentity();
    auto shell = std::make_unique<Shell>();
    // Equal keys collapse in a set, so three windows sharing one icon leave a single element. The
    // comparison at the end also requires that element to be the application's own icon.
    QSet<qint64> icons;
    QSet<qint64> pictures;
    const int result = runProgram([&] {
        shell->start();
        for (int i = 0; i < 3; ++i) {
            Form1* window = shell->window();
            icons << window->windowIcon().cacheKey();
            pictures << window->windowIcon().pixmap(QSize(32, 32)).cacheKey();
            click(*window, buttonOf(*window, QStringLiteral("ComReset")));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        shell->window()->close();
    });
    QCOMPARE(result, 0);
    QCOMPARE(icons, QSet<qint64>{QApplication::windowIcon().cacheKey()});
    QCOMPARE(pictures, QSet<qint64>{QApplication::windowIcon().pixmap(QSize(32, 32)).cacheKey()});
}

// What this process holds, in bytes. Resident memory as a whole also counts the pages of
// mapped libraries and fonts, which the page cache brings in and takes away as it likes
// (a cold cache in a fresh root shows them arriving during the run); the program's own
// memory is its anonymous resident memory and what the allocator has handed out.
struct MemoryUse {
    // The fields stay at -1 when a value could not be read, which the memory test relies on to
    // notice a failed measurement.
    qint64 anonymous = -1;  // RssAnon
    qint64 files = -1;      // RssFile: mapped files, fonts and libraries
    qint64 shared = -1;     // RssShmem: shared memory, X11's image transfer included
    qint64 allocated = -1;  // malloc's bytes in use
};

// Takes the resident figures from Linux's /proc and the allocated bytes from glibc's allocator.
MemoryUse memoryUse()
{
    MemoryUse use;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const std::pair<QByteArray, qint64 MemoryUse::*> fields[] = {
            {"RssAnon:", &MemoryUse::anonymous}, {"RssFile:", &MemoryUse::files}, {"RssShmem:", &MemoryUse::shared}};
        // Read in one go because files under /proc report a size of 0, which makes reading until
        // the end of file unreliable.
        for (const QByteArray& line : status.readAll().split('\n')) {
            for (const auto& [key, member] : fields) {
                if (line.startsWith(key)) {
                    // The kernel gives these in kB. "RssAnon:    5120 kB" loses its key and
                    // padding, yields "5120" as the first word, and is stored as 5242880 bytes.
                    use.*member = line.mid(key.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
                }
            }
        }
    }
    use.allocated = qint64(mallinfo2().uordblks);
    return use;
}

void ShellTest::thousandResetsKeepOneWindowAndFlatMemory()
{
    auto shell = std::make_unique<Shell>();
    int wrongCounts = 0;
    MemoryUse afterTen;
    MemoryUse afterThousand;
    // A fixed seed gives the same clicks and the same choice of Reset in every run, so a failure
    // can be repeated.
    std::mt19937 random(7);
    const int result = runProgram([&] {
        shell->start();
        for (int i = 1; i <= 1000; ++i) {
            Form1* window = shell->window();
            // Zero to three clicks, so some windows are reset without having been touched.
            for (int clicks = int(random() % 4); clicks > 0; --clicks) {
                click(*window, commandOf(*window, 1 + int(random() % 30)));
            }
            if (random() % 2 == 0) {
                click(*window, buttonOf(*window, QStringLiteral("ComReset")));
            } else {
                window->findChild<QAction*>(QStringLiteral("New"))->trigger();
            }
            QCoreApplication::processEvents();
            // processEvents() does not carry out deferred deletions. Without this line the old
            // windows would pile up, spoiling both the counts and the memory figures.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            wrongCounts += openWindows().size() == 1 && existingWindows() == 1 ? 0 : 1;
            // The first windows fill caches that later ones reuse. Measuring from the tenth Reset
            // keeps that one-time cost out of the growth.
            if (i == 10) {
                afterTen = memoryUse();
            }
        }
        afterThousand = memoryUse();
        shell->window()->close();
    }, 300000);  // a thousand windows on a real, busy X server take a while
    QCOMPARE(result, 0);
    QCOMPARE(wrongCounts, 0);
    // Printed before the skip and the checks below, so the figures appear in every build and also
    // when a limit is exceeded.
    qInfo("growth from 10 to 1000 Resets: anonymous %lld KiB, mapped files %lld KiB, shared %lld KiB, "
          "allocated %lld KiB (anonymous after 10 Resets: %lld KiB)",
          (afterThousand.anonymous - afterTen.anonymous) / 1024, (afterThousand.files - afterTen.files) / 1024,
          (afterThousand.shared - afterTen.shared) / 1024, (afterThousand.allocated - afterTen.allocated) / 1024,
          afterTen.anonymous / 1024);
#ifdef KORVINEL_SANITIZE
    QSKIP("AddressSanitizer holds freed memory back on purpose: memory is compared in the plain build");
#else
    // Guards the comparisons that follow: if reading had failed both times, -1 minus -1 would be 0
    // and pass as no growth.
    QVERIFY(afterTen.anonymous > 0);
    // Spread over the 990 Resets between the two measurements, 1048576 bytes is about 1059 bytes
    // each, so even a small leak per window goes over the limit.
    QVERIFY2(afterThousand.anonymous - afterTen.anonymous <= 1024 * 1024, "anonymous memory grew by more than 1 MB");
    QVERIFY2(afterThousand.allocated - afterTen.allocated <= 1024 * 1024, "allocated memory grew by more than 1 MB");
#endif
}

// Each way out is paired with one way of dismissing the box, so four rows cover every value of
// both enums without running all sixteen combinations.
void ShellTest::exitSaysGoodByeThenEnds_data()
{
    QTest::addColumn<ExitBy>("by");
    QTest::addColumn<Dismiss>("dismiss");
    QTest::newRow("Exit button, OK") << ExitBy::Button << Dismiss::OkButton;
    QTest::newRow("Alt+E, Enter") << ExitBy::AccessKey << Dismiss::Enter;
    QTest::newRow("File > Exit, Escape") << ExitBy::MenuItem << Dismiss::Escape;
    QTest::newRow("F2, the box's close control") << ExitBy::F2 << Dismiss::CloseBox;
}

void ShellTest::exitSaysGoodByeThenEnds()
{
    QFETCH(ExitBy, by);
    QFETCH(Dismiss, dismiss);
    auto shell = std::make_unique<Shell>();
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
    bool modal = false;
    bool windowOpenWhileBoxShows = false;
    QTimer inspector;

    const int result = runProgram([&] {
        shell->start();
        Form1* window = shell->window();
        makeActive(window);
        // Armed before the exit is requested: the box is modal, and if it runs its own event loop,
        // requestExit() does not return until something dismisses it.
        whenMessageBoxShows(inspector, [&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->buttons();
            modal = box->isModal();
            // Captured while the box is up, since the order matters: the farewell comes first and
            // the window goes afterwards.
            windowOpenWhileBoxShows = window->isVisible();
            switch (dismiss) {
            case Dismiss::OkButton:
                box->button(QMessageBox::Ok)->click();
                break;
            case Dismiss::Enter:
                QTest::keyClick(box, Qt::Key_Return);
                break;
            case Dismiss::Escape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Dismiss::CloseBox:
                box->close();
                break;
            }
        });
        requestExit(window, by);
    });

    QCOMPARE(result, 0);
    QCOMPARE(title, QStringLiteral("Korvinel"));
    QCOMPARE(text, QStringLiteral("Good Bye!"));
    QCOMPARE(icon, QMessageBox::Warning);
    // Only the size of the list is used here; the button pointers belong to the box and must not
    // be followed once it has gone.
    QCOMPARE(buttons.size(), 1);
    QVERIFY(modal);
    QVERIFY(windowOpenWhileBoxShows);
}

void ShellTest::frameCloseEndsWithoutFarewell()
{
    auto shell = std::make_unique<Shell>();
    // Installed before the program runs, so a box appearing at any moment up to its end is
    // counted.
    BoxWatcher boxes;
    const int result = runProgram([&] {
        shell->start();
        makeActive(shell->window());
        // Leaves the board changed, so the test also shows that closing a window in use brings up
        // no box.
        click(*shell->window(), commandOf(*shell->window(), 3));
        shell->window()->close();
    });
    QCOMPARE(result, 0);
    QCOMPARE(boxes.shown, 0);
    // The shell itself is still alive here, so this checks that it no longer hands out a window
    // after the close.
    QVERIFY(shell->window() == nullptr);
}

KORVINEL_TEST_MAIN(ShellTest)
#include "shell_test.moc"
