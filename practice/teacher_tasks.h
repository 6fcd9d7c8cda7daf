// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A teacher's own tasks, all of them: a list made in the task editor of either face, shared
// as a line of text (the task code), played as a round like a level's, with a result line
// the learner can send back. Nothing here is stored or sent anywhere. In its parts: the
// editor's fields read and checked (task_drafts.h), the editor's list and what each of its
// actions shows and says (task_list_editor.h), the code (task_code.h), the link and the
// page that carry it (task_sharing.h), the title said and the result line (list_result.h)
// and the captions (teacher_captions.h). A face hands over what the teacher typed and
// shows the phrases it gets back, translated (practice_words.h).

#pragma once

#include "list_result.h"
#include "task_code.h"
#include "task_drafts.h"
#include "task_list_editor.h"
#include "task_sharing.h"
#include "teacher_captions.h"
