// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The computer's own voice, which reads the conversation aloud: Qt's TextToSpeech on
// speech-dispatcher, in the learner's language with the voice the core chooses for it
// (speech/voice_choice.h) among those speech-dispatcher lists, or none. All of it runs on
// a thread of its own, so that a speech service that hangs never holds the window; the
// window hands it sentences and hears back once whether there is a voice.

#include <QObject>
#include <QString>

class QThread;
class VoiceThreadSide;

class ComputerVoice : public QObject {
    Q_OBJECT
public:
    // `language`: the learner's, as a translation's file names it ("fa", "pt_BR"), or "en".
    explicit ComputerVoice(const QString& language, QObject* parent = nullptr);
    // Leaves the voice's thread to end with the program where the service does not answer.
    ~ComputerVoice() override;

    // Looks for the voice, the first time only; found() says the outcome.
    void find();
    bool searched() const { return m_searched; }
    bool known() const { return m_known; }
    bool hasVoice() const { return m_hasVoice; }

    // Stops whatever is being said and says `text` (in the learner's language); nothing
    // without a voice.
    void say(const QString& text);
    void stop();

signals:
    void found(bool hasVoice);

    // To the voice's thread.
    void findRequested(const QString& language);
    void sayRequested(const QString& text);
    void stopRequested();

private:
    QString m_language;
    QThread* m_thread = nullptr;
    VoiceThreadSide* m_side = nullptr;
    bool m_searched = false;
    bool m_known = false;
    bool m_hasVoice = false;
};
