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

#include <QDBusVariant>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;
struct ca_context;

class Alert : public QObject {
    Q_OBJECT
public:
    // Chooses the way for the platform the application runs on; on Wayland opens the sound
    // context, caches the bell and asks the portal. One Alert serves the whole program.
    explicit Alert(QObject* parent = nullptr);
    ~Alert() override;

    Alert(const Alert&) = delete;
    Alert& operator=(const Alert&) = delete;

    // Sounds the program's alert once: through the one Alert, or the X bell when none exists.
    static void beep();

private slots:
    void settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    void ring();
    void openSoundContext();
    void watchEventSoundSwitch();
    void eventSoundSwitchRead(QDBusPendingCallWatcher* call);

    static Alert* s_instance;

    const bool m_nativeWayland;
    ca_context* m_context = nullptr;  // null off Wayland, or when it could not be opened
    QString m_description;
    bool m_eventSounds = true;
    bool m_switchChanged = false;  // a change arrived; a late answer to the first read is stale
};
