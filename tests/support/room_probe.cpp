// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Compiled against one room's library with one header of another room: it builds only
// when that room may use the header's room.
#include KORVINEL_PROBE_HEADER

int main()
{
    return 0;
}
