// The about window: the game's name in its own letters, the version, who made it, and the
// donate and back buttons. The panel pops in when shown and shrinks away on Back.
#include <memory>

#include "content/GameScreen.h"
#include "content/ScreenParts.h"
#include "content/windows/WindowKit.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/AboutController.h"

namespace velmora {

namespace {

// The tracks find their target by the name "Panel", looked up from the object that carries the
// Animator, so renaming the panel or moving the Animator would leave both clips without anything
// to scale.
void SetUpPanelClips(Animator& anim) {
    auto open = std::make_shared<AnimationClip>();
    open->name = "Open";
    open->length = 0.15f;
    open->Track("Panel", TrackProperty::Scale, {{0, {0.9f, 0.9f, 1}}, {0.15f, {1, 1, 1}}});
    auto back = std::make_shared<AnimationClip>();
    back->name = "Back";
    back->length = 0.3f;
    // Starts at full size, where "Open" ends, so the panel doesn't jump when Back comes after the
    // opening 0.15 s.
    back->Track("Panel", TrackProperty::Scale, {{0, {1, 1, 1}}, {0.3f, {0.8f, 0.8f, 1}}});
    anim.AddClip(open);
    anim.AddClip(back);
    anim.SetEntryClip("Open");
    anim.AddTransition("Back", "Back");
}

}  // namespace

void BuildAboutWindow(WindowKit& kit) {
    auto* about = kit.Make<AboutController>("ABOUT", {900, 1300});
    GameObject* p = WindowKit::PanelOf(about);
    UiKit& ui = kit.ui;

    Image* wafer = ui.Panel("Wafer", p, {0, 330}, {220, 220}, palette::White);
    wafer->shape = Shape::Look;
    wafer->look = "waferwhole";
    wafer->raycastTarget = false;
    Text* name = ui.Label("Name", p, {0, 142}, {820, 150}, "VELMORA", 120, palette::Wapple);
    name->shadowColor = palette::Choco;
    name->shadowOffset = {6, -6};
    // Created blank and handed to the controller, since the version isn't known to this builder.
    about->versionText = ui.Label("Version", p, {0, 40}, {820, 60}, "", 40, palette::ChocoLight);
    ui.Label("Credits", p, {0, -110}, {820, 220},
             "Made with love for falling wafers\nby the Velmora team.\nThank you for playing!", 40);
    about->donateButton = ui.MakeButton("Donate", p, {0, -320}, {560, 140}, "DONATE",
                                        palette::Cupcake, [about] { about->DonateButton(); });
    // Heights count from the panel's centre: this button spans -430 to -570, 40 below Donate and
    // 80 above the panel's lower edge at -650.
    ui.MakeButton("Back", p, {0, -500}, {560, 140}, "BACK", palette::ChocoLight,
                  [about] { about->BackButton(); });

    // Setting this after the Donate button is made is in time, because the button's callback holds
    // only the window's pointer and runs on a click.
    about->donationAddress = kit.parts.setup.donationAddress;
    auto* anim = about->gameObject()->AddComponent<Animator>();
    SetUpPanelClips(*anim);
    about->aboutAnim = anim;
}

}  // namespace velmora
