// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The beep of a bead click, one per click.
//
// On X11 and XWayland the X bell rings (QApplication::beep), and the desktop's own bell
// settings decide whether and how it sounds. On native Wayland that call is silent, so
// there the sound theme's "bell" event is played through libcanberra instead: one
// context, opened once, with the sound cached at start. The desktop's event-sound switch
// (XDG desktop portal, "org.gnome.desktop.sound" / "event-sounds") is read without
// waiting for it and followed when it changes: false means no sound; no answer means play.
//
// The sound server is another process, and one that hangs must never hold up the window:
// everything that talks to it runs on a sound thread of the Alert's own. A click only
// leaves word for that thread and returns. A click whose sound cannot start within 150 ms
// is not played at all, so a server that comes back plays no burst of old beeps.

#include <QDBusVariant>
#include <QObject>
#include <QString>

#include <memory>

class QDBusPendingCallWatcher;

class Alert : public QObject {
    Q_OBJECT
public:
    // Chooses the way for the platform the application runs on; on Wayland starts the
    // sound thread, which opens the sound context and caches the bell, and asks the portal.
    // One Alert serves the whole program.
    explicit Alert(QObject* parent = nullptr);
    // Waits a moment for the sound thread to close the connection; a thread that a hung
    // server holds up is left to end with the process.
    ~Alert() override;

    Alert(const Alert&) = delete;
    Alert& operator=(const Alert&) = delete;

    // Sounds the program's alert once: through the one Alert, or the X bell when none exists.
    static void beep();

private slots:
    void settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    class SoundThread;

    void ring();
    void watchEventSoundSwitch();
    void eventSoundSwitchRead(QDBusPendingCallWatcher* call);

    static Alert* s_instance;

    const bool m_nativeWayland;
    std::unique_ptr<SoundThread> m_sound;  // null off Wayland
    bool m_eventSounds = true;
    bool m_switchChanged = false;  // a change arrived; a late answer to the first read is stale
};
