// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QMargins>

class QWidget;

// The frame (borders and title bar) that the window manager will put around `window`, in
// the window's own pixels, asked for before the window is first shown. Empty where no
// window manager answers in time or the platform has no such request: the caller then
// knows no more of the frame than the toolkit does.
std::optional<QMargins> frameExtentsBeforeShow(QWidget& window);
