// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language_choice.h"
#include "letter_faces.h"

namespace {

const QString kResourceDir = QStringLiteral(":/i18n");

// Qt lays its widgets out from right to left where the translation of this text reads
// "RTL". Marked here, Korvinel's own translations carry the direction, so that it holds
// also where Qt's translations are missing.
//: "RTL" for a language written from right to left (Arabic), "LTR" for every other language
[[maybe_unused]] constexpr const char* kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

QString g_language;                 // the language installed last, empty for English
std::optional<QFont> g_desktopFont; // the application's font before any language's faces

QString ownFile(const QString& language)
{
    return QStringLiteral("korvinel_%1.qm").arg(language);
}

// The translators installed last, to be replaced by the next installTranslations().
QPointer<QTranslator> g_own;
QPointer<QTranslator> g_qt;

void uninstall(QPointer<QTranslator>& translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

QStringList translatedLanguages()
{
    QStringList languages;
    const QStringList files = QDir(kResourceDir).entryList({QStringLiteral("korvinel_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        languages << file.mid(9, file.size() - 9 - 3);  // korvinel_<language>.qm
    }
    return languages;
}

QString chooseLanguage(const QStringList& uiLanguages)
{
    std::vector<std::string> preferred;
    for (const QString& wanted : uiLanguages) {
        preferred.push_back(wanted.toStdString());
    }
    std::vector<std::string> translated;
    for (const QString& language : translatedLanguages()) {
        translated.push_back(language.toStdString());
    }
    const std::string chosen = ::chooseLanguage(preferred, languageChoices(translated));
    return chosen == kSourceLanguage ? QString() : QString::fromStdString(chosen);
}

namespace {

// The installed language's faces (layout/letter_faces.h), or nullptr where the layout's
// faces write it.
const LetterFaces* installedLetterFaces()
{
    return letterFacesOf(g_language.toStdString());
}

} // namespace

QStringList letterFaces()
{
    QStringList faces;
    if (const LetterFaces* row = installedLetterFaces()) {
        for (const std::string_view face : row->desktop) {
            if (!face.empty()) {
                faces << QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
            }
        }
    }
    return faces;
}

int letterPixelSize(int pixels)
{
    const LetterFaces* row = installedLetterFaces();
    return row && row->largestPixels > 0 ? std::min(pixels, row->largestPixels) : pixels;
}

bool letterSlants()
{
    const LetterFaces* row = installedLetterFaces();
    return !row || row->slant == Slant::Slanted;
}

namespace {

// The application's font (menus, tooltips, the farewell box): the desktop's face first, then
// the faces of the language's letters.
void useLanguage(const QString& language)
{
    g_language = language;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return;
    }
    if (!g_desktopFont) {
        g_desktopFont = QApplication::font();
    }
    QFont font = *g_desktopFont;
    font.setFamilies(font.families() + letterFaces());
    QApplication::setFont(font);
}

} // namespace

QString installTranslations(const QStringList& uiLanguages, const QString& qtTranslationsDir)
{
    uninstall(g_own);
    uninstall(g_qt);
    const QString language = chooseLanguage(uiLanguages);
    useLanguage(language);
    if (language.isEmpty()) {
        return {};
    }
    g_own = new QTranslator(QCoreApplication::instance());
    if (!g_own->load(ownFile(language), kResourceDir) || !QCoreApplication::installTranslator(g_own)) {
        qWarning("korvinel: the %s translation cannot be loaded", qPrintable(language));
        uninstall(g_own);
        useLanguage({});
        return {};
    }
    g_qt = new QTranslator(QCoreApplication::instance());
    if (!g_qt->load(QStringLiteral("qtbase_") + language, qtTranslationsDir) ||
        !QCoreApplication::installTranslator(g_qt)) {
        uninstall(g_qt);  // Qt's own buttons stay in English
    }
    return language;
}

QString installedLanguage()
{
    return g_language.isEmpty() ? QString::fromLatin1(kSourceLanguage.data(), static_cast<qsizetype>(kSourceLanguage.size()))
                                : g_language;
}

QString installSystemTranslations()
{
    return installTranslations(QLocale::system().uiLanguages(), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
