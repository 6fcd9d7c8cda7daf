// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Korvinel in the learner's language: every text translated, every caption inside its
// rectangle, the access keys unique and working, the farewell in the language, English
// exactly as before, and the language taken from the user's settings.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#include "caption_room.h"
#include "form1.h"
#include "practice_words.h"
#include "offscreen_main.h"
#include "qt_layout.h"
#include "shell.h"
#include "translations.h"
#include "window_helpers.h"

namespace {

// The folder of Qt's own translations, passed as the second argument of installTranslations. Tests
// that want Qt's texts to be absent pass an empty temporary folder instead.
const QString kQtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);

// Every translation, and English, as the rows of the tests that go through all of them.
constexpr std::array<const char*, 18> kTranslated{"de", "fr", "es", "pt_BR", "zh_CN", "zh_TW", "ja", "ar", "hi",
                                                  "bn", "ur", "id", "ru", "fa", "vi", "tr", "ko", "th"};
// The names of kTranslated with "en" in front. A new language goes into both arrays, and both
// written sizes grow with it; a size left too large would leave a null pointer at the end, which
// the row loops would then read.
constexpr std::array<const char*, 19> kEveryLanguage{"en", "de", "fr", "es", "pt_BR", "zh_CN", "zh_TW", "ja", "ar", "hi",
                                                     "bn", "ur", "id", "ru", "fa", "vi", "tr", "ko", "th"};
// The languages written from right to left.
constexpr std::array<const char*, 3> kRightToLeft{"ar", "ur", "fa"};

// Every text of a window that a learner reads or a screen reader says, by where it appears.
QMap<QString, QString> windowTexts(Form1& window)
{
    // The keys name the place and the values hold the text, so two windows in different languages
    // can be compared place by place. The walk ends with clicks, so the window passed in is left
    // with beads moved and should not be reused as a fresh one.
    QMap<QString, QString> texts;
    const auto add = [&texts](const QString& where, const QString& text) { texts.insert(where, text); };
    for (auto* button : window.surface()->findChildren<QPushButton*>()) {
        // The name and description are asked of the accessible interface, as a screen reader gets
        // them, not read from the widget's properties.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(button);
        if (!button->text().isEmpty()) {
            add(button->objectName() + QStringLiteral(" caption"), button->text());
        }
        // Name and description are entered even when empty, while a caption or tooltip is entered
        // only when there is one. A button that gains or loses a caption in some language
        // therefore changes the set of keys, which everyTextTranslated compares.
        add(button->objectName() + QStringLiteral(" name"), spoken->text(QAccessible::Name));
        add(button->objectName() + QStringLiteral(" description"), spoken->text(QAccessible::Description));
        if (!button->toolTip().isEmpty()) {
            add(button->objectName() + QStringLiteral(" tooltip"), button->toolTip());
        }
    }
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(textBinOf(window));
    add(QStringLiteral("TextBin name"), box->text(QAccessible::Name));
    add(QStringLiteral("TextBin description"), box->text(QAccessible::Description));
    auto* file = window.findChild<QMenu*>(QStringLiteral("File"));
    add(QStringLiteral("File"), file->title());
    for (QAction* item : file->actions()) {
        add(item->objectName(), item->text());
    }
    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(window.surface());
    add(QStringLiteral("surface name"), surface->text(QAccessible::Name));
    for (int label = 0; label < kPaintedLabelCount; ++label) {
        const QString where = QStringLiteral("painted label %1 ").arg(label);
        add(where + QStringLiteral("name"), surface->child(label)->text(QAccessible::Name));
        add(where + QStringLiteral("description"), surface->child(label)->text(QAccessible::Description));
    }
    // What the surface paints for the two mode captions.
    add(QStringLiteral("LabBase painted"), translatedText("Form1", kLabBaseCaption));
    add(QStringLiteral("LabHex painted"), translatedText("Form1", kLabHexCaption));
    // What a screen reader is told of the learner's actions, each kind once; last, as the
    // window changes with them.
    const auto said = [&](const char* after, const char* button) {
        // click() acts at once and needs no visible window, so the sentence can be read on the
        // next line, and the callers may pass a window that was never shown.
        buttonOf(window, QString::fromLatin1(button))->click();
        add(QStringLiteral("said after ") + QLatin1String(after), window.spokenFeedback().lastSentence());
    };
    // The order of these steps is part of the expected texts: the total goes 5, 6, 11, so the two
    // HexaDecimal clicks say 6 and B, and Base 10 says 11. everyTextTranslated lists "Hexadecimal,
    // total 6", "Hexadecimal, total B" and "Base 10, total 11" among the words some languages
    // share with English; a changed step changes those too.
    said("a press", "Command1");                                 // rod 1: 5
    said("Hide Answers", "ComHide");
    said("a press while hidden", "Command16");                   // rod 1: 6
    said("View Answers", "ComView");
    said("HexaDecimal", "ComHex");
    said("a press in hexadecimal mode", "Command1");             // rod 1: 11
    said("HexaDecimal again", "ComHex");
    said("Base 10", "ComBase");
    return texts;
}

// The access key that a caption's "&" marks, as Alt+<key>.
QKeySequence accessKey(const QString& caption)
{
    // "&Hide Answers" gives Alt+H. A caption without a "&" gives an empty sequence, which the
    // callers test for before they use the key.
    return QKeySequence::mnemonic(caption);
}

// Presses an access key as a keyboard of the letter's script types it: an Arabic, Persian
// or Cyrillic letter comes with its own text, as from a layout of that script.
void pressAccessKey(Form1& window, QKeyCombination key)
{
    // For a letter, Qt's key code is its Unicode value: F is 0x46 and goes through pressKey, while
    // the Cyrillic letter of "&Файл" is 0x424 and is sent with its text. Meant for letters only;
    // keys such as Escape have codes that are no characters.
    const auto code = static_cast<char32_t>(key.key());
    const QString text = code > 0xff ? QString::fromUcs4(&code, 1) : QString();
    if (text.isEmpty()) {
        pressKey(window, key.key(), key.keyboardModifiers());
    } else {
        // The event goes to the native window, which exists only once the window has been shown,
        // so openWindow has to come first.
        QTest::sendKeyEvent(QTest::Click, window.windowHandle(), key.key(), text, key.keyboardModifiers());
    }
}

} // namespace

// The installed translations belong to the whole application and are the state these tests share.
// initTestCase records the English texts once, each test installs its own language before it
// builds a window, since the texts are compared as that window shows them, and cleanup takes the
// language away after every row. The "_data" methods supply the rows of the test of the same name.
class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void languageChoice_data();
    void languageChoice();
    void followsTheUserSettings_data();
    void followsTheUserSettings();

    void everyTextTranslated_data();
    void everyTextTranslated();
    void englishExactlyAsBefore_data();
    void englishExactlyAsBefore();
    void captionsFit_data();
    void captionsFit();
    void accessKeysUniqueAndWorking_data();
    void accessKeysUniqueAndWorking();
    void farewellInTheLanguage_data();
    void farewellInTheLanguage();
    void numbersStayAsTheyAre_data();
    void numbersStayAsTheyAre();
    void keyboardOrderUnchanged_data();
    void keyboardOrderUnchanged();
    void directionAndRodOrder_data();
    void directionAndRodOrder();

private:
    // For the tests whose only column is the language and which have no use for an English row.
    void addLanguageRows();
    std::unique_ptr<Form1> openWindow();

    QMap<QString, QString> m_english;  // the texts of a window without any translation
};

// Runs once before all tests. The reference texts have to be taken while no translation is
// installed, or every later comparison would be made against the wrong language.
void TranslationTest::initTestCase()
{
    dropOffscreenNotices();
    QCOMPARE(installTranslations({}, kQtTranslations), QString());
    Form1 english;
    m_english = windowTexts(english);
    // A spot check that the recorded reference really is English, with its access key still
    // marked.
    QCOMPARE(m_english.value(QStringLiteral("ComHide caption")), QStringLiteral("&Hide Answers"));
    // The list is sorted, unlike kTranslated. A translation added to the program fails here until
    // it is entered, a reminder to extend the language arrays and the rows written out by hand as
    // well.
    QCOMPARE(translatedLanguages(), (QStringList{"ar", "bn", "de", "es", "fa", "fr", "hi", "id", "ja", "ko", "pt_BR", "ru",
                                                 "th", "tr", "ur", "vi", "zh_CN", "zh_TW"}));
}

void TranslationTest::cleanup()
{
    // Qt Test calls this after each data row, also after one that failed, so a test that stops
    // early cannot pass its language on to the next.
    installTranslations({}, kQtTranslations);
}

// Gives a loaded, visible window that the caller owns. The language must be installed before the
// call.
std::unique_ptr<Form1> TranslationTest::openWindow()
{
    auto window = std::make_unique<Form1>();
    window->Form_Load();
    window->show();
    // Activation is asked for only once the window is exposed. A window that stays inactive causes
    // a warning, not a failure, because only some tests depend on it; accessKeysUniqueAndWorking
    // checks it for itself.
    if (QTest::qWaitForWindowExposed(window.get())) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) {
            qWarning("the window did not become active");
        }
    }
    return window;
}

void TranslationTest::addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const char* language : kTranslated) {
        QTest::newRow(language) << QString::fromLatin1(language);
    }
}

void TranslationTest::languageChoice_data()
{
    // The first column is the user's languages in order of preference, the second the name of the
    // expected translation; an empty name means the English built into the program.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{"de"} << "de";
    QTest::newRow("German of Austria") << QStringList{"de-AT", "de"} << "de";
    // An environment writes an underscore and an encoding where a settings list has a hyphen; both
    // spellings must lead to the same language.
    QTest::newRow("as an environment names it") << QStringList{"de_DE.UTF-8"} << "de";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    // Brazilian is the only Portuguese translation, so it serves every kind of Portuguese.
    QTest::newRow("Portuguese alone") << QStringList{"pt"} << "pt_BR";
    QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("French of Canada, then English") << QStringList{"fr-CA", "en"} << "fr";
    // A language without a translation is passed over and the search goes on with the next.
    QTest::newRow("an unknown language, then Spanish") << QStringList{"xx", "es-MX"} << "es";
    // English ends the search although it has no translation file: a reader who prefers English
    // must not be given German because it comes second.
    QTest::newRow("English first, then German") << QStringList{"en-GB", "de"} << "";
    QTest::newRow("C") << QStringList{"C"} << "";
    QTest::newRow("untranslated languages only") << QStringList{"nl", "sv-SE"} << "";
    QTest::newRow("Chinese of China") << QStringList{"zh-CN"} << "zh_CN";
    // Chinese is split by script. Without a hint, or with Singapore or "Hans", it is the
    // simplified translation; Taiwan, Hong Kong, Macao or "Hant" lead to the traditional one.
    QTest::newRow("Chinese alone") << QStringList{"zh"} << "zh_CN";
    QTest::newRow("Chinese of Singapore") << QStringList{"zh-SG"} << "zh_CN";
    QTest::newRow("simplified Chinese") << QStringList{"zh-Hans"} << "zh_CN";
    QTest::newRow("Chinese of Taiwan") << QStringList{"zh-TW"} << "zh_TW";
    QTest::newRow("Chinese of Taiwan, with its script") << QStringList{"zh-Hant-TW", "zh-TW", "zh"} << "zh_TW";
    QTest::newRow("traditional Chinese") << QStringList{"zh-Hant"} << "zh_TW";
    QTest::newRow("Chinese of Hong Kong") << QStringList{"zh_HK.UTF-8"} << "zh_TW";
    QTest::newRow("Chinese of Macao") << QStringList{"zh-MO"} << "zh_TW";
    QTest::newRow("Japanese") << QStringList{"ja-JP"} << "ja";
    QTest::newRow("Arabic of Egypt") << QStringList{"ar-EG"} << "ar";
    QTest::newRow("Arabic of Morocco, then French") << QStringList{"ar_MA.UTF-8", "fr"} << "ar";
    QTest::newRow("Hindi of India") << QStringList{"hi-IN"} << "hi";
    QTest::newRow("Bengali of Bangladesh") << QStringList{"bn-BD"} << "bn";
    QTest::newRow("Bengali of India") << QStringList{"bn_IN.UTF-8"} << "bn";
    QTest::newRow("Urdu of Pakistan") << QStringList{"ur-PK"} << "ur";
    QTest::newRow("Indonesian") << QStringList{"id-ID"} << "id";
    QTest::newRow("Russian, then English") << QStringList{"ru-RU", "en"} << "ru";
    QTest::newRow("Persian of Iran") << QStringList{"fa-IR"} << "fa";
    QTest::newRow("Persian of Afghanistan") << QStringList{"fa_AF.UTF-8"} << "fa";
    QTest::newRow("Vietnamese") << QStringList{"vi-VN"} << "vi";
    QTest::newRow("Turkish") << QStringList{"tr_TR.UTF-8"} << "tr";
    QTest::newRow("Korean") << QStringList{"ko-KR"} << "ko";
    QTest::newRow("Thai") << QStringList{"th-TH"} << "th";
    // An empty list is valid input and means English.
    QTest::newRow("nothing") << QStringList{} << "";
}

void TranslationTest::languageChoice()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(chooseLanguage(uiLanguages), chosen);
}

void TranslationTest::followsTheUserSettings_data()
{
    // The first column holds the only language variables the child process will see; the other two
    // are the parts of the line it prints.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("farewell");
    // LANGUAGE decides here even though LANG names the plain C locale.
    QTest::newRow("LANGUAGE=de") << QStringList{"LANG=C.UTF-8", "LANGUAGE=de"} << "de" << "Tschüss!";
    // French sets a no-break space before the exclamation mark, written as an escape because it
    // looks like an ordinary space.
    QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << "fr" << "Au revoir\u00a0!";
    // LANGUAGE is a list in order of preference and outranks LANG: Spanish is taken, although
    // German is named in both variables.
    QTest::newRow("LANGUAGE=es:de") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=es:de"} << "es" << "¡Adiós!";
    QTest::newRow("LC_MESSAGES=pt_BR") << QStringList{"LANG=C.UTF-8", "LC_MESSAGES=pt_BR.UTF-8"} << "pt_BR" << "Tchau!";
    QTest::newRow("LANGUAGE=zh_CN") << QStringList{"LANG=C.UTF-8", "LANGUAGE=zh_CN"} << "zh_CN" << "再见！";
    QTest::newRow("LANGUAGE=zh_TW") << QStringList{"LANG=C.UTF-8", "LANGUAGE=zh_TW"} << "zh_TW" << "再見！";
    QTest::newRow("LANG=zh_HK.UTF-8") << QStringList{"LANG=zh_HK.UTF-8"} << "zh_TW" << "再見！";
    QTest::newRow("LANG=ja_JP.UTF-8") << QStringList{"LANG=ja_JP.UTF-8"} << "ja" << "さようなら！";
    QTest::newRow("LANGUAGE=ar") << QStringList{"LANG=C.UTF-8", "LANGUAGE=ar"} << "ar" << "مع السلامة!";
    QTest::newRow("LANG=hi_IN.UTF-8") << QStringList{"LANG=hi_IN.UTF-8"} << "hi" << "फिर मिलेंगे!";
    QTest::newRow("LANGUAGE=bn") << QStringList{"LANG=C.UTF-8", "LANGUAGE=bn"} << "bn" << "আবার দেখা হবে!";
    QTest::newRow("LANGUAGE=ur") << QStringList{"LANG=C.UTF-8", "LANGUAGE=ur"} << "ur" << "خدا حافظ!";
    QTest::newRow("LANG=id_ID.UTF-8") << QStringList{"LANG=id_ID.UTF-8"} << "id" << "Sampai jumpa!";
    QTest::newRow("LC_MESSAGES=ru_RU") << QStringList{"LANG=C.UTF-8", "LC_MESSAGES=ru_RU.UTF-8"} << "ru" << "До свидания!";
    QTest::newRow("LANGUAGE=fa") << QStringList{"LANG=C.UTF-8", "LANGUAGE=fa"} << "fa" << "خداحافظ!";
    QTest::newRow("LANGUAGE=vi") << QStringList{"LANG=C.UTF-8", "LANGUAGE=vi"} << "vi" << "Tạm biệt!";
    QTest::newRow("LANGUAGE=tr:de") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=tr:de"} << "tr" << "Hoşça kal!";
    QTest::newRow("LANG=ko_KR.UTF-8") << QStringList{"LANG=ko_KR.UTF-8"} << "ko" << "안녕히 가세요!";
    QTest::newRow("LANGUAGE=th") << QStringList{"LANG=C.UTF-8", "LANGUAGE=th"} << "th" << "แล้วพบกันใหม่!";
    // English in LANGUAGE overrides a German LANG, and the chosen language is reported as empty.
    QTest::newRow("LANGUAGE=en") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en"} << "" << "Good Bye!";
    QTest::newRow("LC_ALL=C") << QStringList{"LC_ALL=C"} << "" << "Good Bye!";
    QTest::newRow("LANGUAGE=xx, unknown") << QStringList{"LANG=C.UTF-8", "LANGUAGE=xx"} << "" << "Good Bye!";
}

void TranslationTest::followsTheUserSettings()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QFETCH(QString, farewell);
    // A fresh process of this test asks for the system's languages, as the program does.
    QProcess probe;
    // Every language variable of the machine is removed, so that the row alone decides. The rest
    // of the environment stays, as the child may need it to start. "LANG=" does not match
    // "LANGUAGE=", hence the separate test for each.
    QStringList env = QProcessEnvironment::systemEnvironment().toStringList();
    env.removeIf([](const QString& v) {
        return v.startsWith(QLatin1String("LANG=")) || v.startsWith(QLatin1String("LANGUAGE=")) ||
               v.startsWith(QLatin1String("LC_"));
    });
    probe.setEnvironment(env + environment);
    // The child is this same executable; main sees the argument and prints one line instead of
    // running the tests.
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--system-language")});
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);
    // The line reads "de|Tschüss!", or "|Good Bye!" for English. Splitting keeps the empty first
    // part, so there are two parts in both cases; the size is checked before either is read.
    const QStringList answer = QString::fromUtf8(probe.readAllStandardOutput()).trimmed().split(QLatin1Char('|'));
    QCOMPARE(answer.size(), 2);
    QCOMPARE(answer[0], language);
    QCOMPARE(answer[1], farewell);
}

void TranslationTest::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    // Holds texts as spokenCaption gives them, because that is the form in which
    // everyTextTranslated looks them up.
    QTest::addColumn<QStringList>("sameWords");  // English words that the language writes alike
    QTest::addColumn<QString>("file");           // the menu's title, a sign of the right file
    QTest::newRow("de") << "de" << QStringList{} << "&Datei";
    QTest::newRow("fr") << "fr" << QStringList{"Base 10", "Total", "Base 10, total 11"} << "&Fichier";
    // The entries with a total come from the clicks at the end of windowTexts: 6 after the first
    // HexaDecimal, B after the second, 11 after Base 10.
    const QStringList sameInSpanishAndPortuguese{"Base 10", "Hexadecimal", "Total", "Hexadecimal, total 6",
                                                 "Hexadecimal, total B", "Base 10, total 11"};
    QTest::newRow("es") << "es" << sameInSpanishAndPortuguese << "&Archivo";
    QTest::newRow("pt_BR") << "pt_BR" << sameInSpanishAndPortuguese << "&Arquivo";
    // Where the script has no letter for the key, the Latin one follows the caption in brackets;
    // Arabic, Persian and Russian mark a letter of their own word.
    QTest::newRow("zh_CN") << "zh_CN" << QStringList{} << "文件(&F)";
    QTest::newRow("zh_TW") << "zh_TW" << QStringList{} << "檔案(&F)";
    QTest::newRow("ja") << "ja" << QStringList{} << "ファイル(&F)";
    QTest::newRow("ar") << "ar" << QStringList{} << "&ملف";
    QTest::newRow("hi") << "hi" << QStringList{} << "फ़ाइल(&F)";
    QTest::newRow("bn") << "bn" << QStringList{} << "ফাইল(&F)";
    QTest::newRow("ur") << "ur" << QStringList{} << "فائل(&F)";
    QTest::newRow("id") << "id" << QStringList{} << "&Berkas";
    QTest::newRow("ru") << "ru" << QStringList{} << "&Файл";
    QTest::newRow("fa") << "fa" << QStringList{} << "&فایل";
    QTest::newRow("vi") << "vi" << QStringList{} << "&Tệp";
    QTest::newRow("tr") << "tr" << QStringList{} << "&Dosya";
    QTest::newRow("ko") << "ko" << QStringList{} << "파일(&F)";
    QTest::newRow("th") << "th" << QStringList{} << "แฟ้ม(&F)";
}

// Compares each text of a translated window with the one recorded for the same place in English. A
// text that is equal counts as untranslated unless the row lists it in sameWords.
void TranslationTest::everyTextTranslated()
{
    QFETCH(QString, language);
    QFETCH(QStringList, sameWords);
    QFETCH(QString, file);
    // The returned name shows that the translation was found and installed; without it the window
    // would simply be English.
    QCOMPARE(installTranslations({language}, kQtTranslations), language);
    Form1 window;
    const QMap<QString, QString> texts = windowTexts(window);
    // The same places must have a text in both languages. This also makes the lookups by English
    // key below reliable, since value() would return an empty string for a key that is absent.
    QCOMPARE(texts.keys(), m_english.keys());
    QCOMPARE(texts.value(QStringLiteral("File")), file);
    // The title is the same in every language.
    QCOMPARE(window.windowTitle(), QStringLiteral("Korvinel Version 1.03 - By Dremmit"));
    QStringList untranslated;
    for (auto english = m_english.cbegin(); english != m_english.cend(); ++english) {
        const QString& translated = texts.value(english.key());
        // Where English says nothing, the translation must say nothing either; such a place is not
        // counted as untranslated.
        if (english.value().isEmpty()) {
            QVERIFY2(translated.isEmpty(), qPrintable(english.key()));
        } else if (translated == english.value() && !sameWords.contains(spokenCaption(english.value()))) {
            // Collected rather than failed at once, so one run names every untranslated text of
            // the language.
            untranslated << english.key() + QStringLiteral(": ") + translated;
        }
        // A caption broken into two lines is still said as one.
        if (english.key().endsWith(QLatin1String(" name"))) {
            QVERIFY2(!translated.contains(QLatin1Char('\n')) && !translated.contains(QLatin1Char('&')),
                     qPrintable(english.key() + QStringLiteral(": ") + translated));
        }
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral("; "))));
}

void TranslationTest::englishExactlyAsBefore_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::newRow("en") << QStringList{"en"};
    QTest::newRow("en-US, then German") << QStringList{"en-US", "de"};
    QTest::newRow("C") << QStringList{"C"};
    QTest::newRow("an unknown language") << QStringList{"xx"};
    QTest::newRow("an untranslated language") << QStringList{"nl"};
}

void TranslationTest::englishExactlyAsBefore()
{
    QFETCH(QStringList, uiLanguages);
    // German goes in first so that anything left of it, in the program's texts or in Qt's, would
    // show up in the comparisons below.
    installTranslations({QStringLiteral("de")}, kQtTranslations);  // replaced, not added to
    QCOMPARE(installTranslations(uiLanguages, kQtTranslations), QString());
    Form1 window;
    // The whole map is compared, including the sentences spoken after each click, not just a
    // sample.
    QCOMPARE(windowTexts(window), m_english);
    QCOMPARE(buttonOf(window, QStringLiteral("ComHex"))->text(), QStringLiteral("Hexa&Decimal"));
    QCOMPARE(window.findChild<QMenu*>(QStringLiteral("File"))->title(), QStringLiteral("&File"));
    // This text belongs to Qt and not to the program: Qt's own German translation has to be gone
    // as well.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TranslationTest::captionsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("control");
    // One row for each language and control, so a caption that is too wide is reported under both
    // names and does not hide the others.
    for (const char* language : kEveryLanguage) {
        for (const SideButtonLayout& button : kSideButtons) {
            // The layout's name is a pointer with a length; the copy adds the terminating zero
            // that "%s" needs.
            const QByteArray name(button.name.data(), static_cast<qsizetype>(button.name.size()));
            QTest::addRow("%s %s", language, name.constData()) << QString::fromLatin1(language) << QString::fromLatin1(name);
        }
        // The two mode captions are painted by the surface and are not buttons, so kSideButtons
        // does not hold them.
        QTest::addRow("%s LabBase", language) << QString::fromLatin1(language) << QStringLiteral("LabBase");
        QTest::addRow("%s LabHex", language) << QString::fromLatin1(language) << QStringLiteral("LabHex");
    }
}

// Both kinds of control are reduced to a text, a font and a room, then measured in the same way.
// For a button these come from the real widget, for a painted label from the layout's constants.
void TranslationTest::captionsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, control);
    installTranslations({language}, kQtTranslations);
    Form1 window;
    QString text;
    QFont font;
    QSize room;
    int maxLines = 1;
    if (control.startsWith(QLatin1String("Lab"))) {
        // Painted from the top-left of the label's rectangle, in the mode captions' font.
        const bool base = control == QLatin1String("LabBase");
        text = translatedText("Form1", base ? kLabBaseCaption : kLabHexCaption);
        font = toQFont(kModeCaptionFont);
        room = toPixels(base ? kLabBaseRect : kLabHexRect).size();
    } else {
        // The caption stands inside the button's face, as the style lays it out.
        QPushButton* button = buttonOf(window, control);
        text = button->text();
        font = button->font();
        room = captionRoom(button);
        // The tall buttons take a caption in two lines; Reset and Exit one.
        maxLines = button->height() >= px(495) ? 2 : 1;
    }
    // With this flag the "&" takes no width, as on screen. Line breaks are honoured: a caption in
    // two lines is as wide as its longer line and as high as both.
    const QSize size = QFontMetrics(font).size(Qt::TextShowMnemonic, text);
    const QString what = QStringLiteral("\"%1\" is %2 x %3 px in %4 x %5")
                             .arg(text)
                             .arg(size.width())
                             .arg(size.height())
                             .arg(room.width())
                             .arg(room.height());
    // Counts breaks, not lines: a one-line control allows none, a two-line control allows one.
    QVERIFY2(text.count(QLatin1Char('\n')) < maxLines, qPrintable(what));
    // Filling the room exactly still fits.
    QVERIFY2(size.width() <= room.width() && size.height() <= room.height(), qPrintable(what));
}

void TranslationTest::accessKeysUniqueAndWorking_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : kEveryLanguage) {
        QTest::newRow(language) << QString::fromLatin1(language);
    }
}

// First collects the keys of the File menu, the side buttons and the practice captions in one map,
// where a second owner is an error, then presses the keys to see that they reach their controls.
// The practice keys are only compared, not pressed.
void TranslationTest::accessKeysUniqueAndWorking()
{
    QFETCH(QString, language);
    installTranslations({language}, kQtTranslations);
    const std::unique_ptr<Form1> window = openWindow();
    // Shortcuts are delivered to the active window only, so without this the presses below would
    // fail for a reason that has nothing to do with the captions.
    QVERIFY(QApplication::activeWindow() == window.get());

    auto* file = window->findChild<QMenu*>(QStringLiteral("File"));
    const QKeySequence menuKey = accessKey(file->title());
    QVERIFY(!menuKey.isEmpty());
    // Starts with the menu's key, so that a button that takes it is found like any other
    // duplicate.
    QMap<QKeySequence, QString> owners{{menuKey, QStringLiteral("File")}};
    for (const SideButtonLayout& layout : kSideButtons) {
        QPushButton* button = buttonOf(*window, toQString(layout.name));
        const QKeySequence key = accessKey(button->text());
        QVERIFY2(!key.isEmpty(), qPrintable(button->text()));
        QVERIFY2(!owners.contains(key), qPrintable(QStringLiteral("%1 for %2 and %3")
                                                       .arg(key.toString(), owners.value(key), button->objectName())));
        // Alt+F opens the menu in English; no button takes it in any language.
        QVERIFY2(key != QKeySequence(Qt::ALT | Qt::Key_F), qPrintable(button->text()));
        // A screen reader hears the caption's words, not the key's letter or its brackets.
        const QString name = button->accessibleName();
        // Both brackets are looked for, the ASCII one and U+FF08, the full-width form common in
        // Chinese and Japanese text.
        QVERIFY2(!name.isEmpty() && !name.contains(QLatin1Char('&')) && !name.contains(QLatin1Char('('))
                     && !name.contains(QChar(0xFF08)) && !name.contains(QLatin1Char('\n')),
                 qPrintable(name));
        owners.insert(key, button->objectName());
    }

    // The Practice menu's title and the practice strip's captions: their keys work in the
    // same window as the buttons', so none of them takes another's.
    auto* practice = window->findChild<QMenu*>(QStringLiteral("Practice"));
    QVERIFY(practice != nullptr);
    QList<QPair<QString, QString>> practiceCaptions{{practice->title(), QStringLiteral("Practice")}};
    for (const StripCaption& entry : kStripCaptions) {
        // The caption is copied into a std::string because translate() needs a zero-terminated
        // text. The English caption is kept as the owner's name, so a clash is reported in words
        // that can be found in the source.
        practiceCaptions.append({QCoreApplication::translate("Practice", std::string(entry.caption).c_str()),
                                 QString::fromUtf8(std::string(entry.caption).c_str())});
    }
    for (const auto& [caption, owner] : practiceCaptions) {
        const QKeySequence key = accessKey(caption);
        QVERIFY2(!key.isEmpty(), qPrintable(caption));
        QVERIFY2(!owners.contains(key), qPrintable(QStringLiteral("%1 for %2 and %3").arg(key.toString(), owners.value(key), owner)));
        owners.insert(key, owner);
    }

    // Each key clicks its own button, in the mode in which the button is shown.
    for (const SideButtonLayout& layout : kSideButtons) {
        QPushButton* button = buttonOf(*window, toQString(layout.name));
        // Base 10 is tested in hexadecimal mode and every other side button in decimal mode. The
        // mode is switched only when it differs: after HexaDecimal's own key has been tested, for
        // instance, the next decimal button first needs a click on Base 10.
        const bool hexMode = layout.id == SideButton::ComBase;
        if (hexMode != window->surface()->isLabHexVisible()) {
            click(*window, buttonOf(*window, QString::fromLatin1(hexMode ? "ComHex" : "ComBase")));
        }
        QVERIFY(button->isVisible());
        // Created after the switch of mode, so that it counts nothing but the click caused by the
        // key.
        QSignalSpy clicks(button, &QPushButton::clicked);
        pressAccessKey(*window, accessKey(button->text())[0]);
        // Waits for the count to reach one, since the click need not have happened by the time the
        // key press returns.
        QTRY_COMPARE(clicks.count(), 1);
    }

    // Has to exist before the key is pressed, or the signal would be missed.
    QSignalSpy opened(file, &QMenu::aboutToShow);
    pressAccessKey(*window, menuKey[0]);
    QTRY_VERIFY(file->isVisible());
    QCOMPARE(opened.count(), 1);
    // Closes the popup before the window is destroyed at the end of the test.
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_VERIFY(!file->isVisible());
}

void TranslationTest::farewellInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("qtTranslations");  // Qt's own translations on the system
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ok");
    // The farewell comes from the program's translation and the button's text from Qt's, so the
    // two columns can be in different languages.
    QTest::newRow("en") << "en" << true << "Good Bye!"
                        << "OK";
    QTest::newRow("de") << "de" << true << "Tschüss!"
                        << "OK";
    QTest::newRow("fr") << "fr" << true << "Au revoir\u00a0!"
                        << "OK";
    QTest::newRow("es") << "es" << true << "¡Adiós!"
                        << "Aceptar";
    QTest::newRow("pt_BR") << "pt_BR" << true << "Tchau!"
                           << "OK";
    QTest::newRow("zh_CN") << "zh_CN" << true << "再见！"
                           << "确定";
    QTest::newRow("zh_TW") << "zh_TW" << true << "再見！"
                           << "確定";
    QTest::newRow("ja") << "ja" << true << "さようなら！"
                        << "OK";
    QTest::newRow("ar") << "ar" << true << "مع السلامة!"
                        << "حسنًا";
    // Qt has its own texts in Russian, Persian, Turkish and Korean (its Russian button reads
    // "OK"); in Hindi, Bengali, Urdu, Indonesian, Vietnamese and Thai its button stays "OK".
    QTest::newRow("hi") << "hi" << true << "फिर मिलेंगे!" << "OK";
    QTest::newRow("bn") << "bn" << true << "আবার দেখা হবে!" << "OK";
    QTest::newRow("ur") << "ur" << true << "خدا حافظ!" << "OK";
    QTest::newRow("id") << "id" << true << "Sampai jumpa!" << "OK";
    QTest::newRow("ru") << "ru" << true << "До свидания!" << "OK";
    QTest::newRow("fa") << "fa" << true << "خداحافظ!" << "تأیید";
    QTest::newRow("vi") << "vi" << true << "Tạm biệt!" << "OK";
    QTest::newRow("tr") << "tr" << true << "Hoşça kal!" << "Tamam";
    QTest::newRow("ko") << "ko" << true << "안녕히 가세요!" << "확인";
    QTest::newRow("th") << "th" << true << "แล้วพบกันใหม่!" << "OK";
    // Without Qt's translations the farewell is still translated, and only the button falls back
    // to "OK": "Aceptar" in the Spanish row above, "OK" here.
    QTest::newRow("es without Qt's translations") << "es" << false << "¡Adiós!"
                                                  << "OK";
    QTest::newRow("ar without Qt's translations") << "ar" << false << "مع السلامة!"
                                                  << "OK";
    QTest::newRow("fa without Qt's translations") << "fa" << false << "خداحافظ!"
                                                  << "OK";
}

// Runs the program from start to exit through the Exit menu item. What the box shows is copied
// into local variables while it is open and compared after the run.
void TranslationTest::farewellInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, qtTranslations);
    QFETCH(QString, text);
    QFETCH(QString, ok);
    // Stands for a system on which Qt's translations are not installed; the folder is deleted when
    // the test returns.
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    installTranslations({language}, qtTranslations ? kQtTranslations : empty.path());

    Shell shell;
    QString title;
    QString shownText;
    QStringList buttons;
    QTimer inspector;
    const int result = runProgram([&] {
        shell.start();
        // Set up before Exit is triggered, so that the watcher is already waiting when the box
        // appears.
        whenMessageBoxShows(inspector, [&](QMessageBox* box) {
            title = box->windowTitle();
            shownText = box->text();
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
            }
            // The box has to be answered from here, as there is no user to close it.
            box->button(QMessageBox::Ok)->click();
        });
        shell.window()->findChild<QAction*>(QStringLiteral("Exit"))->trigger();
    });
    QCOMPARE(result, 0);
    QCOMPARE(title, QStringLiteral("Korvinel"));  // the program's name, in every language
    QCOMPARE(shownText, text);
    // Compares the whole list, so an additional button would fail as well as a wrong text.
    QCOMPARE(buttons, QStringList{ok});
}

void TranslationTest::numbersStayAsTheyAre_data()
{
    addLanguageRows();
}

// Numbers are read and written alike in every language, including those whose own decimal sign is
// a comma, such as German.
void TranslationTest::numbersStayAsTheyAre()
{
    QFETCH(QString, language);
    const QLocale before;
    installTranslations({language}, kQtTranslations);
    // A changed default locale would alter how numbers are read and formatted across the whole
    // application.
    QCOMPARE(QLocale(), before);  // the default locale is left alone

    const std::unique_ptr<Form1> window = openWindow();
    click(*window, commandOf(*window, 2));  // rod 1: 5
    QCOMPARE(window->surface()->labelCaption(1), QStringLiteral("5"));
    QLineEdit* box = textBinOf(*window);
    // 26.6 is rounded to 27, which is 16 + 11, so the box shows 1B.
    box->setText(QStringLiteral("26.6"));  // a full stop, whatever the language: 27
    click(*window, buttonOf(*window, QStringLiteral("ComHex")));
    QCOMPARE(box->text(), QStringLiteral("1B"));
    // Back to decimal first, so that the next text is entered in the same mode as the first and
    // HexaDecimal converts it again.
    click(*window, buttonOf(*window, QStringLiteral("ComBase")));
    // Reading stops at the comma and leaves 26, which is 16 + 10, so the box shows 1A. Taken as a
    // decimal comma, it would have given 1B again.
    box->setText(QStringLiteral("26,6"));  // a comma ends the number: 26
    click(*window, buttonOf(*window, QStringLiteral("ComHex")));
    QCOMPARE(box->text(), QStringLiteral("1A"));
}

void TranslationTest::keyboardOrderUnchanged_data()
{
    addLanguageRows();
}

void TranslationTest::keyboardOrderUnchanged()
{
    QFETCH(QString, language);
    installTranslations({language}, kQtTranslations);
    const std::unique_ptr<Form1> window = openWindow();
    // The focus order as a closed circle: ComView stands at both ends, so the last Tab must return
    // to the start. ComBase is absent because it is hidden in decimal mode.
    QStringList expected{"ComView", "ComHide", "ComReset", "ComExit"};
    for (int command = 1; command <= 30; ++command) {
        expected << QStringLiteral("Command%1").arg(command);
    }
    expected << "ComHex" << "TextBin" << "ComView";
    // The first entry is the focus before any key is pressed, so the comparison also proves that
    // the window opens on ComView. The loop starts at 1 for the same reason.
    QStringList forwards{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        pressKey(*window, Qt::Key_Tab);
        forwards << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(forwards, expected);
    // Goes on from where the last Tab ended. That is ComView again, which is why the reversed list
    // fits without moving the focus.
    QStringList backwards{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        pressKey(*window, Qt::Key_Backtab, Qt::ShiftModifier);
        backwards << QApplication::focusWidget()->objectName();
    }
    std::reverse(expected.begin(), expected.end());
    QCOMPARE(backwards, expected);
}

void TranslationTest::directionAndRodOrder_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    for (const char* language : kTranslated) {
        // strcmp, because two equal names in different arrays need not be the same pointer.
        const bool rightToLeft = std::any_of(kRightToLeft.begin(), kRightToLeft.end(),
                                             [language](const char* rtl) { return std::strcmp(language, rtl) == 0; });
        QTest::newRow(language) << QString::fromLatin1(language) << (rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }
    // The suffix is a mark for the test alone and is cut off before installing. The direction must
    // be right to left even when Qt's own translation is not there to supply it.
    QTest::newRow("ar without Qt's translations") << "ar-no-qt" << Qt::RightToLeft;
    QTest::newRow("fa without Qt's translations") << "fa-no-qt" << Qt::RightToLeft;
    QTest::newRow("English after Arabic") << "en" << Qt::LeftToRight;
}

void TranslationTest::directionAndRodOrder()
{
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);
    QTemporaryDir empty;
    const bool withoutQt = language.endsWith(QLatin1String("-no-qt"));
    // Each row begins from right to left, so a left-to-right language passes only if installing it
    // really sets the direction back.
    installTranslations({QStringLiteral("ar")}, kQtTranslations);
    // Keeps the part before the first hyphen: "ar-no-qt" becomes "ar". Names such as "pt_BR" have
    // an underscore and stay whole.
    installTranslations({language.section(QLatin1Char('-'), 0, 0)}, withoutQt ? empty.path() : kQtTranslations);
    QCOMPARE(QApplication::layoutDirection(), direction);
    const std::unique_ptr<Form1> window = openWindow();
    // The window has to take over the application's direction; only the frame and the box, checked
    // next, keep their places.
    QCOMPARE(window->layoutDirection(), direction);

    // The frame as in English: every bead button, the side buttons and the box in their
    // places; rod 1 the rightmost rod. The box reads left to right.
    for (int command = 1; command <= 30; ++command) {
        // Commands 1 to 15 form the upper row and 16 to 30 the lower, so 1 and 16 share a column.
        // It runs from x 7320 for command 1 down to 7320 - 480 * 14 = 600 for command 15, in
        // layout units that px() converts.
        const int rod = (command - 1) % 15;
        const QRect expected(px(7320 - 480 * rod), px(command <= 15 ? 120 : 5400), px(255), px(195));
        QCOMPARE(commandOf(*window, command)->geometry(), expected);
    }
    for (const SideButtonLayout& layout : kSideButtons) {
        QCOMPARE(buttonOf(*window, toQString(layout.name))->geometry(), toPixels(layout.rect));
    }
    QLineEdit* box = textBinOf(*window);
    QCOMPARE(box->geometry(), toPixels(kTextBinRect));
    // The box keeps its own direction, since a number is written from left to right in these
    // languages too.
    QCOMPARE(box->layoutDirection(), Qt::LeftToRight);

    // Each rod label's number stands at the left of its rectangle, under its rod, in every
    // direction: painted rod 1 ("5") is where English paints it.
    click(*window, commandOf(*window, 2));  // rod 1: 5
    QCOMPARE(window->surface()->labelCaption(1), QStringLiteral("5"));
    // The caption is painted and has no widget whose position could be asked, so its place is
    // found in the picture itself.
    const QImage picture = window->surface()->grab().toImage();
    const QRect label = toPixels(rodLabelRect(1));
    // Starts at the far edge: if nothing were painted, the distance would stay at nearly the
    // label's full width and the check below would fail.
    int leftmostInk = label.right();
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            // Counts only pixels darker than middle grey, so the faint edge of a smoothed digit is
            // not taken for its start.
            if (qGray(picture.pixel(x, y)) < 128) {
                leftmostInk = std::min(leftmostInk, x);
            }
        }
    }
    QVERIFY2(leftmostInk - label.left() <= 3, qPrintable(QStringLiteral("the 5 starts %1 px into its label")
                                                              .arg(leftmostInk - label.left())));

    // The menu's title at the leading edge: the right one from right to left.
    QMenuBar* bar = window->menuBar();
    // The rectangle is in the menu bar's own coordinates, so it can be compared with half the
    // bar's width. The title must lie wholly within its half.
    const QRect title = bar->actionGeometry(window->findChild<QMenu*>(QStringLiteral("File"))->menuAction());
    if (direction == Qt::RightToLeft) {
        QVERIFY2(title.left() > bar->width() / 2, qPrintable(QStringLiteral("File at x %1").arg(title.left())));
    } else {
        QVERIFY2(title.right() < bar->width() / 2, qPrintable(QStringLiteral("File at x %1").arg(title.left())));
    }

    // The box's number after HexaDecimal reads as in English.
    click(*window, buttonOf(*window, QStringLiteral("ComHex")));
    QCOMPARE(box->text(), QStringLiteral("5"));
    click(*window, commandOf(*window, 17));  // rod 1: 6, back to decimal
    click(*window, commandOf(*window, 3));   // rod 2: 5, the total 11
    click(*window, buttonOf(*window, QStringLiteral("ComHex")));
    // The total 11 is shown as B, while the label asserted next still reads 6: the mode changes
    // the box, not the count under the rod.
    QCOMPARE(box->text(), QStringLiteral("B"));
    QCOMPARE(window->surface()->labelCaption(1), QStringLiteral("6"));
}

// `--system-language`: install the translations for this process's settings as the
// program does, then print the language chosen and the farewell as it would be shown.
int main(int argc, char* argv[])
{
    // Set before the QApplication is created, because that is when Qt picks its platform. A value
    // given from outside is kept, so the tests can also run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // Handled before qExec, which would refuse the argument as an unknown option.
    // followsTheUserSettings starts this branch.
    if (argc == 2 && std::strcmp(argv[1], "--system-language") == 0) {
        const QString language = installSystemTranslations();
        // followsTheUserSettings splits this line at the bar and decodes it as UTF-8, so both
        // sides must keep the format. An empty language still leaves the bar in place.
        std::printf("%s|%s\n", language.toUtf8().constData(), translatedText("Shell", kFarewell).toUtf8().constData());
        return 0;
    }
    TranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "translation_test.moc"
