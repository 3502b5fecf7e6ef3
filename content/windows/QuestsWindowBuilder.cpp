// The quests window. Until the quests of each level come, it only says so; closing it after a
// run leads on to the result window.
#include "content/windows/WindowKit.h"
#include "game/flow/GameManager.h"
#include "game/screens/StandInWindows.h"

namespace velmora {

void BuildQuestsWindow(WindowKit& kit) {
    auto* w = kit.Make<QuestsStandInWindow>("QUESTS", {860, 700});
    GameObject* p = WindowKit::PanelOf(w);
    kit.ui.Label("Message", p, {0, 40}, {760, 300}, "Your level's quests\nwill be waiting here.",
                 52);
    kit.ui.MakeButton("Continue", p, {0, -240}, {440, 140}, "CONTINUE", palette::Mint,
                      [w] { w->Continue(); });
    kit.gm->questsWindow = w;
}

}  // namespace velmora
