// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher_dialogs.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QFocusEvent>
#include <QVBoxLayout>

#include "qt_layout.h"
#include "spoken_feedback.h"
#include "task_strip.h"

namespace {

// A field of the teacher's dialogs. Reached by Tab or its access key, a line edit chooses
// its text as it takes the focus, and tells a screen reader of that choice and of its caret
// before it tells of the focus: Orca, its focus still on the combo box before the field,
// takes that news for the combo box's own text and moves there silently, so that the field
// is never said. The field chooses its text once the focus is told.
class FieldEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        const Qt::FocusReason reason = event->reason();
        QFocusEvent told(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&told);
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
            QTimer::singleShot(0, this, [this] {
                if (hasFocus()) {
                    selectAll();
                }
            });
        }
    }
};

QString caption(TeacherControl control)
{
    return translatedPhrase({teacherCaption(control), {}, -1});
}

QString phraseText(const Phrase& phrase)
{
    return translatedPhrase(phrase);
}

// A field's reason, or its hint where it has one and no reason: shown in `label` beside the
// field, and the field's accessible description. A changed description is said at once
// while the field holds the focus, so a reason given again is first taken away.
void showReason(QWidget* field, QLabel* label, const QString& reason, const QString& hint = {})
{
    label->setText(reason);
    label->setVisible(!reason.isEmpty());
    const QString description = reason.isEmpty() ? hint : reason;
    if (!reason.isEmpty() && field->accessibleDescription() == description) {
        field->setAccessibleDescription(QString());
    }
    field->setAccessibleDescription(description);
}

// The reason of the field that now holds the focus, said by its dialog as well: from Qt 6.8
// a screen reader (Orca 48) no longer reads a changed description of the focused field,
// so the dialog announces it; before, the description is read and nothing more is needed.
void sayReason([[maybe_unused]] QWidget* field, [[maybe_unused]] const QString& reason)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!reason.isEmpty()) {
        SpokenFeedback::sayInDialog(field->window(), reason);
    }
#endif
}

QLabel* reasonLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->hide();
    return label;
}

// A label for `buddy` with the caption's access key, and the buddy named by its words.
QLabel* captionLabel(QWidget* parent, TeacherControl control, QWidget* buddy)
{
    auto* label = new QLabel(caption(control), parent);
    label->setBuddy(buddy);
    label->setAccessibleName(spokenCaption(label->text()));
    buddy->setAccessibleName(spokenCaption(label->text()));
    return label;
}

QPushButton* captionButton(QWidget* parent, TeacherControl control, const char* name)
{
    auto* button = new QPushButton(caption(control), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(spokenCaption(button->text()));
    button->setAutoDefault(false);
    return button;
}

QFrame* rule(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// What a typed field holds, for the core.
std::string typed(const QLineEdit* field)
{
    return field->text().toStdString();
}

} // namespace

QString installedPagePath()
{
    static const QString path = [] {
        const QString chosen = qEnvironmentVariable("KORVINEL_PAGE");
        return chosen.isEmpty() ? QString::fromLatin1(kInstalledPage) : chosen;
    }();
    return path;
}

// -- the task editor -----------------------------------------------------------------------------

TaskEditor::TaskEditor(const TaskList& made, QWidget* parent) : QDialog(parent), m_tasks(made.tasks)
{
    setObjectName(QStringLiteral("TaskEditor"));
    setWindowTitle(caption(TeacherControl::EditorTitle));
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    // The reasons beside the fields read in a line or two.
    grid->setColumnMinimumWidth(2, px(3300));
    int row = 0;

    // The list: its title and its tasks, in the keyboard's order as they show.
    m_title = new FieldEdit(QString::fromStdString(made.title), this);
    m_title->setObjectName(QStringLiteral("ListTitle"));
    grid->addWidget(captionLabel(this, TeacherControl::TitleLabel, m_title), row, 0);
    grid->addWidget(m_title, row, 1);
    m_titleReason = reasonLabel(this, "TitleReason");
    grid->addWidget(m_titleReason, row++, 2);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("Tasks"));
    m_list->setMinimumWidth(px(4800));
    grid->addWidget(captionLabel(this, TeacherControl::TaskListLabel, m_list), row, 0, Qt::AlignTop);
    grid->addWidget(m_list, row, 1);
    auto* moves = new QVBoxLayout;
    m_remove = captionButton(this, TeacherControl::Remove, "Remove");
    m_moveUp = captionButton(this, TeacherControl::MoveUp, "MoveUp");
    m_moveDown = captionButton(this, TeacherControl::MoveDown, "MoveDown");
    moves->addWidget(m_remove);
    moves->addWidget(m_moveUp);
    moves->addWidget(m_moveDown);
    moves->addStretch();
    m_listReason = reasonLabel(this, "ListReason");
    moves->addWidget(m_listReason);
    grid->addLayout(moves, row++, 2);
    connect(m_remove, &QPushButton::clicked, this, &TaskEditor::removeTask);
    connect(m_moveUp, &QPushButton::clicked, this, [this] { moveTask(-1); });
    connect(m_moveDown, &QPushButton::clicked, this, [this] { moveTask(1); });
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int current) {
        for (QPushButton* button : {m_remove, m_moveUp, m_moveDown}) {
            button->setEnabled(current >= 0);
        }
    });

    grid->addWidget(rule(this), row++, 0, 1, 3);

    // One more task: its kind, then the fields the kind uses.
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("Kind"));
    for (const KindFields& fields : kKindFields) {
        m_kind->addItem(phraseText({fields.name, {}, -1}));
    }
    grid->addWidget(captionLabel(this, TeacherControl::KindLabel, m_kind), row, 0);
    grid->addWidget(m_kind, row, 1);
    m_kindReason = reasonLabel(this, "KindReason");
    grid->addWidget(m_kindReason, row++, 2);

    const auto addField = [&](TeacherControl control, const char* name, const char* reasonName, QLabel*& reason) {
        auto* field = new FieldEdit(this);
        field->setObjectName(QString::fromLatin1(name));
        grid->addWidget(captionLabel(this, control, field), row, 0);
        grid->addWidget(field, row, 1);
        reason = reasonLabel(this, reasonName);
        grid->addWidget(reason, row++, 2);
        return field;
    };
    m_rod = addField(TeacherControl::RodLabel, "Rod", "RodReason", m_rodReason);
    m_number = addField(TeacherControl::NumberLabel, "Number", "NumberReason", m_numberReason);
    m_rods = addField(TeacherControl::RodsLabel, "Rods", "RodsReason", m_rodsReason);
    m_rodsHint = new QLabel(caption(TeacherControl::RodsHint), this);
    m_rodsHint->setObjectName(QStringLiteral("RodsHint"));
    m_rodsHint->setTextFormat(Qt::PlainText);
    m_rods->setPlaceholderText(m_rodsHint->text());
    m_rods->setAccessibleDescription(m_rodsHint->text());
    grid->addWidget(m_rodsHint, row++, 1);

    m_hexadecimal = new QCheckBox(caption(TeacherControl::HexadecimalBox), this);
    m_hexadecimal->setObjectName(QStringLiteral("Hexadecimal"));
    m_hexadecimal->setAccessibleName(spokenCaption(m_hexadecimal->text()));
    grid->addWidget(m_hexadecimal, row++, 1, 1, 2);
    m_labels = new QCheckBox(caption(TeacherControl::LabelsBox), this);
    m_labels->setObjectName(QStringLiteral("Labels"));
    m_labels->setAccessibleName(spokenCaption(m_labels->text()));
    grid->addWidget(m_labels, row++, 1, 1, 2);

    auto* add = captionButton(this, TeacherControl::AddTask, "AddTask");
    // Enter in a field adds the task.
    add->setDefault(true);
    grid->addWidget(add, row++, 1, Qt::AlignLeading);
    connect(add, &QPushButton::clicked, this, &TaskEditor::addTask);

    grid->addWidget(rule(this), row++, 0, 1, 3);

    auto* ends = new QHBoxLayout;
    ends->addStretch();
    auto* play = captionButton(this, TeacherControl::Try, "Try");
    auto* share = captionButton(this, TeacherControl::Share, "Share");
    auto* close = captionButton(this, TeacherControl::Close, "Close");
    ends->addWidget(play);
    ends->addWidget(share);
    ends->addWidget(close);
    grid->addLayout(ends, row++, 0, 1, 3);
    connect(play, &QPushButton::clicked, this, &TaskEditor::tryList);
    connect(share, &QPushButton::clicked, this, &TaskEditor::share);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    connect(m_kind, &QComboBox::currentIndexChanged, this, &TaskEditor::kindChosen);
    kindChosen();
    showTasks(m_tasks.empty() ? -1 : 0);
    m_title->setFocus();
}

void TaskEditor::kindChosen()
{
    const KindFields& fields = kKindFields[static_cast<std::size_t>(std::max(m_kind->currentIndex(), 0))];
    // The fields the kind does not use are not read: they are disabled, their reasons gone.
    const auto use = [](QWidget* field, QLabel* reason, bool used, const QString& hint = {}) {
        field->setEnabled(used);
        if (!used && reason != nullptr) {
            showReason(field, reason, QString(), hint);
        }
    };
    use(m_rod, m_rodReason, fields.rod);
    use(m_number, m_numberReason, fields.numberHigh > 0);
    use(m_rods, m_rodsReason, fields.rodsHigh > 0, m_rodsHint->text());
    m_rodsHint->setEnabled(fields.rodsHigh > 0);
    use(m_hexadecimal, nullptr, fields.base);
    if (!fields.base) {
        m_hexadecimal->setChecked(false);
    }
    m_labels->setChecked(fields.labelsShown);
}

void TaskEditor::addTask()
{
    TaskDraft draft;
    draft.kind = kKindFields[static_cast<std::size_t>(std::max(m_kind->currentIndex(), 0))].kind;
    draft.rod = typed(m_rod);
    draft.number = typed(m_number);
    draft.rods = typed(m_rods);
    draft.base = m_hexadecimal->isChecked() ? AnswerBase::Hexadecimal : AnswerBase::Decimal;
    draft.labelsShown = m_labels->isChecked();
    const DraftReading reading = readDraft(draft);

    struct Place {
        TaskField field;
        QWidget* widget;
        QLabel* reason;
        QString hint;
    };
    const std::array<Place, 4> places{{
        {TaskField::Kind, m_kind, m_kindReason, {}},
        {TaskField::Rod, m_rod, m_rodReason, {}},
        {TaskField::Number, m_number, m_numberReason, {}},
        {TaskField::Rods, m_rods, m_rodsReason, m_rodsHint->text()},
    }};
    QWidget* first = nullptr;
    for (const Place& place : places) {
        const auto problem = std::find_if(reading.problems.begin(), reading.problems.end(),
                                          [&](const FieldProblem& p) { return p.field == place.field; });
        const QString reason = problem == reading.problems.end() ? QString() : phraseText(problem->why);
        if (!reason.isEmpty() && first == nullptr) {
            first = place.widget;
        }
        showReason(place.widget, place.reason, reason, place.hint);
    }
    if (!reading.task) {
        // The focus on the first field refused, where its reason is said.
        if (first != nullptr && !first->hasFocus()) {
            first->setFocus(Qt::OtherFocusReason);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(first)) {
            edit->selectAll();
        }
        for (const Place& place : places) {
            if (place.widget == first) {
                sayReason(first, place.reason->text());
            }
        }
        return;
    }
    if (const auto full = checkListSize(m_tasks.size() + 1)) {
        showReason(m_list, m_listReason, phraseText(full->why));
        return;
    }
    showReason(m_list, m_listReason, QString());
    m_tasks.push_back(*reading.task);
    showTasks(static_cast<int>(m_tasks.size()) - 1);
}

void TaskEditor::removeTask()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_tasks.size())) {
        return;
    }
    m_tasks.erase(m_tasks.begin() + row);
    showTasks(std::min(row, static_cast<int>(m_tasks.size()) - 1));
    if (m_tasks.empty()) {
        m_list->setFocus(Qt::OtherFocusReason);
    }
}

void TaskEditor::moveTask(int by)
{
    const int row = m_list->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= static_cast<int>(m_tasks.size())) {
        return;
    }
    std::swap(m_tasks[static_cast<std::size_t>(row)], m_tasks[static_cast<std::size_t>(to)]);
    showTasks(to);
}

void TaskEditor::showTasks(int current)
{
    m_list->clear();
    for (const Task& task : m_tasks) {
        // Each task as the learner will read it.
        m_list->addItem(phraseText(taskPhrase(task)));
    }
    m_list->setCurrentRow(current);
    for (QPushButton* button : {m_remove, m_moveUp, m_moveDown}) {
        button->setEnabled(current >= 0);
    }
}

TaskList TaskEditor::made() const
{
    return {typed(m_title), m_tasks};
}

std::optional<TaskList> TaskEditor::checkedList()
{
    const TitleReading title = checkTitle(typed(m_title));
    const auto size = checkListSize(m_tasks.size());
    showReason(m_title, m_titleReason, title.problem ? phraseText(title.problem->why) : QString());
    showReason(m_list, m_listReason, size ? phraseText(size->why) : QString());
    if (title.problem) {
        m_title->setFocus(Qt::OtherFocusReason);
        m_title->selectAll();
        sayReason(m_title, m_titleReason->text());
        return std::nullopt;
    }
    if (size) {
        m_list->setFocus(Qt::OtherFocusReason);
        sayReason(m_list, m_listReason->text());
        return std::nullopt;
    }
    return TaskList{title.title, m_tasks};
}

void TaskEditor::tryList()
{
    if (const auto list = checkedList()) {
        m_toPlay = *list;
        accept();
    }
}

void TaskEditor::share()
{
    if (const auto list = checkedList()) {
        ShareBox box(QString::fromStdString(writeTaskCode(*list)), this);
        box.exec();
    }
}

// -- the share box ---------------------------------------------------------------------------------

ShareBox::ShareBox(const QString& code, QWidget* parent) : QDialog(parent), m_code(code)
{
    setObjectName(QStringLiteral("ShareBox"));
    setWindowTitle(caption(TeacherControl::ShareTitle));
    auto* layout = new QVBoxLayout(this);
    auto* codeField = new QLineEdit(code, this);
    codeField->setObjectName(QStringLiteral("TaskCode"));
    codeField->setReadOnly(true);
    codeField->setMinimumWidth(px(6000));
    // The code reads left to right in every language: its letters and digits are no words.
    codeField->setLayoutDirection(Qt::LeftToRight);
    layout->addWidget(captionLabel(this, TeacherControl::CodeLabel, codeField));
    layout->addWidget(codeField);

    auto* buttons = new QHBoxLayout;
    auto* copy = captionButton(this, TeacherControl::CopyCode, "CopyCode");
    buttons->addWidget(copy);
    connect(copy, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(m_code);
        say(caption(TeacherControl::Copied));
    });
    // The page is offered only where it is installed.
    if (QFileInfo(installedPagePath()).isFile()) {
        auto* save = captionButton(this, TeacherControl::SavePage, "SavePage");
        buttons->addWidget(save);
        connect(save, &QPushButton::clicked, this, &ShareBox::savePage);
    }
    buttons->addStretch();
    auto* close = captionButton(this, TeacherControl::Close, "Close");
    buttons->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(buttons);

    m_status = reasonLabel(this, "ShareStatus");
    layout->addWidget(m_status);
    codeField->setFocus();
    codeField->selectAll();
}

void ShareBox::say(const QString& sentence)
{
    m_status->setText(sentence);
    m_status->show();
    SpokenFeedback::sayInDialog(this, sentence);
}

void ShareBox::savePage()
{
    // The page is read first: where it cannot be, the teacher is not asked where to save it.
    QFile page(installedPagePath());
    std::optional<std::string> withTasks;
    if (page.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = page.readAll();
        withTasks = pageWithTasks(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                  m_code.toStdString());
    }
    if (!withTasks) {
        say(caption(TeacherControl::PageUnreadable));
        return;
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    const QString target = QFileDialog::getSaveFileName(this, spokenCaption(caption(TeacherControl::SavePage)),
                                                        QDir(folder).filePath(QStringLiteral("korvinel-tasks.html")));
    if (target.isEmpty()) {
        return;  // the teacher chose not to save
    }
    QSaveFile file(target);
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(withTasks->data(), static_cast<qint64>(withTasks->size())) ==
                           static_cast<qint64>(withTasks->size()) &&
                       file.commit();
    say(caption(saved ? TeacherControl::PageSaved : TeacherControl::PageNotSaved));
}

// -- the open box ------------------------------------------------------------------------------------

OpenTasksBox::OpenTasksBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OpenTasksBox"));
    setWindowTitle(caption(TeacherControl::OpenTitle));
    auto* layout = new QVBoxLayout(this);
    m_code = new FieldEdit(this);
    m_code->setObjectName(QStringLiteral("TaskCode"));
    m_code->setMinimumWidth(px(6000));
    layout->addWidget(captionLabel(this, TeacherControl::OpenLabel, m_code));
    layout->addWidget(m_code);
    m_reason = reasonLabel(this, "CodeProblem");
    layout->addWidget(m_reason);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* start = captionButton(this, TeacherControl::Start, "Start");
    start->setDefault(true);  // Enter in the box starts
    auto* cancel = captionButton(this, TeacherControl::Cancel, "Cancel");
    buttons->addWidget(start);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(start, &QPushButton::clicked, this, &OpenTasksBox::start);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_code->setFocus();
}

void OpenTasksBox::start()
{
    CodeReading reading = readTaskCode(m_code->text().toStdString());
    if (reading.problem == CodeProblem::None) {
        showReason(m_code, m_reason, QString());
        m_list = std::move(reading.list);
        accept();
        return;
    }
    // One sentence, beside the box and said with it; the box keeps the focus, its text chosen.
    if (!m_code->hasFocus()) {
        m_code->setFocus(Qt::OtherFocusReason);
    }
    showReason(m_code, m_reason, phraseText(codeProblemPhrase(reading)));
    m_code->selectAll();
    sayReason(m_code, m_reason->text());
}
