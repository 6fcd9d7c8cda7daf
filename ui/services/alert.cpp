// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alert.h"

#include <canberra.h>
#include <dlfcn.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kApplicationId[] = KORVINEL_APP_ID;
constexpr char kBellEvent[] = "bell";
// A sound event that no theme has. Asked to play it from its cache, a sound server that
// is listening answers at once that it has no such sample, and nothing sounds.
constexpr char kQuestionEvent[] = KORVINEL_APP_ID ".nosuchsound";

// A click's sound starts within this time of the click or not at all: a later beep belongs
// to no click the learner can tell, and a server that comes back after hanging would play
// a burst of them.
constexpr auto kSoundDeadline = std::chrono::milliseconds(150);
// How long the end of the program waits at most for the sound thread to close its
// connection. A thread that has waited for the server's answer longer than a click's sound
// may wait is held up by a server that hangs, and is not waited for at all.
constexpr auto kClosingWait = std::chrono::milliseconds(1000);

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

bool late(Clock::time_point clicked)
{
    return Clock::now() - clicked > kSoundDeadline;
}

// libcanberra's entry points. The library is loaded by the sound thread, only where the
// theme's sound is played (native Wayland): on X11 no sound library is mapped at all.
struct Canberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_cache) cache = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
};

template <typename Function>
void resolve(void* library, const char* name, Function& function)
{
    void* address = dlsym(library, name);
    static_assert(sizeof function == sizeof address);
    std::memcpy(&function, &address, sizeof function);
}

// The loaded library, or null when it is not installed (or not whole): then the clicks are
// silent. Loaded once and kept for the run, since a sound thread that a hung server holds
// up may still be inside it when the program ends.
const Canberra* canberra()
{
    static const std::optional<Canberra> loaded = []() -> std::optional<Canberra> {
        void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return std::nullopt;
        Canberra c;
        resolve(library, "ca_context_create", c.create);
        resolve(library, "ca_context_change_props", c.changeProps);
        resolve(library, "ca_context_open", c.open);
        resolve(library, "ca_context_cache", c.cache);
        resolve(library, "ca_context_play", c.play);
        resolve(library, "ca_context_destroy", c.destroy);
        if (!c.create || !c.changeProps || !c.open || !c.cache || !c.play || !c.destroy) {
            dlclose(library);
            return std::nullopt;
        }
        return c;
    }();
    return loaded ? &*loaded : nullptr;
}

// The context for the whole run, with the bell cached on the server; null when there is
// none (no sound library, no sound server, no sound system). Waits for the server's answers.
ca_context* openSoundContext(const std::string& applicationName, const std::string& description)
{
    const Canberra* ca = canberra();
    ca_context* context = nullptr;
    if (!ca || ca->create(&context) != CA_SUCCESS)
        return nullptr;
    ca->changeProps(context,
                    CA_PROP_APPLICATION_NAME, applicationName.c_str(),
                    CA_PROP_APPLICATION_ID, kApplicationId,
                    CA_PROP_APPLICATION_ICON_NAME, kApplicationId,
                    nullptr);
    if (ca->open(context) != CA_SUCCESS) {
        ca->destroy(context);
        return nullptr;
    }
    ca->cache(context,
              CA_PROP_EVENT_ID, kBellEvent,
              CA_PROP_EVENT_DESCRIPTION, description.c_str(),
              nullptr);
    return context;
}

// Returns once the server has answered a question that makes no sound, or has been given
// up on. Whatever goes to the server stays in its queue until it reads it, so the bell is
// sent only to a server that has just answered: one that hangs holds this question, never
// a bell that it would play when it comes back.
void askServer(ca_context* context)
{
    canberra()->play(context, 0,
                     CA_PROP_EVENT_ID, kQuestionEvent,
                     CA_PROP_CANBERRA_CACHE_CONTROL, "volatile",
                     nullptr);
}

void playBell(ca_context* context, const std::string& description)
{
    // A failure (no sound server, no theme) leaves the click as it is, silent.
    canberra()->play(context, 0,
                     CA_PROP_EVENT_ID, kBellEvent,
                     CA_PROP_EVENT_DESCRIPTION, description.c_str(),
                     CA_PROP_CANBERRA_CACHE_CONTROL, "permanent",
                     nullptr);
}

} // namespace

// The thread that talks to the sound server, and its one-slot mailbox: a click puts its
// time there (a newer click replaces one not yet taken) and never waits for the server.
// What the two threads share lives as long as either of them holds it, so that a thread
// still held up by a hung server when the program ends touches nothing that is gone.
class Alert::SoundThread {
public:
    SoundThread(std::string applicationName, std::string description)
        : m_shared(std::make_shared<Shared>())
        , m_thread(&SoundThread::run, m_shared, std::move(applicationName), std::move(description))
    {
    }

    ~SoundThread()
    {
        bool closed = false;
        {
            std::unique_lock lock(m_shared->mutex);
            m_shared->closing = true;
            m_shared->changed.notify_all();
            const Clock::time_point givenUp = Clock::now() + kClosingWait;
            while (!m_shared->closed) {
                Clock::time_point until = givenUp;
                if (m_shared->waitingSince)
                    until = std::min(until, *m_shared->waitingSince + kSoundDeadline);
                if (Clock::now() >= until)
                    break;
                m_shared->changed.wait_until(lock, until);
            }
            closed = m_shared->closed;
        }
        if (closed)
            m_thread.join();
        else
            m_thread.detach();  // held up by a hung server: it ends with the process
    }

    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    void ring()
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->click = Clock::now();
        m_shared->changed.notify_all();
    }

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::optional<Clock::time_point> click;         // the latest click not yet taken
        std::optional<Clock::time_point> waitingSince;  // the thread waits for the server
        bool closing = false;                           // the Alert is going
        bool closed = false;                            // the thread has let go of the server
    };

    // Runs a call that waits for the sound server, marked as such for ~SoundThread.
    template <typename Call>
    static void awaitServer(Shared& shared, const Call& call)
    {
        {
            const std::lock_guard lock(shared.mutex);
            shared.waitingSince = Clock::now();
        }
        call();
        const std::lock_guard lock(shared.mutex);
        shared.waitingSince.reset();
    }

    static void run(const std::shared_ptr<Shared>& shared, const std::string& applicationName,
                    const std::string& description)
    {
        ca_context* context = nullptr;
        awaitServer(*shared, [&] { context = openSoundContext(applicationName, description); });
        if (context) {
            serve(*shared, context, description);
            canberra()->destroy(context);
        }
        const std::lock_guard lock(shared->mutex);
        shared->closed = true;
        shared->changed.notify_all();
    }

    static void serve(Shared& shared, ca_context* context, const std::string& description)
    {
        for (;;) {
            Clock::time_point clicked;
            {
                std::unique_lock lock(shared.mutex);
                shared.changed.wait(lock, [&shared] { return shared.closing || shared.click; });
                if (shared.closing)
                    return;
                clicked = *std::exchange(shared.click, std::nullopt);
            }
            if (late(clicked))
                continue;
            awaitServer(shared, [context] { askServer(context); });
            if (late(clicked))
                continue;
            awaitServer(shared, [context, &description] { playBell(context, description); });
        }
    }

    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};

Alert* Alert::s_instance = nullptr;

Alert::Alert(QObject* parent)
    : QObject(parent)
    , m_nativeWayland(isNativeWayland())
{
    s_instance = this;
    if (!m_nativeWayland)
        return;  // the X bell, as the desktop has set it up
    m_sound = std::make_unique<SoundThread>(QGuiApplication::applicationName().toStdString(),
                                            tr("Bead click").toStdString());
    watchEventSoundSwitch();
}

Alert::~Alert()
{
    m_sound.reset();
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
    if (m_eventSounds)
        m_sound->ring();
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
