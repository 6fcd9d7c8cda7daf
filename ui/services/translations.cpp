// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <optional>

namespace {

const QString kResourceDir = QStringLiteral(":/i18n");

// Qt lays its widgets out from right to left where the translation of this text reads
// "RTL". Marked here, Korvinel's own translations carry the direction, so that it holds
// also where Qt's translations are missing.
//: "RTL" for a language written from right to left (Arabic), "LTR" for every other language
[[maybe_unused]] constexpr const char* kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The faces that draw a language's own letters, which the layout's Latin faces do not
// have: each comes from a Debian font package that build.sh and the package's dependencies
// name. Latin letters keep the layout's faces, and so do Cyrillic and Vietnamese letters,
// which Liberation has.
// Arabic, Persian, Urdu, Devanagari, Bengali and Thai are never slanted: the faces that draw
// them have no italic (DejaVu Sans Oblique has no Arabic letters), and a slanted imitation of
// their letters is not what their schools write, so the layout's italic captions stand
// upright in these languages.
// Devanagari, Thai and Urdu's own letters (ہ ے) come from FreeSerif, whose lines are no
// taller than Liberation's: the usual faces of these scripts (Lohit, Loma, Noto) need more
// height per line than a two-line side button or the mode caption above the box has.
// Bengali has no such face that Qt shapes (FreeSerif's Bengali has no OpenType tables Qt
// accepts, Mitra's conjuncts break): Lohit Bengali draws it, its side captions in one line.
// Its line at 13 px is 18 px, one more than the mode caption's rectangle above the box: its
// captions of 13 px and more are drawn at 12 px, whose line is 17 px, so that no letter
// (the vowel sign ি rises above the head line) reaches past the rectangle.
struct LetterFace {
    const char* language;
    const char* face;
    bool slanted;
    int largestPixels = 0;  // the largest pixel size of a caption in this face; 0: any
};
constexpr std::array<LetterFace, 11> kLetterFaces{{
    {"ar", "DejaVu Sans", false},            // fonts-dejavu-core: Arabic that stays legible at 8 points
    {"fa", "DejaVu Sans", false},            // the same: every Persian letter
    {"ur", "FreeSerif", false},              // fonts-freefont-ttf: every Urdu letter, in Naskh
    {"hi", "FreeSerif", false},              // fonts-freefont-ttf: Devanagari with its conjuncts
    {"bn", "DejaVu Sans", false},            // the Latin letters of menus and tooltips, which Lohit lacks
    {"bn", "Lohit Bengali", false, 12},      // fonts-lohit-beng-bengali: Bengali with its conjuncts
    {"th", "FreeSerif", false},              // fonts-freefont-ttf: Thai with its marks
    {"ja", "IPAexGothic", true},             // fonts-ipaexfont-gothic: the Japanese forms of the kanji
    {"ko", "WenQuanYi Micro Hei", true},     // fonts-wqy-microhei: every Hangul syllable too
    {"zh_CN", "WenQuanYi Micro Hei", true},  // fonts-wqy-microhei: simplified and traditional letters
    {"zh_TW", "WenQuanYi Micro Hei", true},
}};

// Chinese written in traditional letters, by script or by territory; any other Chinese is
// written in simplified letters (mainland China, Singapore).
constexpr std::array<const char*, 4> kTraditionalChinese{"HANT", "TW", "HK", "MO"};

QString g_language;                 // the language installed last, empty for English
std::optional<QFont> g_desktopFont; // the application's font before any language's faces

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
        if (language == QLatin1String("zh")) {
            bool traditional = false;
            for (const QString& subtag : wanted.split(QLatin1Char('_')).mid(1)) {
                for (const char* mark : kTraditionalChinese) {
                    traditional = traditional || subtag.toUpper() == QLatin1String(mark);
                }
            }
            const QString variant = QLatin1String(traditional ? "zh_TW" : "zh_CN");
            if (isTranslated(variant)) {
                return variant;
            }
        }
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

QStringList letterFaces()
{
    QStringList faces;
    for (const LetterFace& entry : kLetterFaces) {
        if (g_language == QLatin1String(entry.language)) {
            faces << QString::fromLatin1(entry.face);
        }
    }
    return faces;
}

int letterPixelSize(int pixels)
{
    for (const LetterFace& entry : kLetterFaces) {
        if (g_language == QLatin1String(entry.language) && entry.largestPixels > 0) {
            pixels = std::min(pixels, entry.largestPixels);
        }
    }
    return pixels;
}

bool letterSlants()
{
    for (const LetterFace& entry : kLetterFaces) {
        if (g_language == QLatin1String(entry.language)) {
            return entry.slanted;
        }
    }
    return true;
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

QString installSystemTranslations()
{
    return installTranslations(QLocale::system().uiLanguages(), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
