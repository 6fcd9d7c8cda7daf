// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

const QString kResourceDir = QStringLiteral(":/i18n");

QString ownFile(const QString& language)
{
    return QStringLiteral("korvinel_%1.qm").arg(language);
}

bool isTranslated(const QString& language)
{
    return QFileInfo::exists(kResourceDir + QLatin1Char('/') + ownFile(language));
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
    for (QString wanted : uiLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        wanted = wanted.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);  // de_DE.UTF-8@euro
        if (wanted == QLatin1String("C") || wanted == QLatin1String("POSIX")) {
            return {};
        }
        const QString language = wanted.section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en")) {
            return {};
        }
        const QString territory = wanted.section(QLatin1Char('_'), -1).toUpper();
        const QString withTerritory = language + QLatin1Char('_') + territory;
        if (wanted.contains(QLatin1Char('_')) && isTranslated(withTerritory)) {
            return withTerritory;
        }
        if (isTranslated(language)) {
            return language;
        }
        for (const QString& available : translatedLanguages()) {
            if (available.startsWith(language + QLatin1Char('_'))) {
                return available;
            }
        }
    }
    return {};
}

QString installTranslations(const QStringList& uiLanguages, const QString& qtTranslationsDir)
{
    uninstall(g_own);
    uninstall(g_qt);
    const QString language = chooseLanguage(uiLanguages);
    if (language.isEmpty()) {
        return {};
    }
    g_own = new QTranslator(QCoreApplication::instance());
    if (!g_own->load(ownFile(language), kResourceDir) || !QCoreApplication::installTranslator(g_own)) {
        qWarning("korvinel: the %s translation cannot be loaded", qPrintable(language));
        uninstall(g_own);
        return {};
    }
    g_qt = new QTranslator(QCoreApplication::instance());
    if (!g_qt->load(QStringLiteral("qtbase_") + language, qtTranslationsDir) ||
        !QCoreApplication::installTranslator(g_qt)) {
        uninstall(g_qt);  // Qt's own buttons stay in English
    }
    return language;
}

QString installSystemTranslations()
{
    return installTranslations(QLocale::system().uiLanguages(), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
