// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The counting frame's logic behind a browser page. The page (page.js) builds its controls
// from the layout (layout_json.h, written into the page by the build), forwards every click
// to the handlers below and shows what the logic sets through PageView, the page's
// BoardView. No rule of the frame lives in the page.

#include <emscripten.h>

#include <array>
#include <string>

#include "board.h"
#include "board_state.h"
#include "board_view.h"
#include "layout.h"
#include "readouts.h"

// The page's side of BoardView (page.js, `Module.page`).
EM_JS(void, pageSetBeadTop, (int upper, int index, int topPixels), { Module.page.setBeadTop(upper, index, topPixels); });
EM_JS(void, pageSetLabelCaption, (int rod, const char* caption), { Module.page.setLabelCaption(rod, UTF8ToString(caption)); });
EM_JS(int, pageTextBinSize, (), { return lengthBytesUTF8(Module.page.textBinText()) + 1; });
EM_JS(void, pageTextBinCopy, (char* out, int size), { stringToUTF8(Module.page.textBinText(), out, size); });
EM_JS(void, pageSetTextBinText, (const char* text), { Module.page.setTextBinText(UTF8ToString(text)); });
EM_JS(void, pageSetShown, (const char* control, int shown), { Module.page.setShown(UTF8ToString(control), shown !== 0); });
EM_JS(void, pageBeep, (), { Module.page.beep(); });

namespace {

constexpr std::array<const char*, 4> kModeControlNames{"LabBase", "LabHex", "ComBase", "ComHex"};

class PageView final : public BoardView {
public:
    void setBeadTop(BeadArray array, int index, float top) override
    {
        pageSetBeadTop(array == BeadArray::Shape1 ? 1 : 0, index, static_cast<int>(top) / kTwipsPerPixel);
    }
    void setLabelCaption(int rod, const std::string& caption) override { pageSetLabelCaption(rod, caption.c_str()); }
    std::string textBinText() const override
    {
        std::string text(static_cast<std::size_t>(pageTextBinSize()), '\0');
        pageTextBinCopy(text.data(), static_cast<int>(text.size()));
        text.resize(text.find('\0'));
        return text;
    }
    void setTextBinText(const std::string& text) override { pageSetTextBinText(text.c_str()); }
    void setModeControlVisible(ModeControl control, bool visible) override
    {
        pageSetShown(kModeControlNames[static_cast<std::size_t>(control)], visible ? 1 : 0);
    }
    void setLabelVisible(int rod, bool visible) override
    {
        const std::string name = "Label1(" + std::to_string(rod) + ")";
        pageSetShown(name.c_str(), visible ? 1 : 0);
    }
    void beep() override { pageBeep(); }
};

BoardState g_state;
PageView g_view;

} // namespace

extern "C" {

// A fresh frame, as a new window starts: every counter and value 0.
EMSCRIPTEN_KEEPALIVE void korvinel_new_frame()
{
    g_state = BoardState{};
}

// Command1..Command30.
EMSCRIPTEN_KEEPALIVE void korvinel_command_click(int command)
{
    if (command >= 1 && command <= 2 * kRodCount) {
        CommandClick(g_state, g_view, command);
    }
}

EMSCRIPTEN_KEEPALIVE void korvinel_hex_click() { ComHex_Click(g_state, g_view); }
EMSCRIPTEN_KEEPALIVE void korvinel_base_click() { ComBase_Click(g_state, g_view); }
EMSCRIPTEN_KEEPALIVE void korvinel_view_click() { ComView_Click(g_view); }
EMSCRIPTEN_KEEPALIVE void korvinel_hide_click() { ComHide_Click(g_view); }

// How many beads of bead button `command`'s deck stand at the beam.
EMSCRIPTEN_KEEPALIVE int korvinel_beads_at_beam(int command)
{
    return command >= 1 && command <= 2 * kRodCount ? beadsAtBeam(command, g_state) : 0;
}

} // extern "C"
