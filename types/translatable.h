// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Marks an English text for the translation files (lupdate reads KORVINEL_TRANSLATE_NOOP as
// QT_TRANSLATE_NOOP, KORVINEL_TRANSLATE_N_NOOP as QT_TRANSLATE_N_NOOP: a text with a count,
// %n, translated in each of the language's plural forms); each face translates the text
// where it shows it. `context` is the class that shows it. A `//:` comment just before a
// marked text is its translator's comment.
#define KORVINEL_TRANSLATE_NOOP(context, text) text
#define KORVINEL_TRANSLATE_N_NOOP(context, text) text
// The same, with a disambiguation `comment` that is part of the text's key (lupdate reads
// them as QT_TRANSLATE_NOOP3 and QT_TRANSLATE_N_NOOP3).
#define KORVINEL_TRANSLATE_NOOP3(context, text, comment) text
#define KORVINEL_TRANSLATE_N_NOOP3(context, text, comment) text
