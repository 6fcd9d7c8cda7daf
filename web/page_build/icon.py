# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's icon: the program's XPM picture as a PNG."""
import re
import struct
import zlib
from pathlib import Path


def png_of_xpm(xpm_file):
    text = Path(xpm_file).read_text()
    rows = re.findall(r'"([^"]*)"', text)
    width, height, colours, chars = map(int, rows[0].split()[:4])
    palette = {}
    for row in rows[1:1 + colours]:
        key, rest = row[:chars], row[chars:]
        value = re.search(r"c\s+#([0-9A-Fa-f]{6})", rest).group(1)
        palette[key] = bytes.fromhex(value)
    raw = b"".join(
        b"\0" + b"".join(palette[row[x * chars:(x + 1) * chars]] for x in range(width))
        for row in rows[1 + colours:1 + colours + height])

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
