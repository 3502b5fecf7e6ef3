// The windows of the start-up check: the changed-clock warning, the update note and the loading
// screen of a server check.
#include "content/GameScreen.h"
#include "content/ScreenParts.h"
#include "content/windows/WindowKit.h"
#include "game/meta/TimeWindows.h"

namespace velmora {

// The message is broken by hand to fit its 800 wide box; a longer text needs its own line breaks.
void BuildTimeWarningWindow(WindowKit& kit) {
    auto* w = kit.Make<TimeWarningWindow>("CLOCK CHANGED", {900, 900});
    GameObject* panel = WindowKit::PanelOf(w);
    kit.ui.Label("Message", panel, {0, 60}, {800, 460},
                 "The time on this device\ndoes not match the time\nof the game's server.\n\n"
                 "Please set the clock right\nand play fairly.",
                 46);
    kit.ui.MakeButton("OK", panel, {0, -320}, {440, 140}, "OK", palette::Mint,
                      [w] { w->OkButtonClick(); });
}

void BuildVersionUpdateWindow(WindowKit& kit) {
    auto* w = kit.Make<VersionUpdateWindow>("UPDATE", {900, 900});
    // Set while building, so the address is already in the window before UPDATE can be pressed.
    w->storeAddress = kit.parts.setup.storeAddress;
    GameObject* panel = WindowKit::PanelOf(w);
    kit.ui.Label("Message", panel, {0, 110}, {800, 360},
                 "A new version of Velmora\nis out. Update to get\nthe newest sets and fixes.", 46);
    kit.ui.MakeButton("Update", panel, {0, -170}, {560, 140}, "UPDATE", palette::Mint,
                      [w] { w->UpdateButtonClick(); });
    // Lower than UPDATE by 20 and in a quieter colour. The two span -240 to -100 and -390 to -270,
    // which leaves 30 between them.
    kit.ui.MakeButton("Later", panel, {0, -330}, {560, 120}, "NOT NOW", palette::ChocoLight,
                      [w] { w->LaterButtonClick(); });
}

// Made bare, so the label hangs on the window's own object instead of a panel. No button is built
// here: the player gets nothing to press while the check runs.
void BuildLoadingScreen(WindowKit& kit) {
    auto* w = kit.MakeBare<LoadingScreen>();
    kit.ui.Label("Text", w->gameObject(), {0, 0}, {900, 160}, "Loading...", 72, palette::Cream);
}

}  // namespace velmora
