// The settings window: the music and effects sliders, the game mode's and the control mode's
// switches (a marker that slides between the two choices, naming the one chosen), the note that
// EXTREME waits for level 15, and the back button.
#include <string>
#include <tuple>

#include "content/Clips.h"
#include "content/windows/WindowKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/screens/SettingsController.h"

namespace velmora {

namespace {

constexpr Vec2 kPanelSize{920, 1400};

Slider* VolumeRow(UiKit& ui, GameObject* panel, const char* name, const char* title, float y,
                  Color fill) {
    ui.Label(name + std::string("Title"), panel, {0, y + 70}, {800, 70}, title, 48, palette::Choco)
        ->bold = true;
    GameObject* go = ui.Node(name, panel, {0, y - 20}, {720, 70});
    auto* slider = go->AddComponent<Slider>();
    // Never 0: the mixer's level is a logarithm of the value.
    slider->minValue = SettingsController::kMinimumVolume;
    slider->maxValue = 1;
    slider->fillColor = fill;
    slider->backgroundColor = palette::ChocoLight.WithAlpha(0.35f);
    slider->handleColor = palette::Choco;
    // The slider's own rectangle catches the finger, so the bar can be pressed anywhere.
    auto* hit = go->AddComponent<Image>();
    hit->color = Color::Clear();
    return slider;
}

struct Switch {
    Button* button;
    Image* background;
    GameObject *marker, *left, *right;
    Text* text;
};

// A two-way switch: the white track is the button, with the names of both choices; the
// marker slides behind the chosen one, and the row's title line names it as well.
Switch TwoWaySwitch(UiKit& ui, GameObject* panel, const char* name, const char* title, float y,
                    const char* leftName, const char* rightName, Color marker,
                    std::function<void()> onClick) {
    ui.Label(name + std::string("Title"), panel, {-190, y + 95}, {380, 70}, title, 48,
             palette::Choco, Anchor::Center, TextAlign::MiddleLeft)
        ->bold = true;
    Text* text = ui.Label(name + std::string("Text"), panel, {190, y + 95}, {380, 70}, "", 48,
                          marker, Anchor::Center, TextAlign::MiddleRight);
    text->bold = true;
    Button* b =
        ui.MakeButton(name, panel, {0, y}, {760, 120}, "", palette::White, std::move(onClick));
    GameObject* track = b->gameObject();
    GameObject* left = ui.Node("LeftPosition", track, {-185, 0}, {10, 10});
    GameObject* right = ui.Node("RightPosition", track, {185, 0}, {10, 10});
    // Made before the names, so it draws behind them.
    Image* pill = ui.Panel("Indicator", track, {-185, 0}, {360, 96}, marker);
    pill->cornerRadius = 48;
    pill->raycastTarget = false;
    for (auto [label, x, choice] : {std::tuple{"LeftChoice", -185.0f, leftName},
                                    std::tuple{"RightChoice", 185.0f, rightName}}) {
        Text* t = ui.Label(label, track, {x, 0}, {350, 100}, choice, 42, palette::Choco);
        t->bold = true;
        t->raycastTarget = false;
    }
    return {b, track->GetComponent<Image>(), pill->gameObject(), left, right, text};
}

}  // namespace

void BuildSettingsWindow(WindowKit& kit) {
    UiKit& ui = kit.ui;
    auto* w = kit.Make<SettingsController>("SETTINGS", kPanelSize);
    GameObject* p = WindowKit::PanelOf(w);

    w->musicSlider = VolumeRow(ui, p, "Music", "MUSIC", 400, palette::Wapple);
    w->musicSlider->AddOnValueChanged([w](float) { w->MusicVolumeChanged(); });
    w->sfxSlider = VolumeRow(ui, p, "Effects", "EFFECTS", 170, palette::Cupcake);
    w->sfxSlider->AddOnValueChanged([w](float) { w->SfxVolumeChanged(); });

    Switch mode = TwoWaySwitch(ui, p, "GameMode", "GAME MODE", -90, "REGULAR", "EXTREME",
                               palette::Berry, [w] { w->GameModeClicked(); });
    w->gameModeButton = mode.button;
    w->gameModeBackground = mode.background;
    w->gameModeIndicator = mode.marker;
    w->gameModeRegularPosition = mode.left;
    w->gameModeExtremePosition = mode.right;
    w->gameModeText = mode.text;
    Text* note = ui.Label("ExtremeInfo", p, {0, -200}, {800, 60}, "EXTREME opens at level 15", 40,
                          palette::Berry);
    note->raycastTarget = false;
    w->extremeInfo = note->gameObject();

    Switch control = TwoWaySwitch(ui, p, "ControlMode", "CONTROLS", -380, "SWIPE", "TAP",
                                  palette::Mint, [w] { w->ControlModeClicked(); });
    w->controlModeIndicator = control.marker;
    w->controlModeRegularPosition = control.left;
    w->controlModeExtremePosition = control.right;
    w->controlModeText = control.text;

    ui.MakeButton("Back", p, {0, -580}, {440, 140}, "BACK", palette::ChocoLight,
                  [w] { w->BackButtonOnClick(); });

    p->AddComponent<CanvasGroup>();  // so the "Back" clip fades the whole panel
    auto* anim = w->gameObject()->AddComponent<Animator>();
    clips::SetUpMenuWindow(*anim);
    w->settingsAnim = anim;
}

}  // namespace velmora
