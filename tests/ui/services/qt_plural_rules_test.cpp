// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's plural rules (language/plural_rules.h), which the page uses, against Qt's own,
// which lrelease compiles into the desktop's translations: for every language of the core's
// table and of the program's translations, a text of six forms ("0" to "5") compiled by
// lrelease, which keeps as many as the language has, then translated by Qt for each count.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <optional>
#include <vector>

#include "plural_rules.h"
#include "translations.h"

namespace {

constexpr const char* kContext = "Plurals";
constexpr const char* kSource = "%n things";

// A translation file for `language` with one text of six forms, each its own index.
QByteArray sixForms(const QString& language)
{
    QByteArray forms;
    for (int form = 0; form < 6; ++form) {
        forms += "<numerusform>" + QByteArray::number(form) + "</numerusform>";
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"" +
           language.toUtf8() + "\">\n<context><name>" + kContext + "</name><message numerus=\"yes\"><source>" + kSource +
           "</source><translation>" + forms + "</translation></message></context>\n</TS>\n";
}

// The counts compared: every count to 2,000, and some far larger.
std::vector<unsigned> counts()
{
    std::vector<unsigned> all;
    for (unsigned count = 0; count <= 2000; ++count) {
        all.push_back(count);
    }
    for (const unsigned count : {10000u, 10001u, 10011u, 10021u, 10102u, 123456u, 1000001u, 2147483647u}) {
        all.push_back(count);
    }
    return all;
}

} // namespace

class QtPluralRulesTest : public QObject {
    Q_OBJECT

private slots:
    void sameFormsAsQt_data();
    void sameFormsAsQt();
};

void QtPluralRulesTest::sameFormsAsQt_data()
{
    QTest::addColumn<QString>("language");
    QStringList languages = translatedLanguages();
    for (const LanguagePlurals& row : kLanguagePlurals) {
        languages << QString::fromUtf8(row.language.data(), static_cast<qsizetype>(row.language.size()));
    }
    languages.removeDuplicates();
    languages.sort();
    for (const QString& language : languages) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void QtPluralRulesTest::sameFormsAsQt()
{
    QFETCH(QString, language);
    const std::optional<PluralRule> rule = pluralRuleOf(language.toStdString());
    QVERIFY2(rule.has_value(), "the core's table has no row for the language");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("plurals.ts"));
    const QString compiled = dir.filePath(QStringLiteral("plurals.qm"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(sixForms(language));
    file.close();
    QProcess lrelease;
    lrelease.start(QStringLiteral(KORVINEL_LRELEASE), {QStringLiteral("-silent"), source, QStringLiteral("-qm"), compiled});
    QVERIFY2(lrelease.waitForFinished(60000), "lrelease did not finish");
    QCOMPARE(lrelease.exitCode(), 0);

    QTranslator translator;
    QVERIFY(translator.load(compiled));
    int mostForms = 0;
    for (const unsigned count : counts()) {
        const QString form = translator.translate(kContext, kSource, nullptr, static_cast<int>(count));
        const QString core = QString::number(pluralForm(*rule, count));
        if (core != form) {
            QFAIL(qPrintable(QStringLiteral("%1: the core gives form %2, Qt form %3").arg(count).arg(core, form)));
        }
        mostForms = std::max(mostForms, form.toInt() + 1);
    }
    QCOMPARE(pluralFormCount(*rule), mostForms);
}

QTEST_GUILESS_MAIN(QtPluralRulesTest)
#include "qt_plural_rules_test.moc"
