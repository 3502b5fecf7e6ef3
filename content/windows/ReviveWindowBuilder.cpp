// The revive prompt after the last life: the draining timer bar, the cupcake price, pay with
// cupcakes or watch a video, and the note that the cupcakes do not suffice.
#include <memory>

#include "content/windows/WindowKit.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/course/BrokeTextEvent.h"
#include "game/flow/GameManager.h"
#include "game/flow/RunWindows.h"
#include "game/services/RewardCode.h"

namespace velmora {

namespace {

// The note that the cupcakes do not suffice: it shows, holds a moment, fades and hides itself.
void SetUpBrokeNote(GameObject& note) {
    auto show = std::make_shared<AnimationClip>();
    show->name = "Show";
    show->length = 1.6f;
    show->Track("", TrackProperty::Alpha, {{0, {1, 0, 0}}, {1.1f, {1, 0, 0}}, {1.6f, {0, 0, 0}}});
    show->Track("", TrackProperty::Scale,
                {{0, {0.8f, 0.8f, 1}}, {0.15f, {1.1f, 1.1f, 1}}, {0.3f, {1, 1, 1}}});
    show->Event(1.6f, "SetInactive");
    auto* anim = note.AddComponent<Animator>();
    anim->AddClip(show);
    anim->SetEntryClip("Show");
    anim->AddTransition("Show", "Show");
    note.AddComponent<BrokeTextEvent>();
    note.SetActive(false);
}

}  // namespace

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
    SetUpBrokeNote(*broke->gameObject());
    gm->brokeText = broke->gameObject();
}

}  // namespace velmora
