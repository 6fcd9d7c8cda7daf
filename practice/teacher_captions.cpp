// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The captions' table, each with its translator's comment.

#include "teacher_captions.h"

#include "translatable.h"

const std::array<TeacherCaption, 34> kTeacherCaptions{{
    //: Practice menu item: opens the editor where a teacher makes a list of tasks
    {TeacherControl::MakeTasksItem, "MakeTasksItem", KORVINEL_TRANSLATE_NOOP("Practice", "&Make Tasks...")},
    //: Practice menu item: opens a box that takes a teacher's task code or link and starts its tasks
    {TeacherControl::OpenTasksItem, "OpenTasksItem", KORVINEL_TRANSLATE_NOOP("Practice", "&Open Tasks...")},
    //: Task editor: the dialog's title
    {TeacherControl::EditorTitle, "EditorTitle", KORVINEL_TRANSLATE_NOOP("Practice", "Make Tasks")},
    //: Task editor: the label of the box for the list's title, which the learner sees above each task
    {TeacherControl::TitleLabel, "TitleLabel", KORVINEL_TRANSLATE_NOOP("Practice", "T&itle:")},
    //: Task editor: the label of the list of tasks made so far
    {TeacherControl::TaskListLabel, "TaskListLabel", KORVINEL_TRANSLATE_NOOP("Practice", "Tas&ks:")},
    //: Task editor: the label of the choice of the kind of task to add
    {TeacherControl::KindLabel, "KindLabel", KORVINEL_TRANSLATE_NOOP("Practice", "Kin&d:")},
    //: Task editor: the label of the box for the rod the task names, 1..15 counted from the right
    {TeacherControl::RodLabel, "RodLabel", KORVINEL_TRANSLATE_NOOP("Practice", "&Rod:")},
    //: Task editor: the label of the box for the number the task gives
    {TeacherControl::NumberLabel, "NumberLabel", KORVINEL_TRANSLATE_NOOP("Practice", "&Number:")},
    //: Task editor: the label of the box for the rods that the frame sets before the learner answers
    {TeacherControl::RodsLabel, "RodsLabel", KORVINEL_TRANSLATE_NOOP("Practice", "Other rods the &frame sets:")},
    //: Task editor: check box: the learner answers in hexadecimal
    {TeacherControl::HexadecimalBox, "HexadecimalBox", KORVINEL_TRANSLATE_NOOP("Practice", "Answer in &hexadecimal")},
    //: Task editor: check box: the numbers under the rods show during the task
    {TeacherControl::LabelsBox, "LabelsBox", KORVINEL_TRANSLATE_NOOP("Practice", "Show the numbers under the rods (&labels)")},
    //: Task editor: button: adds the task described by the fields to the list
    {TeacherControl::AddTask, "AddTask", KORVINEL_TRANSLATE_NOOP("Practice", "&Add Task")},
    //: Task editor: button: removes the chosen task from the list
    {TeacherControl::Remove, "Remove", KORVINEL_TRANSLATE_NOOP("Practice", "Re&move")},
    //: Task editor: button: moves the chosen task one place up the list
    {TeacherControl::MoveUp, "MoveUp", KORVINEL_TRANSLATE_NOOP("Practice", "Move &Up")},
    //: Task editor: button: moves the chosen task one place down the list
    {TeacherControl::MoveDown, "MoveDown", KORVINEL_TRANSLATE_NOOP("Practice", "Move Do&wn")},
    //: Task editor: button: plays the list at once, as a learner would
    {TeacherControl::Try, "Try", KORVINEL_TRANSLATE_NOOP("Practice", "&Try")},
    //: Task editor: button: opens the box that gives the list as a code, a link or a page
    {TeacherControl::Share, "Share", KORVINEL_TRANSLATE_NOOP("Practice", "&Share...")},
    //: Task editor, share box and open box: button: closes the dialog
    {TeacherControl::Close, "Close", KORVINEL_TRANSLATE_NOOP("Practice", "&Close")},
    //: Share box: the dialog's title
    {TeacherControl::ShareTitle, "ShareTitle", KORVINEL_TRANSLATE_NOOP("Practice", "Share Tasks")},
    //: Share box: the label of the task code, a line of letters and digits that holds the list
    {TeacherControl::CodeLabel, "CodeLabel", KORVINEL_TRANSLATE_NOOP("Practice", "Task c&ode:")},
    //: Share box: button: copies the task code
    {TeacherControl::CopyCode, "CopyCode", KORVINEL_TRANSLATE_NOOP("Practice", "Cop&y Code")},
    //: Share box: the label of the link that opens the page with the list
    {TeacherControl::LinkLabel, "LinkLabel", KORVINEL_TRANSLATE_NOOP("Practice", "Lin&k:")},
    //: Share box: button: copies the link
    {TeacherControl::CopyLink, "CopyLink", KORVINEL_TRANSLATE_NOOP("Practice", "Copy &Link")},
    //: Share box: the name of the picture of the QR code that holds the link
    {TeacherControl::QrCode, "QrCode", KORVINEL_TRANSLATE_NOOP("Practice", "QR code of the link")},
    //: Share box: button: saves a copy of the page that opens straight into the list
    {TeacherControl::SavePage, "SavePage", KORVINEL_TRANSLATE_NOOP("Practice", "Save &Page with These Tasks")},
    //: Share box and the round's end: said once a text is copied
    {TeacherControl::Copied, "Copied", KORVINEL_TRANSLATE_NOOP("Practice", "Copied.")},
    //: Open box: the dialog's title
    {TeacherControl::OpenTitle, "OpenTitle", KORVINEL_TRANSLATE_NOOP("Practice", "Open Tasks")},
    //: Open box: the label of the box where the learner pastes the task code or the link
    {TeacherControl::OpenLabel, "OpenLabel", KORVINEL_TRANSLATE_NOOP("Practice", "Task code or &link:")},
    //: Open box: button: starts the tasks of the code
    {TeacherControl::Start, "Start", KORVINEL_TRANSLATE_NOOP("Practice", "&Start")},
    //: Open box: button: closes the box, nothing changes
    {TeacherControl::Cancel, "Cancel", KORVINEL_TRANSLATE_NOOP("Practice", "Cancel")},
    //: Button at the end of a teacher's list: copies the result line to send to the teacher; its access key is none of the window's (not R: Reset has it)
    {TeacherControl::CopyResult, "CopyResult", KORVINEL_TRANSLATE_NOOP("Practice", "C&opy Result")},
    //: Share box: said once the page with the tasks is saved where the teacher chose
    {TeacherControl::PageSaved, "PageSaved", KORVINEL_TRANSLATE_NOOP("Practice", "The page is saved.")},
    //: Share box: Korvinel's page, installed with the program, could not be read, or is not Korvinel's page
    {TeacherControl::PageUnreadable, "PageUnreadable", KORVINEL_TRANSLATE_NOOP("Practice", "Korvinel's page could not be read, so nothing was saved.")},
    //: Share box: the page with the tasks could not be written where the teacher chose
    {TeacherControl::PageNotSaved, "PageNotSaved", KORVINEL_TRANSLATE_NOOP("Practice", "The page could not be saved there. Choose another folder or name.")},
}};

std::string_view teacherCaption(TeacherControl control)
{
    for (const TeacherCaption& entry : kTeacherCaptions) {
        if (entry.control == control) {
            return entry.caption;
        }
    }
    return {};
}
