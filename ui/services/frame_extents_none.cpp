// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_extents.h"

// Built where the X11 client library is missing: the toolkit's own idea of the frame is all there is.
std::optional<QMargins> frameExtentsBeforeShow(QWidget& /*window*/)
{
    return std::nullopt;
}
