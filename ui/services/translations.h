// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The learner's language. Korvinel's own texts come from the translations built into the
// program (korvinel_<language>.qm); the texts Qt itself shows, such as the OK button of
// the farewell box, come from Qt's translations on the system when they are there.

// The languages Korvinel is translated into besides English, as the translation files name
// them ("ar", "pt_BR", "zh_TW" ...): one for each translations/korvinel_<language>.ts.
QStringList translatedLanguages();

// The first of the user's languages (in the form of QLocale::uiLanguages(), most wanted
// first, "de-DE" or "de_DE") that Korvinel speaks, as the core chooses among
// translatedLanguages() (language/language_choice.h: "pt" finds "pt_BR", "zh-HK" finds
// "zh_TW"; a language without a translation is passed over); empty for English, which
// English, "C" or "POSIX" choose, as does a list without a language Korvinel speaks.
QString chooseLanguage(const QStringList& uiLanguages);

// Installs the translations of chooseLanguage(uiLanguages) into the application in place
// of any installed before, and returns that language (empty for English). Qt's own
// translations are looked for in qtTranslationsDir; missing ones leave Qt's texts in
// English. The layout direction follows the language (right to left for Arabic), and the
// application's font gets the faces of the language's letters (letterFaces()) after its own.
// Never changes the default locale: numbers read and print as before.
QString installTranslations(const QStringList& uiLanguages, const QString& qtTranslationsDir);

// The language installed last, as translatedLanguages() names it; "en" for English.
QString installedLanguage();

// installTranslations() for the user's settings (QLocale::system().uiLanguages(), which
// follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG) and Qt's translations of this system.
QString installSystemTranslations();

// The faces that draw the letters of the installed language which the layout's Latin faces
// lack (Arabic, Chinese, Japanese), to be tried after a font's own face: the desktop's faces
// of the language's row in kLetterFaces (layout/letter_faces.h); empty for the languages
// written in Latin letters.
QStringList letterFaces();

// The pixel size at which a caption of the layout's `pixels` is drawn in the installed
// language: the layout's own, unless the face of the language's letters needs a smaller
// size for its line to fit (Bengali's Lohit: at most 12 px).
int letterPixelSize(int pixels);

// Whether the installed language's letters may be slanted: false for the scripts whose faces
// have no italic (Arabic, Devanagari, Bengali, Thai); the layout's italic fonts then stand
// upright.
bool letterSlants();
