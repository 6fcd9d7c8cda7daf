// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a window of outer size `window` starts so that it is centred on a screen of size
// `screen`, both in twips: screen / 2 - window / 2, each half a division by 2.0. The result
// is neither rounded nor clamped: whole or half twips, negative when the window is larger.
constexpr float centreOffset(float screen, float window)
{
    return static_cast<float>(static_cast<double>(screen) / 2.0 - static_cast<double>(window) / 2.0);
}
