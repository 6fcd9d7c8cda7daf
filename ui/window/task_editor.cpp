// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The task editor's window: its fields, its list and its buttons, and each turn of the
// core's editor drawn and said.

#include "task_editor.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "qt_layout.h"
#include "share_box.h"
#include "spoken_feedback.h"
#include "task_code.h"
#include "task_drafts.h"

// Lets a teacher build a list of tasks, with the rules and the tasks themselves held by m_editor
// and only the widgets held here. A button hands its request to m_editor, and the turn that comes
// back goes through apply(), which shows reasons, redraws the list, moves the focus and speaks.
// The chosen row is shared: the list widget reports it to m_editor, and showTasks() sets it back
// from there after a redraw. Try and Share first pass checkedList(), so they go on only with a
// list that m_editor has given out. The constructor has to create all the fields before
// kindChosen() and showTasks() run.
TaskEditor::TaskEditor(const TaskList& made, QWidget* parent) : QDialog(parent), m_editor(made.tasks)
{
    setObjectName(QStringLiteral("TaskEditor"));
    setWindowTitle(caption(TeacherControl::EditorTitle));
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    // The reasons beside the fields read in a line or two.
    grid->setColumnMinimumWidth(2, px(3300));
    // Counts the grid's rows; the last widget placed in a row moves it on, so a new row can be put
    // in without renumbering the rest.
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
    connect(m_remove, &QPushButton::clicked, this, [this] { apply(m_editor.remove()); });
    // Minus one moves the chosen task towards the top of the list, and plus one towards its end.
    connect(m_moveUp, &QPushButton::clicked, this, [this] { apply(m_editor.move(-1)); });
    connect(m_moveDown, &QPushButton::clicked, this, [this] { apply(m_editor.move(1)); });
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int current) {
        // The editor must know the new row first, because showListButtons() asks it whether the
        // buttons can act. Qt gives -1 when no row is current.
        m_editor.choose(current);
        showListButtons();
    });

    grid->addWidget(rule(this), row++, 0, 1, 3);

    // One more task: its kind, then the fields the kind uses.
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("Kind"));
    // Items are added in the table's order with no data of their own, so the index in the box is
    // also the index into kKindFields. Sorting or filtering the items would break kindChosen() and
    // draft().
    for (const KindFields& fields : kKindFields) {
        m_kind->addItem(translatedPhrase({fields.name, {}, -1}));
    }
    grid->addWidget(captionLabel(this, TeacherControl::KindLabel, m_kind), row, 0);
    grid->addWidget(m_kind, row, 1);
    m_kindReason = reasonLabel(this, "KindReason");
    grid->addWidget(m_kindReason, row++, 2);

    // Builds one row of caption, field and reason. The field is returned and the reason label
    // comes back through the reference, so each call fills two members. It captures locals by
    // reference and must not outlive the constructor.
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
    m_rodsHint = new QLabel(translatedPhrase(rodsHintPhrase()), this);
    m_rodsHint->setObjectName(QStringLiteral("RodsHint"));
    m_rodsHint->setTextFormat(Qt::PlainText);
    m_rods->setPlaceholderText(m_rodsHint->text());
    // The same hint is given as a description too, for assistive technology, since a placeholder
    // disappears once something is typed.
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
    // The draft is read at the click, so it holds what the fields say then.
    connect(add, &QPushButton::clicked, this, [this] { apply(m_editor.add(draft())); });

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

    // Connected only now because the first addItem already changes the index from -1 to 0, which
    // would have called kindChosen() before its fields existed. The call below does that first
    // round by hand.
    connect(m_kind, &QComboBox::currentIndexChanged, this, &TaskEditor::kindChosen);
    kindChosen();
    showTasks();
    m_title->setFocus();
}

// Fits the fields to the chosen kind. Disabling a field leaves its text in place, so a teacher who
// goes back to the earlier kind finds it again.
void TaskEditor::kindChosen()
{
    // An empty choice gives index -1, which is raised to 0 so that the first kind is used and the
    // table is not read out of range.
    const KindFields& fields = kKindFields[static_cast<std::size_t>(std::max(m_kind->currentIndex(), 0))];
    // The fields the kind does not use are not read: they are disabled, their reasons gone.
    const auto use = [](QWidget* field, QLabel* reason, bool used, const QString& hint = {}) {
        field->setEnabled(used);
        if (!used && reason != nullptr) {
            showReason(field, reason, QString(), hint);
        }
    };
    use(m_rod, m_rodReason, fields.rod);
    // An upper bound of 0 marks a field that the kind does not use, here and for the rods.
    use(m_number, m_numberReason, fields.numberHigh > 0);
    use(m_rods, m_rodsReason, fields.rodsHigh > 0, m_rodsHint->text());
    m_rodsHint->setEnabled(fields.rodsHigh > 0);
    use(m_hexadecimal, nullptr, fields.base);
    if (!fields.base) {
        // draft() reads the tick even from a disabled box, so a tick left over from another kind
        // would still ask for hexadecimal.
        m_hexadecimal->setChecked(false);
    }
    // Each change of kind sets this back to the kind's own default, over what the teacher had
    // ticked.
    m_labels->setChecked(fields.labelsShown);
}

// Gathers the raw input, including the text of disabled fields; nothing is checked here, and
// problems come back in the turn from m_editor.add().
TaskDraft TaskEditor::draft() const
{
    TaskDraft draft;
    draft.kind = kKindFields[static_cast<std::size_t>(std::max(m_kind->currentIndex(), 0))].kind;
    draft.rod = typed(m_rod);
    draft.number = typed(m_number);
    draft.rods = typed(m_rods);
    draft.base = m_hexadecimal->isChecked() ? AnswerBase::Hexadecimal : AnswerBase::Decimal;
    draft.labelsShown = m_labels->isChecked();
    return draft;
}

// Pairs with reasonOf(): a new field needs a case in both, or its reason would land beside the
// list.
QWidget* TaskEditor::fieldWidget(TaskField field) const
{
    switch (field) {
    case TaskField::Kind:
        return m_kind;
    case TaskField::Rod:
        return m_rod;
    case TaskField::Number:
        return m_number;
    case TaskField::Rods:
        return m_rods;
    case TaskField::Title:
        return m_title;
    case TaskField::List:
        return m_list;
    }
    return m_list;
}

QLabel* TaskEditor::reasonOf(TaskField field) const
{
    switch (field) {
    case TaskField::Kind:
        return m_kindReason;
    case TaskField::Rod:
        return m_rodReason;
    case TaskField::Number:
        return m_numberReason;
    case TaskField::Rods:
        return m_rodsReason;
    case TaskField::Title:
        return m_titleReason;
    case TaskField::List:
        return m_listReason;
    }
    return m_listReason;
}

// Only the rods field has a standing hint; the others give an empty string.
QString TaskEditor::hintOf(TaskField field) const
{
    return field == TaskField::Rods ? m_rodsHint->text() : QString();
}

// Carries out one turn in a fixed order: reasons first, then the list, the focus and last the
// spoken words. The list is redrawn before the focus moves, so a focused list already shows its
// new rows.
void TaskEditor::apply(const EditorTurn& turn)
{
    const auto problemOf = [&turn](TaskField field) {
        const auto problem = std::find_if(turn.problems.begin(), turn.problems.end(),
                                          [field](const FieldProblem& p) { return p.field == field; });
        // No problem gives an empty string, which clears the field's earlier reason. With several
        // problems for one field, the first is used.
        return problem == turn.problems.end() ? QString() : translatedPhrase(problem->why);
    };
    // Only the fields named in the turn are touched. If it names Rod and Number with a problem for
    // Number, Rod's reason is cleared, Number's is shown and Title's stays as it was.
    for (const TaskField field : turn.fields) {
        showReason(fieldWidget(field), reasonOf(field), problemOf(field), hintOf(field));
    }
    if (turn.changed) {
        showTasks();
    }
    if (turn.focus) {
        // The field that takes the keyboard says its reason with it.
        QWidget* field = fieldWidget(*turn.focus);
        if (!field->hasFocus()) {
            field->setFocus(Qt::OtherFocusReason);
        }
        // The cast gives null for the list and the kind box, which have no text to select; in a
        // line edit, typing then replaces the refused text.
        if (auto* edit = qobject_cast<QLineEdit*>(field)) {
            edit->selectAll();
        }
        sayReason(field, problemOf(*turn.focus));
    }
    if (!turn.said.empty()) {
        SpokenFeedback::sayInDialog(this, joinedPhrases(turn.said));
    }
}

void TaskEditor::showTasks()
{
    // The rows drawn anew are no choice of the teacher's.
    const QSignalBlocker drawing(m_list);
    // Without the blocker, clearing would report row -1 to the editor and lose the choice that
    // setCurrentRow needs below.
    m_list->clear();
    for (const Phrase& row : m_editor.rows()) {
        m_list->addItem(translatedPhrase(row));
    }
    m_list->setCurrentRow(m_editor.chosen());
    // Called by hand because the blocked signal would otherwise have done it.
    showListButtons();
}

void TaskEditor::showListButtons()
{
    for (QPushButton* button : {m_remove, m_moveUp, m_moveDown}) {
        button->setEnabled(m_editor.actsOnChosen());
    }
}

// The list as it stands, with the title unchecked and no reasons shown, unlike checkedList().
TaskList TaskEditor::made() const
{
    return {typed(m_title), m_editor.tasks()};
}

// Asks the editor for a finished list and shows what the turn says about it. The result is empty
// when the editor gives none, and the callers then leave the window open.
std::optional<TaskList> TaskEditor::checkedList()
{
    EditorList made = m_editor.list(typed(m_title));
    apply(made.turn);
    return made.list;
}

void TaskEditor::tryList()
{
    if (const auto list = checkedList()) {
        // Stored before accept(), so that whoever reacts to the accepted dialog finds the list
        // ready.
        m_toPlay = *list;
        accept();
    }
}

void TaskEditor::share()
{
    if (const auto list = checkedList()) {
        ShareBox box(QString::fromStdString(writeTaskCode(*list)), this);
        // The box is modal, so the list cannot be edited while its code is on show; the editor
        // stays open afterwards.
        box.exec();
    }
}
