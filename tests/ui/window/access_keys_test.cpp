// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The access keys of everything shown at once are unique, in every language: the window's
// buttons and menu titles with the strip as it is during a task, at a level's end and at a
// teacher's list's end; each dialog of a teacher's tasks; each menu, open.

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMultiMap>

#include <array>
#include <memory>

#include "frame_moves.h"
#include "offscreen_main.h"
#include "open_tasks_box.h"
#include "push_button.h"
#include "share_box.h"
#include "task_code.h"
#include "task_drafts.h"
#include "task_editor.h"
#include "task_strip.h"
#include "translations.h"
#include "window_helpers.h"

namespace {

// The size is spelled out: one code too many doesn't compile, but one too few leaves a null
// pointer at the end, which would reach the row names. With the nine screens this makes 19 x 9 =
// 171 rows.
constexpr std::array<const char*, 19> kEveryLanguage{"en", "de", "fr", "es", "pt_BR", "zh_CN", "zh_TW", "ja", "ar", "hi",
                                                     "bn", "ur", "id", "ru", "fa", "vi", "tr", "ko", "th"};

// The screens whose controls show together, each a row of every language.
enum class Screen { Window, Task, LevelEnd, ListEnd, FileMenu, PracticeMenu, TaskEditor, ShareBox, OpenBox };
struct ScreenRow {
    Screen screen;
    const char* name;
};
// The order is free, as a row carries its own enum value. The name only goes into the row's tag,
// as in "de, a task".
constexpr std::array<ScreenRow, 9> kScreens{{
    {Screen::Window, "the window"},
    {Screen::Task, "a task"},
    {Screen::LevelEnd, "a level's end"},
    {Screen::ListEnd, "a list's end"},
    {Screen::FileMenu, "the File menu"},
    {Screen::PracticeMenu, "the Practice menu"},
    {Screen::TaskEditor, "the task editor"},
    {Screen::ShareBox, "the share box"},
    {Screen::OpenBox, "the open box"},
}};

// The access keys that `widget` offers, each with the captions that carry it: its buttons and
// its labels that name a field, as they show; the window's two mode buttons both, as either
// shows in its place.
QMultiMap<QString, QString> accessKeys(const QWidget& widget)
{
    // A multimap keeps both captions when two share a key, and that is how a clash shows up later.
    // A plain map would drop the first one.
    QMultiMap<QString, QString> keys;
    const auto add = [&keys](const QString& caption) {
        // mnemonic() turns "&Reset" into Alt+R, and "&reset" into the same key. A caption without
        // an access key gives an empty sequence and is left out.
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty()) {
            keys.insert(key.toString(), caption);
        }
    };
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>()) {
        const bool modeButton = button->objectName() == QLatin1String("ComHex") ||
                                button->objectName() == QLatin1String("ComBase");
        // isVisibleTo() asks whether the button would show if `widget` did. The dialogs here are
        // built but not shown, so isVisible() would be false for all their buttons.
        if (button->isVisibleTo(&widget) || modeButton) {
            add(button->text());
        }
    }
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        if (label->buddy() != nullptr && label->isVisibleTo(&widget)) {
            add(label->text());
        }
    }
    return keys;
}

QMultiMap<QString, QString> menuTitles(const QMenuBar& bar)
{
    QMultiMap<QString, QString> keys;
    for (const QAction* title : bar.actions()) {
        // Unlike menuItems(), this keeps a title without an access key, filed under the empty
        // string. The check on empty keys at the end of the test then fails and names it.
        keys.insert(QKeySequence::mnemonic(title->text()).toString(), title->text());
    }
    return keys;
}

QMultiMap<QString, QString> menuItems(const QMenu& menu)
{
    QMultiMap<QString, QString> keys;
    for (const QAction* item : menu.actions()) {
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        if (!key.isEmpty()) {
            keys.insert(key.toString(), item->text());
        }
    }
    return keys;
}

// Answers the round's tasks right, one after another, until it ends.
void playToTheEnd(Form1& window)
{
    // A practice must be running. The task is fetched anew on each pass, since pressing Check
    // moves the round on.
    while (!window.practice()->round.finished()) {
        const Task& task = window.practice()->round.task();
        if (task.way == AnswerWay::Typed) {
            window.taskStrip()->answerBox()->setText(QString::fromStdString(answerText(task)));
        } else {
            // solve() runs once, on the board as it stands before the first click, so its clicks
            // must be made in order with nothing else moved between.
            for (const int command : solve(task, window.boardState()).clicks) {
                commandOf(window, command)->click();
            }
        }
        static_cast<QAbstractButton*>(window.taskStrip()->control(StripControl::Check))->click();
    }
}

// Serves as the list to play, the editor's contents and the source of the share box's code. Both
// drafts must be ones that readDraft() accepts, since the task is dereferenced straight away.
TaskList twoTasks()
{
    TaskList list{"Week 3", {}};
    for (const TaskDraft& draft : {TaskDraft{TaskKind::SetRod, "2", "7", "", AnswerBase::Decimal, false},
                                   TaskDraft{TaskKind::DecimalToHex, "", "200", "", AnswerBase::Decimal, true}}) {
        list.tasks.push_back(*readDraft(draft).task);
    }
    return list;
}

} // namespace

// One test function runs for each pair of language and screen. A row installs its language, opens
// a new window, brings it to the wanted state or builds a dialog, and gathers the captions by
// access key in one multimap. A key with more than one caption is a clash.
class AccessKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void uniqueOnEveryScreen_data();
    void uniqueOnEveryScreen();
};

void AccessKeysTest::initTestCase()
{
    dropOffscreenNotices();
    // Set before the first window opens. The environment belongs to the whole process, so the
    // value holds for all rows.
    qputenv("KORVINEL_PRACTICE_SEED", "30");
}

void AccessKeysTest::cleanup()
{
    // Translators belong to the application and outlive the row. QtTest calls this after a failed
    // row too, when the row's window and dialog are already gone.
    installTranslations({}, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void AccessKeysTest::uniqueOnEveryScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("screen");
    for (const char* language : kEveryLanguage) {
        for (const ScreenRow& row : kScreens) {
            QTest::addRow("%s, %s", language, row.name) << QString::fromLatin1(language) << static_cast<int>(row.screen);
        }
    }
}

void AccessKeysTest::uniqueOnEveryScreen()
{
    QFETCH(QString, language);
    QFETCH(int, screen);
    // Has to come before openWindow(), so that the window is built with the language in force.
    installTranslations({language}, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    std::unique_ptr<Form1> window;
    QVERIFY(openWindow(window));

    QMultiMap<QString, QString> keys;
    const auto windowWithStrip = [&] {
        keys = accessKeys(*window);
        // Menu titles and buttons go into one map because both answer to Alt in the same window: a
        // title and a button with the same letter must count as a clash.
        keys.unite(menuTitles(*window->menuBar()));
    };
    // Declared after `window`, so it is destroyed first and takes itself off its parent's list of
    // children. The other way round, the window would delete the dialog and this pointer would
    // delete it again.
    std::unique_ptr<QWidget> dialog;
    switch (static_cast<Screen>(screen)) {
    case Screen::Window:
        windowWithStrip();
        break;
    case Screen::Task:
        window->startPractice(1);
        // Show me too, as it is offered after two wrong tries.
        static_cast<QAbstractButton*>(window->taskStrip()->control(StripControl::Check))->click();
        static_cast<QAbstractButton*>(window->taskStrip()->control(StripControl::Check))->click();
        // Without this check, a strip that didn't offer the button would pass with its key left
        // untested. The two screens below guard their buttons for the same reason.
        QVERIFY(window->taskStrip()->control(StripControl::ShowMe)->isVisible());
        windowWithStrip();
        break;
    case Screen::LevelEnd:
        window->startPractice(1);
        playToTheEnd(*window);
        QVERIFY(window->taskStrip()->control(StripControl::NextLevel)->isVisible());
        windowWithStrip();
        break;
    case Screen::ListEnd:
        window->startTeacherList(twoTasks());
        playToTheEnd(*window);
        QVERIFY(window->taskStrip()->copyResult()->isVisible());
        windowWithStrip();
        break;
    case Screen::FileMenu:
        keys = menuItems(*window->findChild<QMenu*>(QStringLiteral("File")));
        break;
    case Screen::PracticeMenu:
        keys = menuItems(*window->findChild<QMenu*>(QStringLiteral("Practice")));
        QVERIFY(keys.size() >= 9);  // the six levels, Make Tasks, Open Tasks, Stop practising
        break;
    case Screen::TaskEditor:
        dialog = std::make_unique<TaskEditor>(twoTasks(), window.get());
        break;
    case Screen::ShareBox:
        dialog = std::make_unique<ShareBox>(QString::fromStdString(writeTaskCode(twoTasks())), window.get());
        break;
    case Screen::OpenBox:
        dialog = std::make_unique<OpenTasksBox>(window.get());
        break;
    }
    if (dialog) {
        keys = accessKeys(*dialog);
        // size() counts captions, not different keys, so two captions that clash still count as
        // two and are reported below. Fewer than two would leave nothing to compare.
        QVERIFY(keys.size() >= 2);
    }

    QStringList clashes;
    for (const QString& key : keys.uniqueKeys()) {
        QVERIFY2(!key.isEmpty(), qPrintable(QStringList(keys.values(key)).join(QStringLiteral(", "))));
        if (keys.count(key) > 1) {
            // Clashes are collected, not failed on at once, so one run names all of a screen's.
            // Line breaks within captions become spaces to keep the message on one line.
            clashes << key + QStringLiteral(": ") + QStringList(keys.values(key)).join(QStringLiteral(", ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
}

KORVINEL_TEST_MAIN(AccessKeysTest)
#include "access_keys_test.moc"
