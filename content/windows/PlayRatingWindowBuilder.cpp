// The request to rate the game: five stars over the question, and Yes, No and Later.
#include "content/windows/WindowKit.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/flow/MenuPromptWindows.h"

namespace velmora {

// The stars are only a picture. The answer comes from the three buttons, each of which calls its
// own handler on the game manager.
void BuildPlayRatingWindow(WindowKit& kit) {
    auto* w = kit.Make<PlayRatingWindow>("RATE US", {900, 1150});
    GameObject* p = WindowKit::PanelOf(w);
    UiKit& ui = kit.ui;
    // The row is centred on the panel: x runs from -280 to 280 in steps of 140, with the third
    // star at 0 and gaps of 30 between stars.
    for (int i = 0; i < 5; ++i) {
        Image* star =
            ui.Panel("Star" + std::to_string(i + 1), p,
                     {-280.0f + 140.0f * static_cast<float>(i), 300}, {110, 110}, palette::Wapple);
        star->shape = Shape::Star;
        // Presses pass through the stars, so they cannot be mistaken for a rating control.
        star->raycastTarget = false;
    }
    ui.Label("Message", p, {0, 100}, {800, 240},
             "Enjoying Velmora?\nA few stars on the store\nhelp the wafer fall further.", 46);
    GameManager* gm = kit.gm;
    ui.MakeButton("Yes", p, {0, -130}, {600, 140}, "RATE NOW", palette::Mint,
                  [gm] { gm->RatingYesOnClick(); });
    ui.MakeButton("Later", p, {0, -290}, {600, 120}, "LATER", palette::ChocoLight,
                  [gm] { gm->RatingLaterOnClick(); });
    ui.MakeButton("No", p, {0, -435}, {600, 120}, "NO, THANKS", palette::Berry,
                  [gm] { gm->RatingNoOnClick(); });
}

}  // namespace velmora
