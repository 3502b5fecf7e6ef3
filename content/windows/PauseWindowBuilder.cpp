// The pause window: resume, restart, main menu and settings.
#include "content/windows/WindowKit.h"
#include "game/flow/GameManager.h"
#include "game/flow/RunWindows.h"

namespace velmora {

// Each button only forwards its press to the game manager, whose pointer the handlers copy because
// kit is borrowed for the build. The buttons are 150 high and 180 apart, which leaves gaps of 30,
// so a fifth one needs a taller panel or a closer step.
void BuildPauseWindow(WindowKit& kit) {
    auto* w = kit.Make<PauseWindow>("PAUSED", {860, 1040});
    GameObject* p = WindowKit::PanelOf(w);
    GameManager* gm = kit.gm;
    kit.ui.MakeButton("Resume", p, {0, 220}, {600, 150}, "RESUME", palette::Mint,
                      [gm] { gm->P_ResumeButtonClick(); });
    kit.ui.MakeButton("Restart", p, {0, 40}, {600, 150}, "RESTART", palette::Wapple,
                      [gm] { gm->P_RestartButtonClick(); });
    kit.ui.MakeButton("MainMenu", p, {0, -140}, {600, 150}, "MAIN MENU", palette::Berry,
                      [gm] { gm->P_MainMenuButtonClick(); });
    kit.ui.MakeButton("Settings", p, {0, -320}, {600, 150}, "SETTINGS", palette::ChocoLight,
                      [gm] { gm->P_SettingsButtonClick(); });
}

}  // namespace velmora
