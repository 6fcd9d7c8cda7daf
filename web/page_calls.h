// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's calls into the core share, whichever file answers them (web_face.cpp the
// frame's and the round's, tasks_face.cpp a teacher's tasks'): the texts the page hands over
// with a call, the one reply handed back, and the conversation with its turns as JSON.

#pragma once

#include <string>

#include "conversation.h"
#include "json_writer.h"
#include "read_aloud.h"

// The `index`-th text the page handed over with this call (Module.page.given()).
std::string given(int index);

// `text` handed back to the page, valid until the next reply.
const char* reply(std::string text);
// The last reply let go, before a large one is made (the page's own file).
void dropReply();

// The conversation between the learner and the frame, the page's one.
Conversation& conversation();

// Read aloud, the page's one (speech_face.cpp).
ReadAloud& readAloud();

// A turn of the conversation as the page carries it out, with the strip's scene after it:
// {"said": [phrases], "spoken": [the phrases read aloud, in their spoken form], "focus" ("" keeps it), "focusCommand", "answer" (Keep, Clear, Select,
// Set), "answerText", "frameMoved", "stripChanged", "scene"}.
void writeTurn(JsonWriter& json, const Turn& turn);
