// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alert.h"

#include <canberra.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

constexpr char kApplicationId[] = KORVINEL_APP_ID;
constexpr char kBellEvent[] = "bell";

constexpr char kPortalService[] = "org.freedesktop.portal.Desktop";
constexpr char kPortalPath[] = "/org/freedesktop/portal/desktop";
constexpr char kPortalSettings[] = "org.freedesktop.portal.Settings";
constexpr char kSoundNamespace[] = "org.gnome.desktop.sound";
constexpr char kEventSoundsKey[] = "event-sounds";
// How long the first read of the switch may take; without an answer the clicks sound.
constexpr int kPortalTimeoutMs = 1000;

bool isNativeWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The portal's Read wraps the value in one variant more than ReadOne does: take off all.
QVariant unwrapped(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

Alert* Alert::s_instance = nullptr;

Alert::Alert(QObject* parent)
    : QObject(parent)
    , m_nativeWayland(isNativeWayland())
    , m_description(tr("Bead click"))
{
    s_instance = this;
    if (!m_nativeWayland)
        return;  // the X bell, as the desktop has set it up
    openSoundContext();
    watchEventSoundSwitch();
}

Alert::~Alert()
{
    if (m_context)
        ca_context_destroy(m_context);
    if (s_instance == this)
        s_instance = nullptr;
}

void Alert::beep()
{
    if (s_instance)
        s_instance->ring();
    else
        QApplication::beep();
}

void Alert::ring()
{
    if (!m_nativeWayland) {
        QApplication::beep();
        return;
    }
    if (!m_context || !m_eventSounds)
        return;
    // A failure (no sound server, no theme) leaves the click as it is, silent.
    const QByteArray description = m_description.toUtf8();
    ca_context_play(m_context, 0,
                    CA_PROP_EVENT_ID, kBellEvent,
                    CA_PROP_EVENT_DESCRIPTION, description.constData(),
                    CA_PROP_CANBERRA_CACHE_CONTROL, "permanent",
                    nullptr);
}

void Alert::openSoundContext()
{
    if (ca_context_create(&m_context) != CA_SUCCESS) {
        m_context = nullptr;
        return;
    }
    const QByteArray name = QGuiApplication::applicationName().toUtf8();
    ca_context_change_props(m_context,
                            CA_PROP_APPLICATION_NAME, name.constData(),
                            CA_PROP_APPLICATION_ID, kApplicationId,
                            CA_PROP_APPLICATION_ICON_NAME, kApplicationId,
                            nullptr);
    if (ca_context_open(m_context) != CA_SUCCESS) {
        ca_context_destroy(m_context);
        m_context = nullptr;
        return;
    }
    const QByteArray description = m_description.toUtf8();
    ca_context_cache(m_context,
                     CA_PROP_EVENT_ID, kBellEvent,
                     CA_PROP_EVENT_DESCRIPTION, description.constData(),
                     nullptr);
}

void Alert::watchEventSoundSwitch()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Listen before asking, so that no change between the two is lost.
    // Qt 6.4 matches a D-Bus signal to a slot by the names of its parameter types, and knows
    // QDBusVariant by name only once it is registered.
    qRegisterMetaType<QDBusVariant>();
    bus.connect(QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath),
                QString::fromLatin1(kPortalSettings), QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString,QString,QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(
        QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath),
        QString::fromLatin1(kPortalSettings), QStringLiteral("Read"));
    read << QString::fromLatin1(kSoundNamespace) << QString::fromLatin1(kEventSoundsKey);
    auto* call = new QDBusPendingCallWatcher(bus.asyncCall(read, kPortalTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &Alert::eventSoundSwitchRead);
}

void Alert::eventSoundSwitchRead(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    if (reply.isError() || m_switchChanged)
        return;  // no portal, no such setting, no answer in time, or a newer value arrived
    const QVariant value = unwrapped(reply.value().variant());
    if (value.userType() == QMetaType::Bool)
        m_eventSounds = value.toBool();
}

void Alert::settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
{
    if (nameSpace != QLatin1String(kSoundNamespace) || key != QLatin1String(kEventSoundsKey))
        return;
    const QVariant setting = unwrapped(value.variant());
    if (setting.userType() != QMetaType::Bool)
        return;
    m_switchChanged = true;
    m_eventSounds = setting.toBool();
}
