// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The learner's language. Korvinel's own texts come from the translations built into the
// program (korvinel_<language>.qm); the texts Qt itself shows, such as the OK button of
// the farewell box, come from Qt's translations on the system when they are there.

// The languages Korvinel is translated into besides English: "de", "es", "fr", "pt_BR".
QStringList translatedLanguages();

// The first of the user's languages (in the form of QLocale::uiLanguages(), most wanted
// first, "de-DE" or "de_DE") that Korvinel speaks: a translation for the language and
// territory, else for the language alone, else another territory's translation of the
// language ("pt" finds "pt_BR"). English, "C" or "POSIX" ends the search with English (an
// empty result); a language without a translation is passed over.
QString chooseLanguage(const QStringList& uiLanguages);

// Installs the translations of chooseLanguage(uiLanguages) into the application in place
// of any installed before, and returns that language (empty for English). Qt's own
// translations are looked for in qtTranslationsDir; missing ones leave Qt's texts in
// English. Never changes the default locale: numbers read and print as before.
QString installTranslations(const QStringList& uiLanguages, const QString& qtTranslationsDir);

// installTranslations() for the user's settings (QLocale::system().uiLanguages(), which
// follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG) and Qt's translations of this system.
QString installSystemTranslations();
