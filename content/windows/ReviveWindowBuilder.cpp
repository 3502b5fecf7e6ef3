// The revive prompt after the last life: the draining timer bar, the cupcake price, pay with
// cupcakes or watch a video, and the note that the cupcakes do not suffice.
#include <memory>

#include "content/Clips.h"
#include "content/windows/WindowKit.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/flow/GameManager.h"
#include "game/flow/RunWindows.h"
#include "game/services/RewardCode.h"

namespace velmora {

void BuildReviveWindow(WindowKit& kit) {
    auto* w = kit.Make<ReviveWindow>("REVIVE?", {860, 1100});
    GameObject* p = WindowKit::PanelOf(w);
    GameManager* gm = kit.gm;
    UiKit& ui = kit.ui;
    ui.Label("Message", p, {0, 300}, {760, 90}, "Keep this run going?", 52);

    // The timer bar drains while the offer lasts.
    GameObject* bar = ui.Node("TimerBar", p, {0, 200}, {700, 50});
    auto* slider = bar->AddComponent<Slider>();
    slider->interactable = false;
    slider->showHandle = false;
    slider->fillColor = palette::Berry;
    slider->backgroundColor = palette::ChocoLight.WithAlpha(0.35f);
    slider->SetValue(1);
    gm->reviveSlider = slider;

    Image* icon = ui.Panel("CupcakeIcon", p, {-70, 90}, {90, 90}, palette::White);
    icon->shape = Shape::Look;
    icon->look = "cupcake";
    icon->raycastTarget = false;
    gm->reviveCost = ui.Label("Cost", p, {40, 90}, {160, 100}, "1", 76, palette::Ink);

    ui.MakeButton(
        "Cupcake", p, {0, -60}, {620, 150}, "USE CUPCAKES", palette::Cupcake,
        [gm] { gm->CupcakeRevival(); }, 52);
    Button* video = ui.MakeButton(
        "Video", p, {0, -240}, {620, 150}, "WATCH VIDEO", palette::Mint,
        [gm] { gm->RewardedCode(RewardCode::Revive); }, 52);
    gm->reviveAdButton = video->gameObject();

    Text* broke =
        ui.Label("Broke", p, {0, -410}, {760, 90}, "Not enough cupcakes!", 50, palette::Berry);
    broke->bold = true;
    clips::SetUpBrokeNote(*broke->gameObject());
    gm->brokeText = broke->gameObject();
}

}  // namespace velmora
