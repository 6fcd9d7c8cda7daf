// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_reader.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace {

// How long the desktop's answer is waited for: a bus that hangs never holds the window long.
constexpr int kAnswerBoundMs = 500;

} // namespace

bool screenReaderRunning()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    ask << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    // No service is started for the question: a desktop without the AT-SPI bus has no screen reader.
    ask.setAutoStartService(false);
    const QDBusMessage answer = bus.call(ask, QDBus::Block, kAnswerBoundMs);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) {
        return false;
    }
    return answer.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}
