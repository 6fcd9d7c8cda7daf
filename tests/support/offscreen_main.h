// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QtTest>

// The offscreen platform says so whenever a window asks for something it cannot do
// (size hints, raising, keyboard grabs); those lines say nothing about the program.
// Call from initTestCase(), once the test library has its own message handler.
inline void dropOffscreenNotices()
{
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support"))) {
            next(type, context, message);
        }
    });
}

// Window tests run on the offscreen platform unless told otherwise, so they need no
// display (test discovery runs them without the test environment, too).
#define KORVINEL_TEST_MAIN(TestClass)                                        \
    int main(int argc, char* argv[])                                         \
    {                                                                        \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {               \
            qputenv("QT_QPA_PLATFORM", "offscreen");                        \
        }                                                                    \
        QApplication app(argc, argv);                                        \
        TestClass test;                                                      \
        return QTest::qExec(&test, argc, argv);                              \
    }
