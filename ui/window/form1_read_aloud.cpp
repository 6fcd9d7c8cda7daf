// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1's side of read aloud: the switch's item and Say again's in the Practice menu and their
// buttons in the strip, each turn's sentences handed to the computer's voice as the core gives
// them, and the switch's own sentences. The switch lasts while the program runs, from one
// window to the next on a Reset; nothing is stored.

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "computer_voice.h"
#include "form1.h"
#include "qt_layout.h"
#include "read_aloud.h"
#include "screen_reader.h"
#include "task_strip.h"
#include "translations.h"

namespace {

// The switch and the voice, one for the program's run (a Reset's new window keeps them).
struct ReadAloudSide {
    ReadAloud core;
    ComputerVoice voice;
    explicit ReadAloudSide(const QString& language) : core(language.toStdString()), voice(language) {}
};

ReadAloudSide& side()
{
    // Never destroyed: the voice's thread may sit in a call to a service that hangs.
    static auto* shared = new ReadAloudSide(installedLanguage());
    return *shared;
}

QString readAloudText(std::string_view source)
{
    return translatedPhrase(readAloudPhrase(source));
}

} // namespace

void Form1::buildReadAloudItems(QMenu* practice)
{
    m_readAloudItem = practice->addAction(readAloudText(kReadAloudCaption));
    m_readAloudItem->setObjectName(QStringLiteral("ReadAloud"));
    m_readAloudItem->setCheckable(true);
    connect(m_readAloudItem, &QAction::triggered, this, &Form1::switchReadAloud);
    m_sayAgainItem = practice->addAction(readAloudText(kSayAgainCaption));
    m_sayAgainItem->setObjectName(QStringLiteral("SayAgain"));
    m_sayAgainItem->setShortcut(QKeySequence(Qt::Key_F9));
    m_sayAgainItem->setShortcutContext(Qt::WindowShortcut);
    connect(m_sayAgainItem, &QAction::triggered, this, &Form1::sayAgain);
    showReadAloud();
}

void Form1::showReadAloud()
{
    const ReadAloud& core = side().core;
    m_readAloudItem->setChecked(core.on());
    m_sayAgainItem->setEnabled(core.sayAgainOffered());
    if (m_strip != nullptr) {
        m_strip->setReadAloud(core.on(), core.sayAgainOffered());
    }
}

void Form1::switchReadAloud()
{
    ReadAloudSide& shared = side();
    if (shared.core.on() || screenReaderRunning()) {
        answerSwitch(shared.core.toggle(shared.voice.hasVoice(), screenReaderRunning()));
        return;
    }
    if (shared.voice.known()) {
        answerSwitch(shared.core.toggle(shared.voice.hasVoice(), false));
        return;
    }
    // The first time: the voice looked for (speech-dispatcher lists every voice it has, thousands
    // with espeak-ng: seconds), and the switch answers once it is known. A speech service that
    // never answers leaves read aloud off, and the window goes on meanwhile; a press while the
    // voice is looked for adds nothing.
    showReadAloud();
    if (m_awaitingVoice) {
        return;
    }
    m_awaitingVoice = true;
    connect(&shared.voice, &ComputerVoice::found, this, [this] {
        m_awaitingVoice = false;
        answerSwitch(side().core.toggle(side().voice.hasVoice(), screenReaderRunning()));
    }, Qt::SingleShotConnection);
    shared.voice.find();
}

void Form1::answerSwitch(const Switched& switched)
{
    showReadAloud();
    const QString said = joinedPhrases(switched.said);
    m_readAloudItem->setStatusTip(said);
    if (m_strip != nullptr) {
        m_strip->control(StripControl::ReadAloud)->setToolTip(said);
    }
    m_spoken->say(said);
    if (switched.on) {
        side().voice.say(said);
    } else {
        side().voice.stop();
    }
}

void Form1::readAloud(const Turn& turn)
{
    const std::vector<Phrase> spoken = side().core.speak(turn);
    if (!spoken.empty()) {
        side().voice.say(joinedPhrases(spoken));
    }
}

void Form1::sayAgain()
{
    const std::vector<Phrase> again = side().core.sayAgain();
    if (!again.empty()) {
        side().voice.say(joinedPhrases(again));
    }
}
