// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// On X11 the window manager draws the frame, so before the window is mapped the toolkit
// knows nothing of it. The window manager's convention (EWMH) lets a client ask for the
// frame beforehand: send _NET_REQUEST_FRAME_EXTENTS for the unmapped window to the root
// window, and the manager sets _NET_FRAME_EXTENTS (left, right, top, bottom) on it.
#include "frame_extents.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {

#if QT_CONFIG(xcb)

// How long a window manager that claims the request gets to answer. openbox answers within
// a few milliseconds, within a few hundred on a heavily loaded machine; the whole bound is
// spent only with a manager that claims the request and ignores it.
constexpr auto kAnswerTimeout = std::chrono::milliseconds(1000);
constexpr auto kPollInterval = std::chrono::milliseconds(1);

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> own(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

enum Atom { NetSupported, NetSupportingWmCheck, NetRequestFrameExtents, NetFrameExtents, AtomCount };

std::array<xcb_atom_t, AtomCount> internAtoms(xcb_connection_t* connection)
{
    static constexpr std::array<const char*, AtomCount> names = {
        "_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    }
    std::array<xcb_atom_t, AtomCount> atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto reply = own(xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return atoms;
}

// A window property; none when it is unset or the window is gone (the error is taken here,
// so that Qt does not report it).
ReplyPtr<xcb_get_property_reply_t> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                            xcb_atom_t type, std::uint32_t longs)
{
    xcb_generic_error_t* error = nullptr;
    auto reply = own(xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, longs),
                                            &error));
    std::free(error);
    return reply;
}

// The window that a running EWMH manager names on the root and on itself; none without one.
xcb_window_t managerCheckWindow(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t check)
{
    const auto readCheck = [&](xcb_window_t on) -> xcb_window_t {
        const auto reply = property(connection, on, check, XCB_ATOM_WINDOW, 1);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) {
            return XCB_WINDOW_NONE;
        }
        return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    };
    const xcb_window_t named = readCheck(root);
    // A manager that has gone leaves its name on the root, but its window is gone too.
    return named != XCB_WINDOW_NONE && readCheck(named) == named ? named : xcb_window_t(XCB_WINDOW_NONE);
}

bool managerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t supported, xcb_atom_t wanted)
{
    const auto reply = property(connection, root, supported, XCB_ATOM_ATOM, 4096);
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == wanted) {
            return true;
        }
    }
    return false;
}

std::optional<QMargins> readExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const auto reply = property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
        return std::nullopt;
    }
    const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]), static_cast<int>(value[1]),
                    static_cast<int>(value[3]));
}

#endif

} // namespace

std::optional<QMargins> frameExtentsBeforeShow(QWidget& window)
{
#if QT_CONFIG(xcb)
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return std::nullopt;  // another platform: Wayland, offscreen ...
    }
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());

    // Qt's own connection, so the window surely exists on the server by now. Its events
    // go to Qt, so the answer is read as a property, not waited for as an event.
    xcb_generic_error_t* error = nullptr;
    const auto geometry = own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), &error));
    std::free(error);
    if (!geometry) {
        return std::nullopt;
    }
    const xcb_window_t root = geometry->root;
    const std::array<xcb_atom_t, AtomCount> atoms = internAtoms(connection);
    if (atoms[NetFrameExtents] == XCB_ATOM_NONE ||
        managerCheckWindow(connection, root, atoms[NetSupportingWmCheck]) == XCB_WINDOW_NONE ||
        !managerSupports(connection, root, atoms[NetSupported], atoms[NetRequestFrameExtents])) {
        return std::nullopt;  // no window manager, or one that cannot tell
    }

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atoms[NetRequestFrameExtents];
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);

    const auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
    do {
        if (std::optional<QMargins> extents = readExtents(connection, id, atoms[NetFrameExtents])) {
            // X counts device pixels; the window is laid out in its own pixels.
            const qreal ratio = window.devicePixelRatioF();
            const auto scaled = [ratio](int pixels) { return qRound(pixels / ratio); };
            return QMargins(scaled(extents->left()), scaled(extents->top()), scaled(extents->right()),
                            scaled(extents->bottom()));
        }
        std::this_thread::sleep_for(kPollInterval);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
#else
    Q_UNUSED(window);
    return std::nullopt;
#endif
}
