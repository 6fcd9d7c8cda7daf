// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The captions of a teacher's own tasks, for both faces: the Practice menu's items, the task
// editor's, the share box's and the open box's controls, Copy Result and the share box's
// three sentences of Save Page.

#pragma once

#include <array>
#include <string_view>

// The captions of the task editor, the share box, the open box and the round's end, each
// with its access key after "&" (unique within its dialog). Both faces read them here.
enum class TeacherControl {
    MakeTasksItem, OpenTasksItem,                                  // the Practice menu
    EditorTitle, TitleLabel, TaskListLabel, KindLabel, RodLabel, NumberLabel, RodsLabel,
    HexadecimalBox, LabelsBox, AddTask, Remove, MoveUp, MoveDown, Try, Share, Close,
    ShareTitle, CodeLabel, CopyCode, LinkLabel, CopyLink, QrCode, SavePage, Copied,
    OpenTitle, OpenLabel, Start, Cancel,
    CopyResult,
    PageSaved, PageUnreadable, PageNotSaved,                       // the share box's Save Page
};
struct TeacherCaption {
    TeacherControl control;
    std::string_view name;     // the control's name where a face names it (the page: "CopyResult")
    std::string_view caption;
};
extern const std::array<TeacherCaption, 34> kTeacherCaptions;
std::string_view teacherCaption(TeacherControl control);
