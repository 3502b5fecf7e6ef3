// The how-to-play before the first run.
#include "content/windows/WindowKit.h"
#include "game/flow/GameManager.h"
#include "game/screens/TutorialController.h"

namespace velmora {

void BuildTutorialWindow(WindowKit& kit) {
    auto* tutorial = kit.Make<TutorialController>("HOW TO PLAY", {900, 1100});
    GameObject* p = WindowKit::PanelOf(tutorial);
    kit.ui.Label(
        "Message", p, {0, 120}, {800, 560},
        "Steer the falling wafer\nbetween five lanes.\n\nCatch wapples and cupcakes,\nmiss the "
        "sweets in your way.\n\nEvery run costs one choco.",
        48);
    kit.ui.MakeButton("Skip", p, {0, -390}, {520, 150}, "LET'S GO", palette::Mint,
                      [tutorial] { tutorial->Skip(); });
    kit.gm->tutorialWindow = tutorial;
}

}  // namespace velmora
