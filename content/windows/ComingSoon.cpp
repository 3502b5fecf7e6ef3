/*
 * Builds a titled window with one message and a button that calls the window's own Close, then
 * returns the window to the caller.
 */
#include "content/windows/ComingSoon.h"

#include "game/screens/StandInWindows.h"

namespace velmora {

ComingSoonWindow* MakeComingSoon(WindowKit& kit, const char* title, const char* message) {
    auto* w = kit.Make<ComingSoonWindow>(title, {860, 700});
    GameObject* panel = WindowKit::PanelOf(w);
    kit.ui.Label("Message", panel, {0, 40}, {760, 300}, message, 52);
    kit.ui.MakeButton("Close", panel, {0, -240}, {440, 140}, "CLOSE", palette::ChocoLight,
                      [w] { w->Close(); });
    return w;
}

}  // namespace velmora
