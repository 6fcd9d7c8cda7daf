// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer_voice.h"

#include <optional>
#include <string>
#include <vector>

#include <QLocale>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

#include <libspeechd.h>

#include "voice_choice.h"

// The side of the voice that lives on its thread: Qt's engine, and the voice set on it.
class VoiceThreadSide : public QObject {
    Q_OBJECT
public:
    void find(const QString& language);
    void say(const QString& text);
    void stop();

signals:
    void found(bool hasVoice);

private:
    QTextToSpeech* m_engine = nullptr;
    bool m_hasVoice = false;
};

namespace {

// The engine of Qt's speech module that speaks through speech-dispatcher.
const QString kEngine = QStringLiteral("speechd");

struct ListedVoice {
    std::string name;
    std::string language;
};

// speech-dispatcher's voices of its default module, each with the language it names
// ("pt-BR", "cmn"): Qt's module gives each voice a locale of its own making, which loses the
// region (Portugal's Portuguese as pt_BR) and Mandarin (as the C locale).
std::vector<ListedVoice> listedVoices()
{
    std::vector<ListedVoice> voices;
    SPDConnection* connection = spd_open2("korvinel", "voices", nullptr, SPD_MODE_SINGLE, nullptr, 1, nullptr);
    if (connection == nullptr) {
        return voices;
    }
    SPDVoice** listed = spd_list_synthesis_voices(connection);
    for (SPDVoice** voice = listed; voice != nullptr && *voice != nullptr; ++voice) {
        if ((*voice)->name != nullptr && (*voice)->language != nullptr) {
            voices.push_back({(*voice)->name, (*voice)->language});
        }
    }
    free_spd_voices(listed);
    spd_close(connection);
    return voices;
}

} // namespace

void VoiceThreadSide::find(const QString& language)
{
    m_engine = new QTextToSpeech(kEngine, this);
    const std::vector<ListedVoice> voices = listedVoices();
    std::vector<std::string> languages;
    languages.reserve(voices.size());
    for (const ListedVoice& voice : voices) {
        languages.push_back(voice.language);
    }
    const std::optional<std::size_t> chosen = chooseVoice(language.toStdString(), languages);
    const QLocale learner(language);
    std::optional<QVoice> voice;
    // (An engine whose first locale, the system's, has no voice says it is in error; its
    // voices are there all the same.)
    if (chosen && !m_engine->availableLocales().isEmpty()) {
        // The chosen voice among Qt's: under the locale Qt makes of its language, the learner's,
        // one of the same language, or C (where Qt puts the languages it does not know).
        const QString name = QString::fromStdString(voices[*chosen].name);
        QList<QLocale> places{QLocale(QString::fromStdString(voices[*chosen].language)), learner};
        for (const QLocale& locale : m_engine->availableLocales()) {
            if (locale.language() == learner.language() && !places.contains(locale)) {
                places.append(locale);
            }
        }
        places.append(QLocale::c());
        for (const QLocale& place : places) {
            m_engine->setLocale(place);
            for (const QVoice& candidate : m_engine->availableVoices()) {
                if (candidate.name() == name) {
                    voice = candidate;
                    break;
                }
            }
            if (voice) {
                break;
            }
        }
    }
    // The locale is always the learner's, so that Qt never reads in another language's voice.
    m_engine->setLocale(learner);
    if (voice) {
        m_engine->setVoice(*voice);
    }
    m_hasVoice = voice.has_value();
    emit found(m_hasVoice);
}

void VoiceThreadSide::say(const QString& text)
{
    if (m_engine != nullptr && m_hasVoice) {
        m_engine->stop();
        m_engine->say(text);
    }
}

void VoiceThreadSide::stop()
{
    if (m_engine != nullptr) {
        m_engine->stop();
    }
}

ComputerVoice::ComputerVoice(const QString& language, QObject* parent) : QObject(parent), m_language(language) {}

ComputerVoice::~ComputerVoice()
{
    if (m_thread == nullptr) {
        return;
    }
    m_thread->quit();
    // A service that hangs keeps the thread in its call: the program ends without it.
    if (!m_thread->wait(1000)) {
        return;
    }
    delete m_side;
    delete m_thread;
}

void ComputerVoice::find()
{
    if (m_searched) {
        return;
    }
    m_searched = true;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("voice"));
    m_side = new VoiceThreadSide;
    m_side->moveToThread(m_thread);
    connect(this, &ComputerVoice::findRequested, m_side, &VoiceThreadSide::find);
    connect(this, &ComputerVoice::sayRequested, m_side, &VoiceThreadSide::say);
    connect(this, &ComputerVoice::stopRequested, m_side, &VoiceThreadSide::stop);
    connect(m_side, &VoiceThreadSide::found, this, [this](bool hasVoice) {
        m_known = true;
        m_hasVoice = hasVoice;
        emit found(hasVoice);
    });
    m_thread->start();
    emit findRequested(m_language);
}

void ComputerVoice::say(const QString& text)
{
    if (m_hasVoice) {
        emit sayRequested(text);
    }
}

void ComputerVoice::stop()
{
    if (m_hasVoice) {
        emit stopRequested();
    }
}

#include "computer_voice.moc"
