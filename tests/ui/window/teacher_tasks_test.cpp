// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's own tasks through the window's own controls: the task editor's fields, each
// kind's, and their reasons; the list, its order and its checks; the share box and its page;
// the open box with a good and a bad code; and a round of the list played to its result line.
// With KORVINEL_SHOTS naming a folder, pictures of the editor and of the window at a list's
// end in English and Arabic go there (desktop-editor-en.png, desktop-list-end-en.png ...).

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenuBar>
#include <QMultiHash>
#include <QTemporaryDir>

#include <memory>

#include "offscreen_main.h"
#include "open_tasks_box.h"
#include "practice_strip.h"
#include "push_button.h"
#include "qt_layout.h"
#include "share_box.h"
#include "shell.h"
#include "task_code.h"
#include "task_drafts.h"
#include "task_editor.h"
#include "task_sharing.h"
#include "task_strip.h"
#include "translations.h"
#include "window_helpers.h"

namespace {

// Looks a child up by its object name and type, at any depth below `dialog`. It ends the whole run
// through qFatal when there is none, so callers use the result without a null check. Where a
// missing widget is itself a result to be tested, call findChild directly, as
// shareGivesTheCodeToCopy does.
template <typename T>
T* part(const QWidget& dialog, const char* name)
{
    auto* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        qFatal("no %s", name);
    }
    return widget;
}

QString said(const Phrase& phrase)
{
    return translatedPhrase(phrase);
}

// Asks the accessibility interface rather than a property of the widget, so a test compares what a
// screen reader would be given.
QString description(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// The kind's row in the editor's combo box.
int kindRow(TaskKind kind)
{
    for (std::size_t i = 0; i < kKindFields.size(); ++i) {
        if (kKindFields[i].kind == kind) {
            return static_cast<int>(i);
        }
    }
    // QComboBox takes -1 as "no item chosen", so a kind that the table lacks would leave the
    // editor without a kind. The row is the index in kKindFields, which holds as long as the combo
    // box lists the kinds in the table's order; fieldsFollowTheKind checks that.
    return -1;
}

// One task as a teacher would type it; "" leaves a field empty. The pointers own nothing, so
// strings made at run time must be kept in named variables until typeTask returns.
struct Typed {
    TaskKind kind;
    const char* rod;
    const char* number;
    const char* rods;
    bool hexadecimal;
};

// Fills the editor and clicks its add button, whether or not the task will be accepted. The Labels
// box is left alone, so it stays as the chosen kind has set it.
void typeTask(TaskEditor& editor, const Typed& typed)
{
    // The kind goes first because choosing it changes which fields are enabled and sets the Labels
    // box.
    part<QComboBox>(editor, "Kind")->setCurrentIndex(kindRow(typed.kind));
    part<QLineEdit>(editor, "Rod")->setText(QString::fromLatin1(typed.rod));
    part<QLineEdit>(editor, "Number")->setText(QString::fromLatin1(typed.number));
    part<QLineEdit>(editor, "Rods")->setText(QString::fromLatin1(typed.rods));
    part<QCheckBox>(editor, "Hexadecimal")->setChecked(typed.hexadecimal);
    part<QPushButton>(editor, "AddTask")->click();
}

// Reads the rows as shown, from top to bottom. Tests compare these with editor.made(), which gives
// the tasks behind them.
QStringList listed(const TaskEditor& editor)
{
    QStringList rows;
    auto* list = part<QListWidget>(editor, "Tasks");
    for (int i = 0; i < list->count(); ++i) {
        rows << list->item(i)->text();
    }
    return rows;
}

// Three tasks of three kinds, as the teacher's list of the tests.
const TaskList& threeTasks()
{
    // Built once, at the first call, so the reference stays valid for the whole run and every test
    // compares with the same list.
    static const TaskList list = [] {
        TaskList made{"Week 3", {}};
        for (const TaskDraft& draft : {TaskDraft{TaskKind::SetRod, "2", "7", "", AnswerBase::Decimal, false},
                                       TaskDraft{TaskKind::ReadRod, "5", "12", "1=3 3=9", AnswerBase::Decimal, false},
                                       TaskDraft{TaskKind::DecimalToHex, "", "200", "", AnswerBase::Decimal, true}}) {
            // The draft's task is taken without a check, so each draft above must be one that
            // readDraft accepts. A draft changed to an invalid one would have no task to
            // dereference here.
            made.tasks.push_back(*readDraft(draft).task);
        }
        return made;
    }();
    return list;
}

// Runs `steps` once the modal dialog of class T shows, while the code that opened it waits.
template <typename T>
void whenShown(const std::function<void(T*)>& steps)
{
    // Call this before the code that opens the dialog: that code blocks in the dialog's own event
    // loop, where this timer still fires. The steps must lead to the dialog being closed, or the
    // opening call never returns. Anything they capture by reference must live until then.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, steps] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<T*>(top);
            if (dialog != nullptr && dialog->isVisible()) {
                // Stopped before the steps run, as they may enter an event loop of their own,
                // where another timeout would run them a second time. The timer has no parent and
                // is inside its own signal here, so it is freed with deleteLater.
                poll->stop();
                poll->deleteLater();
                steps(dialog);
                return;
            }
        }
    });
    poll->start(20);
}

} // namespace

// Each test function, and each row of its data, runs between init and cleanup and so gets a fresh
// window. The folder and the page in it are shared by all of them: a test that changes the page
// must put it back.
class TeacherTasksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fieldsFollowTheKind_data();
    void fieldsFollowTheKind();
    void refusedFieldSaysWhyBesideIt_data();
    void refusedFieldSaysWhyBesideIt();
    void tasksShowAsTheLearnerReadsThem();
    void removeAndMoveActOnTheChosenTask();
    void fullListRefusesOneMore();
    void tryAndShareSayWhatTheListLacks();
    void tryPlaysTheListAtOnce();
    void shareGivesTheCodeToCopy();
    void savePageWritesThePageWithTheCode();
    void savePageSaysWhenThePageIsNotKorvinels();
    void badCodeChangesNothing_data();
    void badCodeChangesNothing();
    void roundOfTheListEndsWithItsResultLine();
    void levelRoundAfterAListHasTheStripOfALevel();
    void resetKeepsTheListAndItsRound();
    void accessKeysAreUniqueInEachDialog();
    void copyResultTakesNoKeyOfTheWindow();
    void editorPictures();

private:
    // The window under test, and the parent of the dialogs that the tests build. It is null during
    // resetKeepsTheListAndItsRound, where a Shell holds the window instead.
    std::unique_ptr<Form1> m_window;
    // Holds the page that KORVINEL_PAGE names and the page that a test saves. It is removed from
    // the disk together with this object.
    QTemporaryDir m_folder;
};

void TeacherTasksTest::initTestCase()
{
    dropOffscreenNotices();
    // A fixed seed gives the level round in badCodeChangesNothing the same tasks in every run.
    qputenv("KORVINEL_PRACTICE_SEED", "30");
    QVERIFY(m_folder.isValid());
    // The page Save Page with These Tasks starts from: a small one of the test's own.
    QFile page(m_folder.filePath(QStringLiteral("korvinel.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // The meta element with its empty content is where the task code goes. The text after it lets
    // a test see that the rest of the page is kept.
    page.write("<!doctype html><html><head><meta charset=\"utf-8\">"
               "<meta name=\"korvinel-tasks\" content=\"\"><title>Korvinel</title></head><body></body></html>\n");
    // Closed so that the bytes are on the disk before anything reads the page by its path.
    page.close();
    qputenv("KORVINEL_PAGE", page.fileName().toLocal8Bit());
    QCOMPARE(installedPagePath(), page.fileName());
}

void TeacherTasksTest::init()
{
    QVERIFY(openWindow(m_window));
}

void TeacherTasksTest::cleanup()
{
    // Dialogs that a test builds on the stack have this window as their parent. They are gone when
    // the test function returns, before this runs; a window destroyed earlier would try to delete
    // them itself.
    m_window.reset();
}

void TeacherTasksTest::fieldsFollowTheKind_data()
{
    QTest::addColumn<int>("row");
    // One row for each entry of the table, so a kind added there is tested without a change here.
    for (std::size_t i = 0; i < kKindFields.size(); ++i) {
        QTest::addRow("%s", std::string(kKindFields[i].name).c_str()) << static_cast<int>(i);
    }
}

void TeacherTasksTest::fieldsFollowTheKind()
{
    QFETCH(int, row);
    const KindFields& fields = kKindFields[static_cast<std::size_t>(row)];
    TaskEditor editor({}, m_window.get());
    editor.show();
    auto* kind = part<QComboBox>(editor, "Kind");
    // The Labels box starts in the opposite state from the one expected, so that it must be
    // changed to pass the check below.
    QCOMPARE(kind->count(), static_cast<int>(kKindFields.size()));
    // Each kind named as the core names it; the labels box checked as the kind has it.
    part<QCheckBox>(editor, "Labels")->setChecked(!fields.labelsShown);
    // Goes to another row and back, because setting the row that is already current sends no
    // change signal. The remainder wraps the last row round to row 0.
    kind->setCurrentIndex((row + 1) % kind->count());
    kind->setCurrentIndex(row);
    QCOMPARE(kind->currentText(), said({fields.name, {}, -1}));
    QCOMPARE(part<QLineEdit>(editor, "Rod")->isEnabled(), fields.rod);
    // An upper limit of 0 in the table means that the kind does not use the field, so the field
    // must be disabled.
    QCOMPARE(part<QLineEdit>(editor, "Number")->isEnabled(), fields.numberHigh > 0);
    QCOMPARE(part<QLineEdit>(editor, "Rods")->isEnabled(), fields.rodsHigh > 0);
    QCOMPARE(part<QCheckBox>(editor, "Hexadecimal")->isEnabled(), fields.base);
    QCOMPARE(part<QCheckBox>(editor, "Labels")->isChecked(), fields.labelsShown);
    // Every field named to a screen reader by its label's words.
    QCOMPARE(part<QLineEdit>(editor, "Rods")->accessibleName(), QStringLiteral("Other rods the frame sets:"));
    // U+2068 and U+2069 isolate each example, so that its rod and number keep their order inside
    // text written from right to left.
    QCOMPARE(description(part<QLineEdit>(editor, "Rods")), QStringLiteral("For example: \u2068rod 2: 7\u2069, \u2068rod 5: 12\u2069"));
}

void TeacherTasksTest::refusedFieldSaysWhyBesideIt_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rod");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("rods");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("reason");
    // The kind travels as an int, which needs no registration as a metatype. The reason is read as
    // UTF-8 because some hold the isolate characters, which Latin-1 lacks.
    const auto row = [](const char* name, TaskKind kind, const char* rod, const char* number, const char* rods,
                        const char* field, const char* reason) {
        QTest::newRow(name) << static_cast<int>(kind) << QString::fromLatin1(rod) << QString::fromLatin1(number)
                            << QString::fromLatin1(rods) << QString::fromLatin1(field) << QString::fromUtf8(reason);
    };
    // In each row a single field is wrong and the others suit the kind, so the refusal can only
    // belong to the field named.
    row("rod 16", TaskKind::SetRod, "16", "7", "", "Rod", "The rods are numbered 1 to 15.");
    row("rod empty", TaskKind::SetRod, "", "7", "", "Rod", "The rods are numbered 1 to 15.");
    row("number 16", TaskKind::SetRod, "1", "16", "", "Number", "Choose a number from 1 to 15.");
    row("digit 9", TaskKind::SetHexDigit, "1", "9", "", "Number", "Choose a number from 10 to 15 (A to F).");
    row("rods unreadable", TaskKind::ReadRod, "5", "12", "2 7", "Rods",
        "Write each rod with its number, for example: \u2068rod 2: 7\u2069, \u2068rod 5: 12\u2069.");
    // Rod 5 already gets 12 from the Rod and Number fields, so "5=3" among the other rods sets it
    // a second time.
    row("rod set twice", TaskKind::ReadRod, "5", "12", "5=3", "Rods", "Rod 5 is set twice.");
    // Adding up uses neither Rod nor Number, so both stay empty; "2=7" is one rod where two are
    // needed.
    row("one rod to add", TaskKind::AddUp, "", "", "2=7", "Rods", "Set two rods or more to add up.");
    row("number 5000", TaskKind::DecimalToHex, "", "5000", "", "Number", "Choose a number from 16 to 4095.");
}

void TeacherTasksTest::refusedFieldSaysWhyBesideIt()
{
    QFETCH(int, kind);
    QFETCH(QString, rod);
    QFETCH(QString, number);
    QFETCH(QString, rods);
    QFETCH(QString, field);
    QFETCH(QString, reason);
    TaskEditor editor({}, m_window.get());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Named strings, because Typed only points at their characters and typeTask reads them later
    // than this line.
    const std::string r = rod.toStdString(), n = number.toStdString(), s = rods.toStdString();
    typeTask(editor, {static_cast<TaskKind>(kind), r.c_str(), n.c_str(), s.c_str(), false});
    // A refused task must not reach the list.
    QCOMPARE(listed(editor), QStringList());
    auto* refused = part<QLineEdit>(editor, field.toLatin1().constData());
    // The label for a field's reason has the field's name with "Reason" added: "Rod" has
    // "RodReason".
    auto* beside = part<QLabel>(editor, (field + QStringLiteral("Reason")).toLatin1().constData());
    QCOMPARE(beside->text(), reason);
    QVERIFY(beside->isVisible());
    // The reason is the field's description, which a screen reader says with it, and the
    // field holds the focus.
    QCOMPARE(description(refused), reason);
    // focusWidget gives the child that holds the focus within the editor, so the check does not
    // depend on the editor being the active window.
    QCOMPARE(editor.focusWidget(), refused);
    // Put right, the task is added and the reason goes.
    const std::string right = field == QLatin1String("Rods") ? (kind == static_cast<int>(TaskKind::AddUp) ? "2=7 3=1" : "1=3")
                              : field == QLatin1String("Rod")  ? "3"
                                                                : std::to_string(kindFields(static_cast<TaskKind>(kind)).numberLow);
    refused->setText(QString::fromStdString(right));
    part<QPushButton>(editor, "AddTask")->click();
    QCOMPARE(listed(editor).size(), 1);
    QVERIFY(beside->isHidden());
    // Tested with contains, not for an empty text, because a field can have a description of its
    // own: Rods goes back to its example.
    QVERIFY(!description(refused).contains(reason));
}

void TeacherTasksTest::tasksShowAsTheLearnerReadsThem()
{
    TaskEditor editor({}, m_window.get());
    editor.show();
    typeTask(editor, {TaskKind::SetRod, "2", "7", "", false});
    typeTask(editor, {TaskKind::ReadRod, "5", "12", "1=3 3=9", false});
    typeTask(editor, {TaskKind::AddUp, "", "", "1=3 2=4", true});
    typeTask(editor, {TaskKind::DecimalToHex, "", "200", "", false});
    QCOMPARE(listed(editor), (QStringList{QStringLiteral("Show 7 on rod 2."), QStringLiteral("How much does rod 5 show?"),
                                          QStringLiteral("What do all the rods add up to in hexadecimal?"),
                                          QStringLiteral("Write 200 in hexadecimal.")}));
    const TaskList made = editor.made();
    QCOMPARE(made.tasks.size(), std::size_t{4});
    // Rods are typed from 1 and stored from 0, in rising order: "1=3 3=9" gives {0, 3} and {2, 9},
    // and the asked rod 5 with its number 12 joins them as {4, 12}.
    QCOMPARE(made.tasks[1].presets, (std::vector<PresetRod>{{0, 3}, {2, 9}, {4, 12}}));
    QCOMPARE(made.tasks[2].base, AnswerBase::Hexadecimal);
    // Decimal to hexadecimal shows the labels unless the teacher says otherwise.
    QVERIFY(made.tasks[3].labelsShown);
    QVERIFY(!made.tasks[0].labelsShown);
}

void TeacherTasksTest::removeAndMoveActOnTheChosenTask()
{
    TaskEditor editor(threeTasks(), m_window.get());
    editor.show();
    const QStringList start = listed(editor);
    QCOMPARE(start.size(), 3);
    auto* list = part<QListWidget>(editor, "Tasks");
    // With the tasks called a, b and c, the steps below give: down, b a c; down, b c a; down
    // again, no change; up, b a c; remove, b c. The choice follows the moved task, so each click
    // acts on a until it is removed.
    list->setCurrentRow(0);
    part<QPushButton>(editor, "MoveDown")->click();
    QCOMPARE(listed(editor), (QStringList{start[1], start[0], start[2]}));
    QCOMPARE(list->currentRow(), 1);
    part<QPushButton>(editor, "MoveDown")->click();
    part<QPushButton>(editor, "MoveDown")->click();  // at the end: stays
    QCOMPARE(listed(editor), (QStringList{start[1], start[2], start[0]}));
    part<QPushButton>(editor, "MoveUp")->click();
    QCOMPARE(listed(editor), (QStringList{start[1], start[0], start[2]}));
    part<QPushButton>(editor, "Remove")->click();
    QCOMPARE(listed(editor), (QStringList{start[1], start[2]}));
    // The rows and the tasks behind them must change together, so both are compared.
    QCOMPARE(editor.made().tasks, (std::vector<Task>{threeTasks().tasks[1], threeTasks().tasks[2]}));
    // The task after the one removed is chosen; the list emptied takes the keyboard.
    QCOMPARE(list->currentRow(), 1);
    // Removes the last row, which has no task after it, so the choice falls back to the row
    // before, row 0.
    part<QPushButton>(editor, "Remove")->click();
    QCOMPARE(list->currentRow(), 0);
    // Move Up stays enabled on the only row, though there is nothing to move past. The three
    // buttons are disabled once the list is empty.
    QVERIFY(part<QPushButton>(editor, "MoveUp")->isEnabled());
    part<QPushButton>(editor, "Remove")->click();
    QCOMPARE(listed(editor), QStringList());
    for (const char* button : {"Remove", "MoveUp", "MoveDown"}) {
        QVERIFY(!part<QPushButton>(editor, button)->isEnabled());
    }
    QCOMPARE(editor.focusWidget(), list);
}

void TeacherTasksTest::fullListRefusesOneMore()
{
    // Parentheses, not braces, make this the vector of kMaxTeacherTasks copies of one task. The
    // same task may stand in a list more than once.
    TaskEditor editor({"", std::vector<Task>(kMaxTeacherTasks, threeTasks().tasks[0])}, m_window.get());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // The focus is put on a field first, so finding it on the list afterwards proves that the
    // refusal moved it.
    part<QLineEdit>(editor, "Number")->setFocus();
    typeTask(editor, {TaskKind::SetRod, "2", "7", "", false});
    QCOMPARE(listed(editor).size(), kMaxTeacherTasks);
    // Its reason beside the list, which takes the keyboard and is described by it.
    auto* list = part<QListWidget>(editor, "Tasks");
    QCOMPARE(part<QLabel>(editor, "ListReason")->text(), QStringLiteral("A list has at most 30 tasks."));
    QCOMPARE(description(list), QStringLiteral("A list has at most 30 tasks."));
    QCOMPARE(editor.focusWidget(), list);
    // The fields are all right here; the refusal belongs to the list, so no field may show a
    // reason.
    QVERIFY(part<QLabel>(editor, "NumberReason")->isHidden());
    // One removed, the task is added.
    part<QPushButton>(editor, "Remove")->click();
    typeTask(editor, {TaskKind::SetRod, "2", "7", "", false});
    QCOMPARE(listed(editor).size(), kMaxTeacherTasks);
    // The added task goes to the end and becomes the chosen one.
    QCOMPARE(list->currentRow(), kMaxTeacherTasks - 1);
    QVERIFY(part<QLabel>(editor, "ListReason")->isHidden());
}

void TeacherTasksTest::tryAndShareSayWhatTheListLacks()
{
    TaskEditor editor({}, m_window.get());
    editor.show();
    // With nothing in the list, Try must leave the editor open and start no round; the last check
    // of this test covers both buttons.
    part<QPushButton>(editor, "Try")->click();
    QVERIFY(editor.isVisible());
    QCOMPARE(part<QLabel>(editor, "ListReason")->text(), QStringLiteral("Add a task first."));
    QCOMPARE(description(part<QListWidget>(editor, "Tasks")), QStringLiteral("Add a task first."));
    typeTask(editor, {TaskKind::SetRod, "2", "7", "", false});
    QVERIFY(part<QLabel>(editor, "ListReason")->isHidden());
    // One character more than the 40 that a title may have.
    part<QLineEdit>(editor, "ListTitle")->setText(QString(41, QLatin1Char('x')));
    part<QPushButton>(editor, "Share")->click();
    QVERIFY(editor.isVisible());
    QCOMPARE(part<QLabel>(editor, "TitleReason")->text(), QStringLiteral("A title has at most 40 characters."));
    QCOMPARE(editor.focusWidget(), part<QLineEdit>(editor, "ListTitle"));
    QCOMPARE(m_window->practice(), nullptr);
}

void TeacherTasksTest::tryPlaysTheListAtOnce()
{
    // Set up before the action is triggered, because trigger() returns only once the editor has
    // closed. The click on Try is what closes it.
    whenShown<TaskEditor>([](TaskEditor* editor) {
        // The spaces tell two values apart: the round gets the title trimmed, "Week 3", while the
        // window keeps it as typed for the next time the editor opens.
        part<QLineEdit>(*editor, "ListTitle")->setText(QStringLiteral("  Week 3 "));
        typeTask(*editor, {TaskKind::SetRod, "2", "7", "", false});
        typeTask(*editor, {TaskKind::DecimalToHex, "", "200", "", false});
        part<QPushButton>(*editor, "Try")->click();
    });
    m_window->findChild<QAction*>(QStringLiteral("MakeTasks"))->trigger();
    QVERIFY(m_window->practice() != nullptr);
    const PracticeRound& round = m_window->practice()->round;
    QVERIFY(round.isTeacherList());
    QCOMPARE(round.title(), std::string("Week 3"));
    QCOMPARE(round.taskCount(), 2);
    // The editor keeps its list for the next time, its title as typed.
    QCOMPARE(m_window->madeTasks().title, std::string("  Week 3 "));
    QCOMPARE(m_window->madeTasks().tasks, round.tasks());
    // The first task is announced in one go: the title, isolated, then the place in the list, then
    // the task.
    QCOMPARE(m_window->spokenFeedback().lastSentence(),
             QStringLiteral("\u2068Week 3\u2069: Task 1 of 2 Show 7 on rod 2."));
}

void TeacherTasksTest::shareGivesTheCodeToCopy()
{
    TaskEditor editor(threeTasks(), m_window.get());
    editor.show();
    // Filled by the steps below while the box is open, and read after it has closed.
    QString code;
    bool saveOffered = false;
    whenShown<ShareBox>([&](ShareBox* box) {
        code = part<QLineEdit>(*box, "TaskCode")->text();
        QVERIFY(part<QLineEdit>(*box, "TaskCode")->isReadOnly());
        // Uses findChild and not part, since part would end the run if the button were absent.
        saveOffered = box->findChild<QPushButton*>(QStringLiteral("SavePage")) != nullptr;
        part<QPushButton>(*box, "CopyCode")->click();
        QCOMPARE(part<QLabel>(*box, "ShareStatus")->text(), QStringLiteral("Copied."));
        // Closes the box, so that the click on Share can return.
        box->reject();
    });
    part<QPushButton>(editor, "Share")->click();
    QCOMPARE(code, QString::fromStdString(writeTaskCode(threeTasks())));
    QCOMPARE(QGuiApplication::clipboard()->text(), code);
    QVERIFY(saveOffered);
}

void TeacherTasksTest::savePageWritesThePageWithTheCode()
{
    const QString target = m_folder.filePath(QStringLiteral("for-class.html"));
    const QString code = QString::fromStdString(writeTaskCode(threeTasks()));
    QString status;
    ShareBox box(code, m_window.get());
    box.show();
    // The steps wait for Qt's own file dialog, whose widgets can be reached from here. Its box for
    // the name has the object name "fileNameEdit", which comes from Qt.
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QStringLiteral("korvinel-tasks.html"));
        // The teacher types where the page goes, in the dialog's box for the name.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        name->setText(target);
        // QFileDialog's accept is protected but QDialog's is public. It is virtual, so the call
        // through the base class still runs the file dialog's own version, with its checks of the
        // name.
        static_cast<QDialog*>(dialog)->accept();  // as its Save button does
    });
    part<QPushButton>(box, "SavePage")->click();
    QCOMPARE(part<QLabel>(box, "ShareStatus")->text(), QStringLiteral("The page is saved."));
    // On failure the message lists the files in the folder, which shows whether the page went
    // there under another name.
    QVERIFY2(QFileInfo::exists(target), qPrintable(QDir(m_folder.path()).entryList().join(u' ')));
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray page = saved.readAll();
    // The code must stand in the content of the same element that was empty in the page at the
    // start, and the end of the page must be unchanged.
    QVERIFY(page.contains("<meta name=\"korvinel-tasks\" content=\"" + code.toLatin1() + "\">"));
    QVERIFY(page.endsWith("</body></html>\n"));
    // Opened from its code, the page's list is the teacher's.
    QCOMPARE(readTaskCode(code.toStdString()).list, threeTasks());
}

void TeacherTasksTest::savePageSaysWhenThePageIsNotKorvinels()
{
    // The page replaced by a file without the element: nothing is asked, nothing written.
    QFile page(installedPagePath());
    QVERIFY(page.open(QIODevice::ReadOnly));
    // Kept in memory to be written back below, since the page is made once in initTestCase and
    // shared by the tests.
    const QByteArray kept = page.readAll();
    page.close();
    QVERIFY(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
    page.write("<html><head><title>Another page</title></head></html>\n");
    page.close();
    ShareBox box(QString::fromStdString(writeTaskCode(threeTasks())), m_window.get());
    box.show();
    // No whenShown is set up, because no file dialog may open: one that did would wait here for an
    // answer.
    part<QPushButton>(box, "SavePage")->click();
    // Read now but compared only after the page is restored. A failed QCOMPARE returns from the
    // function at once, which would leave the wrong page for later tests.
    const QString status = part<QLabel>(box, "ShareStatus")->text();
    QVERIFY(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
    page.write(kept);
    page.close();
    QCOMPARE(status, QStringLiteral("Korvinel's page could not be read, so nothing was saved."));
}

void TeacherTasksTest::badCodeChangesNothing_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sentence");
    const std::string code = writeTaskCode(threeTasks());
    std::string changed = code;
    // Changes the middle character into a 7, or into an 8 if it is a 7 already, so the code
    // differs whatever it holds. Its length stays the same, which separates this row from the one
    // cut short.
    changed[code.size() / 2] = changed[code.size() / 2] == '7' ? '8' : '7';
    QTest::newRow("one character changed") << QString::fromStdString(changed)
                                           << QStringLiteral("This code has a mistake: check each letter and digit.");
    QTest::newRow("cut short") << QString::fromStdString(code.substr(0, code.size() - 5))
                               << QStringLiteral("This code is cut short: copy all of it.");
    QTest::newRow("nothing") << QString() << QStringLiteral("Paste or type the task code, or the link that holds it.");
    // A link whose task part is empty is answered like an empty box, not as a code with a mistake.
    QTest::newRow("a link without a code") << QStringLiteral("https://school.example/korvinel.html#tasks=")
                                           << QStringLiteral("Paste or type the task code, or the link that holds it.");
}

void TeacherTasksTest::badCodeChangesNothing()
{
    QFETCH(QString, code);
    QFETCH(QString, sentence);
    // A round of level 3 under way, its first task answered wrong once, its rod's beads moved.
    m_window->startPractice(3);
    TaskStrip* strip = m_window->taskStrip();
    strip->answerBox()->setText(QStringLiteral("99"));
    click(*m_window, strip->control(StripControl::Check));
    click(*m_window, commandOf(*m_window, 20));
    // This and the values below are copies taken once the round is under way. Comparing with them
    // at the end shows a change to the frame, the tasks, the count of wrong tries, the size or the
    // feedback.
    const VisibleState frame = visibleState(*m_window);
    const std::vector<Task> tasks = m_window->practice()->round.tasks();
    const int wrongTries = m_window->practice()->round.wrongTries();
    const QSize size = m_window->size();
    const QString feedback = static_cast<QLabel*>(strip->control(StripControl::Feedback))->text();

    QString shown, describedAs;
    bool stillOpen = false;
    whenShown<OpenTasksBox>([&](OpenTasksBox* box) {
        part<QLineEdit>(*box, "TaskCode")->setText(code);
        part<QPushButton>(*box, "Start")->click();
        // The click runs its handlers before it returns, so the box's visibility here tells
        // whether the code was refused. It has to be read before reject closes the box.
        stillOpen = box->isVisible();
        shown = part<QLabel>(*box, "CodeProblem")->text();
        describedAs = description(part<QLineEdit>(*box, "TaskCode"));
        box->reject();
    });
    m_window->findChild<QAction*>(QStringLiteral("OpenTasks"))->trigger();
    QVERIFY(stillOpen);
    QCOMPARE(shown, sentence);
    QCOMPARE(describedAs, sentence);
    QVERIFY(visibleState(*m_window) == frame);
    QVERIFY(!m_window->practice()->round.isTeacherList());
    QCOMPARE(m_window->practice()->round.tasks(), tasks);
    QCOMPARE(m_window->practice()->round.wrongTries(), wrongTries);
    QCOMPARE(m_window->size(), size);
    QCOMPARE(static_cast<QLabel*>(strip->control(StripControl::Feedback))->text(), feedback);
}

void TeacherTasksTest::roundOfTheListEndsWithItsResultLine()
{
    const QSize frameOnly = m_window->size();
    const std::string code = writeTaskCode(threeTasks());
    // These steps do not close the box themselves: with a good code Start does so, and the
    // triggered action returns.
    whenShown<OpenTasksBox>([&](OpenTasksBox* box) {
        // A link that holds the code, as a learner gets it.
        part<QLineEdit>(*box, "TaskCode")->setText(QString::fromStdString(taskLink("https://school.example/k.html", code)));
        part<QPushButton>(*box, "Start")->click();
    });
    m_window->findChild<QAction*>(QStringLiteral("OpenTasks"))->trigger();
    QVERIFY(m_window->practice() != nullptr);
    QCOMPARE(m_window->practice()->round.tasks(), threeTasks().tasks);
    // The strip adds its height to the window and leaves the width as it was.
    QCOMPARE(m_window->size(), QSize(frameOnly.width(), frameOnly.height() + px(kTeacherStripHeight)));
    TaskStrip* strip = m_window->taskStrip();
    // The cast is unchecked, so pass only controls that are labels, as Task, Progress and Feedback
    // are.
    const auto text = [strip](StripControl control) { return static_cast<QLabel*>(strip->control(control))->text(); };
    // The title isolated, plain text; the task; its place in the list.
    QCOMPARE(strip->listTitle()->text(), QStringLiteral("\u2068Week 3\u2069"));
    // Plain text, so a title with characters such as < shows as typed and is not taken as markup.
    QCOMPARE(strip->listTitle()->textFormat(), Qt::PlainText);
    QVERIFY(strip->listTitle()->isVisible());
    QCOMPARE(text(StripControl::Task), QStringLiteral("Show 7 on rod 2."));
    QCOMPARE(text(StripControl::Progress), QStringLiteral("Task 1 of 3"));
    // Task 1 right; task 2 wrong twice, then right; task 3 shown by Show me.
    for (const int command : solve(m_window->practice()->round.task(), m_window->boardState()).clicks) {
        click(*m_window, commandOf(*m_window, command));
    }
    click(*m_window, strip->control(StripControl::Check));
    QCOMPARE(text(StripControl::Progress), QStringLiteral("Task 2 of 3"));
    QCOMPARE(text(StripControl::Task), QStringLiteral("How much does rod 5 show?"));
    // Rod 5 shows 12, so two answers are wrong and the third is right, which the result line
    // counts as 3 tries.
    for (const char* answer : {"11", "13", "12"}) {
        strip->answerBox()->setText(QString::fromLatin1(answer));
        click(*m_window, strip->control(StripControl::Check));
    }
    QCOMPARE(text(StripControl::Progress), QStringLiteral("Task 3 of 3"));
    // 200 is C8 in hexadecimal (12 x 16 + 8), so both answers are wrong. Show Me follows them, and
    // the Check after it ends the round.
    for (const char* answer : {"0", "1"}) {
        strip->answerBox()->setText(QString::fromLatin1(answer));
        click(*m_window, strip->control(StripControl::Check));
    }
    click(*m_window, strip->control(StripControl::ShowMe));
    click(*m_window, strip->control(StripControl::Check));
    QVERIFY(m_window->practice()->round.finished());
    // Only task 1 was right at once, hence 1 of 3. Task 3 is listed as shown, and its two wrong
    // answers are not counted as tries.
    const QString result = QStringLiteral("\u2068Week 3\u2069: 1 of 3 right at the first try. Task 2: 3 tries. Task 3: shown.");
    QCOMPARE(text(StripControl::Task), QStringLiteral("1 of 3 right at the first try."));
    QCOMPARE(text(StripControl::Feedback), result);
    // The result line is what the learner sends back: it is said, after the verdict.
    QCOMPARE(m_window->spokenFeedback().lastSentence(), QStringLiteral("Right! ") + result);
    QVERIFY(strip->control(StripControl::Again)->isVisible());
    // The end of a teacher's list offers the list again but no next level.
    QVERIFY(!strip->control(StripControl::NextLevel)->isVisible());
    QVERIFY(strip->copyResult()->isVisible());
    QCOMPARE(strip->copyResult()->accessibleName(), QStringLiteral("Copy Result"));
    QCOMPARE(m_window->focusWidget(), strip->control(StripControl::Again));
    click(*m_window, strip->copyResult());
    QCOMPARE(QGuiApplication::clipboard()->text(), result);
    QCOMPARE(m_window->spokenFeedback().lastSentence(), QStringLiteral("Copied."));
    // Practise again: the same list from its first task.
    click(*m_window, strip->control(StripControl::Again));
    QVERIFY(m_window->practice()->round.isTeacherList());
    // The index counts from 0, while the learner reads "Task 1 of 3".
    QCOMPARE(m_window->practice()->round.index(), 0);
    QCOMPARE(m_window->practice()->round.tasks(), threeTasks().tasks);
    QCOMPARE(text(StripControl::Progress), QStringLiteral("Task 1 of 3"));
    QVERIFY(!strip->copyResult()->isVisible());
    // Stop practising: the window as it was.
    m_window->findChild<QAction*>(QStringLiteral("StopPractising"))->trigger();
    QCOMPARE(m_window->size(), frameOnly);
    // taskStrip() is null from here on, so `strip` is not used after the round is stopped.
    QVERIFY(m_window->taskStrip() == nullptr);
    QCOMPARE(m_window->surface()->markedRod(), -1);
    QVERIFY(textBinOf(*m_window)->isVisible());
}

void TeacherTasksTest::levelRoundAfterAListHasTheStripOfALevel()
{
    const QSize frameOnly = m_window->size();
    m_window->startTeacherList(threeTasks());
    QCOMPARE(m_window->size().height(), frameOnly.height() + px(kTeacherStripHeight));
    // Copied now, because the level round started next lays the strip out anew.
    const QRect taskInList = m_window->taskStrip()->control(StripControl::Task)->geometry();
    // Started without stopping the list first. The height must then be the frame plus one level
    // strip, not the two strips added together.
    m_window->startPractice(1);
    QCOMPARE(m_window->size().height(), frameOnly.height() + px(kStripHeight));
    QVERIFY(!m_window->taskStrip()->listTitle()->isVisible());
    QCOMPARE(m_window->taskStrip()->control(StripControl::Task)->geometry(), toPixels(stripRect(StripControl::Task)));
    QCOMPARE(taskInList, toPixels(teacherStripRect(StripControl::Task)));
    QCOMPARE(m_window->taskStrip()->height(), px(kStripHeight));
}

// The access keys of the buttons, check boxes and labels of `widget`, each with its text.
QMultiHash<QKeySequence, QString> accessKeys(const QWidget& widget)
{
    // A multi-hash keeps every text that claims a key, so a count above 1 is a clash and its
    // values name the rivals.
    QMultiHash<QKeySequence, QString> keys;
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>()) {
        // isVisibleTo ignores whether `widget` itself is shown, so this works on dialogs that were
        // never opened and still leaves out the buttons hidden inside them.
        if (button->isVisibleTo(&widget) && !QKeySequence::mnemonic(button->text()).isEmpty()) {
            keys.insert(QKeySequence::mnemonic(button->text()), button->text());
        }
    }
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        // An access key in a label works through its buddy, the field that gets the focus; in a
        // label without one, the & is no key.
        if (label->buddy() != nullptr && !QKeySequence::mnemonic(label->text()).isEmpty()) {
            keys.insert(QKeySequence::mnemonic(label->text()), label->text());
        }
    }
    return keys;
}

void TeacherTasksTest::accessKeysAreUniqueInEachDialog()
{
    TaskEditor editor(threeTasks(), m_window.get());
    ShareBox share(QString::fromStdString(writeTaskCode(threeTasks())), m_window.get());
    OpenTasksBox open(m_window.get());
    for (const QWidget* dialog : {static_cast<QWidget*>(&editor), static_cast<QWidget*>(&share),
                                  static_cast<QWidget*>(&open)}) {
        const QMultiHash<QKeySequence, QString> keys = accessKeys(*dialog);
        // Guards against an empty result, with which the loop below would pass without checking
        // anything.
        QVERIFY(keys.size() >= 2);
        for (const QKeySequence& key : keys.uniqueKeys()) {
            QVERIFY2(keys.count(key) == 1, qPrintable(dialog->objectName() + QStringLiteral(": ") +
                                                      QStringList(keys.values(key)).join(QStringLiteral(", "))));
        }
    }
}

void TeacherTasksTest::copyResultTakesNoKeyOfTheWindow()
{
    // At a list's end, Copy Result beside the side buttons, the strip's and the menus' keys.
    m_window->startTeacherList({"", {threeTasks().tasks[0]}});
    for (const int command : solve(m_window->practice()->round.task(), m_window->boardState()).clicks) {
        click(*m_window, commandOf(*m_window, command));
    }
    click(*m_window, m_window->taskStrip()->control(StripControl::Check));
    QVERIFY(m_window->taskStrip()->copyResult()->isVisible());
    QMultiHash<QKeySequence, QString> keys = accessKeys(*m_window);
    // The menu titles are actions, not buttons or labels, so accessKeys does not find them.
    for (const QAction* title : m_window->menuBar()->actions()) {
        keys.insert(QKeySequence::mnemonic(title->text()), title->text());
    }
    const QKeySequence copy = QKeySequence::mnemonic(m_window->taskStrip()->copyResult()->text());
    QVERIFY(!copy.isEmpty());
    // Exactly 1, since Copy Result is itself among the window's buttons; a second text means that
    // something else uses its key.
    QVERIFY2(keys.count(copy) == 1, qPrintable(QStringList(keys.values(copy)).join(QStringLiteral(", "))));
}

void TeacherTasksTest::resetKeepsTheListAndItsRound()
{
    // The Shell below makes a window of its own, so the one from init goes first.
    m_window.reset();
    Shell shell;
    shell.start();
    Form1* window = shell.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect frameOnly = window->geometry();
    // The list kept for the editor differs from the list being played, so a reset that mixed the
    // two up would show.
    window->keepMadeTasks({"Week 4", {threeTasks().tasks[2]}});
    window->startTeacherList(threeTasks());
    click(*window, buttonOf(*window, QStringLiteral("ComReset")));
    // The new window comes while events are handled, so the test waits up to five seconds for it.
    // After this, `window` may point to a destroyed window and must not be used.
    QVERIFY(QTest::qWaitFor([&] { return shell.window() != window; }, 5000));
    Form1* fresh = shell.window();
    QVERIFY(QTest::qWaitForWindowExposed(fresh));
    QCOMPARE(fresh->madeTasks(), (TaskList{"Week 4", {threeTasks().tasks[2]}}));
    QVERIFY(fresh->practice() != nullptr && fresh->practice()->round.isTeacherList());
    QCOMPARE(fresh->taskStrip()->listTitle()->text(), QStringLiteral("\u2068Week 3\u2069"));
    // The new window opens at the old place with the strip's height added, and stopping the round
    // below gives back the first geometry exactly.
    QCOMPARE(fresh->geometry(), QRect(frameOnly.topLeft(), frameOnly.size() + QSize(0, px(kTeacherStripHeight))));
    fresh->findChild<QAction*>(QStringLiteral("StopPractising"))->trigger();
    QCOMPARE(fresh->geometry(), frameOnly);
}

void TeacherTasksTest::editorPictures()
{
    const QString folder = qEnvironmentVariable("KORVINEL_SHOTS");
    // A variable that is unset and one set to nothing both give an empty text, so either skips the
    // pictures.
    if (folder.isEmpty()) {
        QSKIP("KORVINEL_SHOTS names no folder for the pictures");
    }
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
        // The language is installed before the window and the editor are built. The window from
        // init was opened earlier, so it is not used for the pictures.
        installTranslations({language}, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        Form1 window;
        TaskEditor editor(threeTasks(), &window);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // A wrong rod, as a teacher might type it, its reason beside it.
        typeTask(editor, {TaskKind::ReadRod, "16", "12", "2=7", false});
        QVERIFY(editor.grab().save(QDir(folder).filePath(QStringLiteral("desktop-editor-%1.png").arg(language))));
        // The window at the list's end: its title, the tally, the result line, Copy Result.
        window.show();
        window.startTeacherList(threeTasks());
        // Each task must be answered right here, typed or set on the rods according to its way; an
        // answer that did not move the round on would keep this loop running.
        while (!window.practice()->round.finished()) {
            // A reference into the round, so it is read only before the Check that moves on, and
            // fetched again for each task.
            const Task& task = window.practice()->round.task();
            if (task.way == AnswerWay::Typed) {
                window.taskStrip()->answerBox()->setText(QString::fromStdString(answerText(task)));
            } else {
                for (const int command : solve(task, window.boardState()).clicks) {
                    commandOf(window, command)->click();
                }
            }
            static_cast<QPushButton*>(window.taskStrip()->control(StripControl::Check))->click();
        }
        QVERIFY(window.grab().save(QDir(folder).filePath(QStringLiteral("desktop-list-end-%1.png").arg(language))));
    }
    // Translations apply to the whole application, and the other tests compare English sentences.
    installTranslations({QStringLiteral("en")}, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// The test class is declared in this .cpp file and not in a header, so the code that moc writes
// for it has to be included here, after the class.
KORVINEL_TEST_MAIN(TeacherTasksTest)
#include "teacher_tasks_test.moc"
