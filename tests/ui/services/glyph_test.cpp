// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every letter of every translated text can be drawn: by the face that Qt really takes for
// it on the control that shows it (the control's own font, or the face it falls back to for
// the letter's script), never as the missing-glyph box. And every caption fits its control.
//
//   glyph_test LANGUAGE
//
// glyph_check.py runs it once per language (Qt keeps the faces it found for a script for the
// whole process) with nothing but the fonts that build.sh installs, at 1x and at 2x.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRawFont>
#include <QTextLayout>
#include <QToolTip>

#include <cstdio>

#include <QPushButton>
#include <tuple>

#include "board_surface.h"
#include "caption_room.h"
#include "form1.h"
#include "qt_layout.h"
#include "translations.h"

namespace {

struct Shown {
    QString where;
    QString text;
    QFont font;
};

int g_failures = 0;

void fail(const QString& what)
{
    ++g_failures;
    std::printf("FAIL: %s\n", qPrintable(what));
}

QFontDatabase::WritingSystem writingSystemOf(char32_t c)
{
    if (c == 0x0964 || c == 0x0965) {
        return QFontDatabase::Any;  // the dandas, full stops of Devanagari and Bengali alike
    }
    switch (QChar::script(c)) {
    case QChar::Script_Arabic: return QFontDatabase::Arabic;
    case QChar::Script_Han: return QFontDatabase::Any;  // decided by the language, as below
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana: return QFontDatabase::Japanese;
    case QChar::Script_Hangul: return QFontDatabase::Korean;
    case QChar::Script_Devanagari: return QFontDatabase::Devanagari;
    case QChar::Script_Bengali: return QFontDatabase::Bengali;
    case QChar::Script_Thai: return QFontDatabase::Thai;
    case QChar::Script_Cyrillic: return QFontDatabase::Cyrillic;
    default: return QFontDatabase::Latin;
    }
}

// The writing system of a letter shared by several, by the language that writes it.
QFontDatabase::WritingSystem sharedWritingSystem(const QString& language)
{
    if (language == QLatin1String("ja")) {
        return QFontDatabase::Japanese;
    }
    if (language == QLatin1String("hi")) {
        return QFontDatabase::Devanagari;
    }
    if (language == QLatin1String("bn")) {
        return QFontDatabase::Bengali;
    }
    return language == QLatin1String("zh_TW") ? QFontDatabase::TraditionalChinese : QFontDatabase::SimplifiedChinese;
}

// Lays the text out as the control draws it; every glyph must be a real one. Returns the
// faces that drew it.
QStringList checkDrawn(const Shown& shown, const QString& language)
{
    QString plain = shown.text;
    plain.remove(QLatin1Char('&'));
    QStringList faces;
    for (const QString& line : plain.split(QLatin1Char('\n'))) {
        QTextLayout layout(line, shown.font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            faces << run.rawFont().familyName();
            if (run.glyphIndexes().contains(0)) {
                fail(QStringLiteral("%1: \"%2\" has a missing glyph in %3").arg(shown.where, line, run.rawFont().familyName()));
            }
        }
    }
    // And letter by letter, with the face Qt falls back to for the letter's writing system; a
    // mark that any script may take (an Arabic shadda, a combining accent) is drawn by the
    // face of the letter it sits on.
    char32_t base = U' ';
    for (const char32_t c : plain.toUcs4()) {
        if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control) {
            continue;
        }
        const bool mark = QChar::script(c) == QChar::Script_Inherited;
        if (!mark) {
            base = c;
        }
        QFontDatabase::WritingSystem system = writingSystemOf(mark ? base : c);
        if (system == QFontDatabase::Any) {
            system = sharedWritingSystem(language);
        }
        const QRawFont raw = QRawFont::fromFont(shown.font, system);
        if (!raw.supportsCharacter(c)) {
            fail(QStringLiteral("%1: U+%2 is not in %3, the face for its writing system")
                     .arg(shown.where).arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).arg(raw.familyName()));
        }
    }
    faces.removeDuplicates();
    return faces;
}

// A caption inside its control, as the style lays a push button's caption out.
void checkFits(QPushButton* button)
{
    const QSize room = captionRoom(button);
    const QSize size = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
    if (size.width() > room.width() || size.height() > room.height()) {
        fail(QStringLiteral("%1: \"%2\" is %3 x %4 px in %5 x %6")
                 .arg(button->objectName(), button->text())
                 .arg(size.width()).arg(size.height()).arg(room.width()).arg(room.height()));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LANGUAGE\n", argv[0]);
        return 2;
    }
    const QString language = QString::fromLatin1(argv[1]);
    if (installTranslations({language}, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) != language) {
        fail(QStringLiteral("no translation for %1").arg(language));
        return 1;
    }
    Form1 window;
    window.show();

    QList<Shown> shown;
    for (auto* button : window.surface()->findChildren<QPushButton*>()) {
        if (!button->text().isEmpty()) {
            shown.append({button->objectName() + QStringLiteral(" caption"), button->text(), button->font()});
            checkFits(button);
        }
        if (!button->toolTip().isEmpty()) {
            shown.append({button->objectName() + QStringLiteral(" tooltip"), button->toolTip(), QToolTip::font()});
        }
    }
    auto* file = window.findChild<QMenu*>(QStringLiteral("File"));
    shown.append({QStringLiteral("File menu title"), file->title(), window.menuBar()->font()});
    for (QAction* item : file->actions()) {
        shown.append({item->objectName() + QStringLiteral(" menu item"), item->text(), file->font()});
    }
    const QFont modeFont = toQFont(kModeCaptionFont);
    shown.append({QStringLiteral("LabBase"), translatedText("Form1", kLabBaseCaption), modeFont});
    shown.append({QStringLiteral("LabHex"), translatedText("Form1", kLabHexCaption), modeFont});
    for (const auto& [name, rect, caption] : {std::tuple{"LabBase", kLabBaseRect, kLabBaseCaption},
                                              std::tuple{"LabHex", kLabHexRect, kLabHexCaption}}) {
        const QSize size = QFontMetrics(modeFont).size(0, translatedText("Form1", caption));
        if (size.width() > toPixels(rect).width() || size.height() > toPixels(rect).height()) {
            fail(QStringLiteral("%1 is %2 x %3 px").arg(QLatin1String(name)).arg(size.width()).arg(size.height()));
        }
    }
    // The farewell box, the box's description and every sentence a screen reader is given,
    // in the application's font, which the farewell box and the tooltips use.
    shown.append({QStringLiteral("farewell"), translatedText("Shell", kFarewell), QApplication::font("QMessageBox")});
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(QStringLiteral("TextBin")));
    shown.append({QStringLiteral("TextBin name"), box->text(QAccessible::Name), QApplication::font()});
    shown.append({QStringLiteral("TextBin description"), box->text(QAccessible::Description), QApplication::font()});
    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(window.surface());
    shown.append({QStringLiteral("surface name"), surface->text(QAccessible::Name), QApplication::font()});
    for (int child = 0; child < surface->childCount(); ++child) {
        for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
            shown.append({QStringLiteral("painted label %1").arg(child), surface->child(child)->text(kind), QApplication::font()});
        }
    }
    for (const char* button : {"Command1", "Command16", "ComHide", "Command16", "ComView", "ComHex", "Command1", "ComHex", "ComBase"}) {
        window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        shown.append({QStringLiteral("said after %1").arg(QLatin1String(button)), window.spokenFeedback().lastSentence(),
                      QApplication::font()});
    }

    QStringList faces;
    for (const Shown& entry : shown) {
        faces << checkDrawn(entry, language);
    }
    faces.removeDuplicates();
    // The language's own letters come from its faces, the Latin ones from the layout's.
    for (const QString& face : letterFaces()) {
        if (!faces.contains(face)) {
            fail(QStringLiteral("%1 drew nothing; the faces used: %2").arg(face, faces.join(QStringLiteral(", "))));
        }
    }
    std::printf("%s: %lld texts, drawn in %s; %d failures\n", argv[1], static_cast<long long>(shown.size()),
                qPrintable(faces.join(QStringLiteral(", "))), g_failures);
    return g_failures == 0 ? 0 : 1;
}
