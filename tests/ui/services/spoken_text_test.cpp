// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the computer's voice is given to say, in every language: each round's sentences as the
// strip writes them, translated, with every hexadecimal number that holds a letter said digit
// by digit ("1 C", never "1C") and every decimal number as it is written.

#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTest>

#include <cstdint>
#include <string>
#include <vector>

#include "conversation.h"
#include "frame_moves.h"
#include "offscreen_main.h"
#include "qt_layout.h"
#include "read_aloud.h"
#include "recording_view.h"
#include "spoken_form.h"
#include "translations.h"

namespace {

// True for values such as "1C", two or more characters made only of 0-9 and A-F with at least one
// letter. "27" has no letter and "B" has a single character, so neither counts.
bool hexWithLetter(const std::string& value)
{
    return value.size() > 1 && value.find_first_not_of("0123456789ABCDEF") == std::string::npos &&
           value.find_first_of("ABCDEF") != std::string::npos;
}

// The values of a phrase and of its inner phrases.
void values(const Phrase& phrase, std::vector<std::string>& out)
{
    // Appends and never clears, so the caller passes a fresh vector; a phrase's own values come
    // before those of its inner phrases.
    out.insert(out.end(), phrase.args.begin(), phrase.args.end());
    for (const Phrase& inner : phrase.inner) {
        values(inner, out);
    }
}

// `value` standing alone in `text`, not inside a longer number or word.
bool standsAlone(const QString& text, const std::string& value)
{
    // The look-arounds name ASCII letters and digits only: "5" is refused inside "15" or "5A", yet
    // accepted directly beside a Chinese or Thai letter, where no space is written.
    const QRegularExpression alone(QStringLiteral("(?<![0-9A-Za-z])%1(?![0-9A-Za-z])")
                                       .arg(QRegularExpression::escape(QString::fromStdString(value))));
    return alone.match(text).hasMatch();
}

} // namespace

class SpokenTextTest : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void numbersAreSaidAsWritten_data();
    void numbersAreSaidAsWritten();
};

// Translations are installed for the whole application, so the last row's language would otherwise
// outlive the test.
void SpokenTextTest::cleanupTestCase()
{
    installTranslations({QStringLiteral("en")}, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void SpokenTextTest::numbersAreSaidAsWritten_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString& language : translatedLanguages()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Plays whole rounds for every level and eight seeds, and checks each turn's sentences after
// translation against the values in the untouched phrases.
void SpokenTextTest::numbersAreSaidAsWritten()
{
    QFETCH(QString, language);
    installTranslations({language}, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    int hexadecimalSaid = 0;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            RecordingView view;
            Conversation conversation(view);
            ReadAloud readAloud(language.toStdString());
            readAloud.start(true, true, false);
            // A failing QCOMPARE or QVERIFY2 returns from this lambda only: the failure is
            // recorded and the round is played on.
            const auto check = [&](const Turn& turn) {
                const std::vector<Phrase> spoken = readAloud.speak(turn);
                // Spoken and written phrases are paired by index below, so their numbers must
                // agree first.
                QCOMPARE(spoken.size(), turn.said.size());
                for (std::size_t i = 0; i < spoken.size(); ++i) {
                    const QString text = translatedPhrase(spoken[i]);
                    std::vector<std::string> shown;
                    // The values come from turn.said, not from the spoken phrases, which may
                    // already hold them in their spoken form.
                    values(turn.said[i], shown);
                    for (const std::string& value : shown) {
                        if (hexWithLetter(value)) {
                            ++hexadecimalSaid;
                            // Both halves are needed: the spaced form must be there, and the
                            // joined one must not stand beside it.
                            QVERIFY2(text.contains(QString::fromStdString(spokenValue(value))), qPrintable(text));
                            QVERIFY2(!standsAlone(text, value), qPrintable(text));
                        } else if (value.find_first_not_of("0123456789") == std::string::npos) {
                            QVERIFY2(standsAlone(text, value), qPrintable(text + QStringLiteral(": ") +
                                                                     QString::fromStdString(value)));
                        }
                    }
                }
            };
            check(conversation.startLevel(level, seed));
            while (!conversation.round()->finished()) {
                const Task task = conversation.round()->task();
                // One more than the right answer is always wrong; a task answered on the frame is
                // checked with an empty text instead.
                const std::string wrong = task.way == AnswerWay::OnFrame ? "" : std::to_string(task.answer + 1);
                check(conversation.check(wrong));
                check(conversation.check(wrong));
                if (conversation.round()->mayShowAnswer()) {
                    check(conversation.showMe());
                }
                if (task.way == AnswerWay::OnFrame) {
                    // The clicks are worked out once, from the frame as it stands after the wrong
                    // tries and any shown answer.
                    for (const int command : solve(task, conversation.state()).clicks) {
                        conversation.pressBead(command);
                    }
                }
                check(conversation.check(task.way == AnswerWay::OnFrame ? "" : answerText(task)));
            }
        }
    }
    // Without this count the hexadecimal checks could pass by never meeting such a number.
    QVERIFY(hexadecimalSaid > 0);
}

KORVINEL_TEST_MAIN(SpokenTextTest)

#include "spoken_text_test.moc"
