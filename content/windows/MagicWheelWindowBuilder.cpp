// The magic wheel's window: the wheel with its ten prize sectors (each slice coloured, its prize
// amount and icon on it), the pointer at the top, the spins left, the swipe area under the wheel
// with its hint, the buttons that buy a spin (cupcakes, or a video) when none is left, the close
// button, the finger's trail, and the wheel's two pop-ups: the confirmation that names the prize
// and the refusal.
#include <cmath>
#include <string>

#include "content/ScreenParts.h"
#include "content/Tuning.h"
#include "content/windows/WindowKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PieChart.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/NoteWindow.h"
#include "game/meta/wheel/FingerTrail.h"
#include "game/meta/wheel/MagicWheelController.h"
#include "game/meta/wheel/WheelFace.h"
#include "game/meta/wheel/WheelPrizes.h"

namespace velmora {

namespace {

constexpr Vec2 kPanelSize{1000, 1640};
constexpr float kWheelY = 80;
constexpr float kWheelSize = 780;
constexpr Color kGold = Color::Hex(0xF6C445);

// The slices, in the order of the sectors: candy colours, the jackpot in gold.
constexpr Color kSliceColors[wheel::kSectors] = {
    Color::Hex(0xD9466F), Color::Hex(0xF2A23D), Color::Hex(0x3FB68E), Color::Hex(0x7E57C2),
    Color::Hex(0x33407F), Color::Hex(0xF27BA8), Color::Hex(0xE8B021), Color::Hex(0x2E9C93),
    Color::Hex(0xF07A35), Color::Hex(0x3D8FD8),
};

Image* Icon(UiKit& ui, const std::string& name, GameObject* parent, Vec2 pos, float size,
            const char* look) {
    Image* icon = ui.Panel(name, parent, pos, {size, size}, palette::White);
    icon->shape = Shape::Look;
    icon->look = look;
    icon->raycastTarget = false;
    return icon;
}

Text* Shadowed(Text* t) {
    t->bold = true;
    t->shadowColor = palette::Ink.WithAlpha(0.7f);
    t->shadowOffset = {3, -3};
    return t;
}

// The wheel: a disc of ten slices that turns as one, and on each slice its amount and icon,
// kept upright as the wheel turns so the prizes can be read.
void BuildWheel(UiKit& ui, GameObject* panel, MagicWheelController* w) {
    // The jackpot's glow round the wheel, lit while the wheel is about to pay it.
    Image* glow = ui.Panel("Glow", panel, {0, kWheelY}, {kWheelSize + 90, kWheelSize + 90},
                           kGold.WithAlpha(0.55f));
    glow->shape = Shape::Circle;
    glow->raycastTarget = false;
    glow->gameObject()->SetActive(false);
    w->waferObtainWindow = glow->gameObject();

    Image* rimShadow = ui.Panel("Shadow", panel, {0, kWheelY - 12},
                                {kWheelSize + 36, kWheelSize + 36}, palette::Ink.WithAlpha(0.35f));
    rimShadow->shape = Shape::Circle;
    rimShadow->raycastTarget = false;

    GameObject* node = ui.Node("Wheel", panel, {0, kWheelY}, {kWheelSize, kWheelSize});
    auto* pie = node->AddComponent<PieChart>();
    pie->raycastTarget = false;
    for (const Color& c : kSliceColors) pie->slices.push_back(c);
    pie->divider = palette::Cream;
    pie->dividerWidth = 7;
    pie->rim = palette::Choco;
    pie->rimWidth = 26;
    pie->shine = 0.22f;
    auto* face = node->AddComponent<WheelFace>();
    face->Add(pie);
    w->magicWheel = node;
    w->face = face;

    const auto& faces = wheel::SectorFaces();
    const float r = kWheelSize * 0.5f;
    for (int32_t k = 0; k < wheel::kSectors; ++k) {
        // Sector k is centred 36k degrees clockwise from the top.
        const float a = static_cast<float>(k) * wheel::kSectorDegrees * 3.14159265f / 180.0f;
        const Vec2 dir{std::sin(a), std::cos(a)};
        GameObject* sector =
            ui.Node("Sector" + std::to_string(k), node, {0, 0}, {kWheelSize, kWheelSize});
        Image* icon =
            Icon(ui, "Icon", sector, dir * (r * 0.50f), 104, faces[static_cast<size_t>(k)].look);
        face->Add(icon);
        Text* amount = Shadowed(ui.Label("Amount", sector, dir * (r * 0.78f), {190, 64},
                                         faces[static_cast<size_t>(k)].label, 46, palette::White));
        face->Add(amount);
    }
    // Studs round the rim, between the slices.
    for (int32_t k = 0; k < wheel::kSectors; ++k) {
        const float a =
            (static_cast<float>(k) + 0.5f) * wheel::kSectorDegrees * 3.14159265f / 180.0f;
        Image* stud = ui.Panel("Stud" + std::to_string(k), node,
                               Vec2{std::sin(a), std::cos(a)} * (r - 13), {18, 18}, kGold);
        stud->shape = Shape::Circle;
        stud->raycastTarget = false;
        face->Add(stud);
    }

    Image* hub = ui.Panel("Hub", panel, {0, kWheelY}, {130, 130}, palette::Choco);
    hub->shape = Shape::Circle;
    hub->raycastTarget = false;
    Image* cap = ui.Panel("Cap", hub->gameObject(), {0, 0}, {90, 90}, kGold);
    cap->shape = Shape::Circle;
    cap->raycastTarget = false;

    // The pointer: a pin over the top of the wheel whose tip points at the prize.
    Image* pointer = ui.Panel("Pointer", panel, {0, kWheelY + r + 6}, {84, 150}, palette::Berry);
    pointer->shape = Shape::Diamond;
    pointer->outline = palette::Choco;
    pointer->outlineWidth = 6;
    pointer->raycastTarget = false;
    Image* pin = ui.Panel("Pin", pointer->gameObject(), {0, 24}, {56, 56}, kGold);
    pin->shape = Shape::Circle;
    pin->outline = palette::Choco;
    pin->outlineWidth = 5;
    pin->raycastTarget = false;
}

}  // namespace

void BuildMagicWheelWindow(WindowKit& kit) {
    UiKit& ui = kit.ui;
    auto* w = kit.Make<MagicWheelController>("MAGIC WHEEL", kPanelSize);
    GameObject* p = WindowKit::PanelOf(w);
    const Tuning& t = kit.parts.tuning;
    w->minspeed = t.wheel.minspeed;
    w->maxspeed = t.wheel.maxspeed;
    w->maxSlowingDownSpeed = t.wheel.maxSlowingDownSpeed;
    w->speedToAngleMultiplier = t.wheel.speedToAngleMultiplier;

    // The spins left, under the title.
    GameObject* spins = ui.Node("Spins", p, {0, -195}, {520, 80}, Anchor::Top);
    ui.Label("Caption", spins, {-60, 0}, {340, 80}, "SPINS LEFT", 48, palette::Choco)->bold = true;
    Image* badge = ui.Panel("Badge", spins, {170, 0}, {110, 80}, palette::Berry);
    badge->cornerRadius = 40;
    badge->raycastTarget = false;
    Text* count =
        ui.Label("Count", badge->gameObject(), {0, 0}, {100, 80}, "0", 52, palette::White);
    count->bold = true;
    w->availableSpinsText = count;

    BuildWheel(ui, p, w);

    // The swipe area: a band under the wheel that the finger crosses to the right.
    Image* swipe =
        ui.Panel("SwipeArea", p, {0, -460}, {900, 240}, palette::ChocoLight.WithAlpha(0.18f));
    swipe->cornerRadius = 60;
    swipe->outline = palette::ChocoLight.WithAlpha(0.6f);
    swipe->outlineWidth = 4;
    swipe->raycastTarget = false;
    w->swipePanel = swipe->gameObject();
    Text* hint = ui.Label("Hint", swipe->gameObject(), {0, 50}, {820, 80}, "SWIPE RIGHT TO SPIN!",
                          52, palette::Choco);
    hint->bold = true;
    w->swipePanelText = hint->gameObject();
    GameObject* arrow = ui.Node("Arrow", swipe->gameObject(), {0, -50}, {600, 80});
    for (int i = 0; i < 4; ++i) {
        Image* chevron = ui.Panel("Chevron" + std::to_string(i), arrow,
                                  {-180.0f + 120.0f * static_cast<float>(i), 0}, {70, 70},
                                  palette::Berry.WithAlpha(0.35f + 0.2f * static_cast<float>(i)));
        chevron->shape = Shape::Diamond;
        chevron->raycastTarget = false;
    }
    w->swipePanelImage = arrow;

    // No spin left: buy one with cupcakes, at a price that doubles, or watch a video for one.
    GameObject* add = ui.Node("AddSpins", p, {0, -460}, {900, 240});
    Button* buy = ui.MakeButton("Buy", add, {-215, 0}, {410, 170}, "", palette::Cupcake,
                                [w] { w->UseCupcakeToAdd(); });
    ui.Label("Caption", buy->gameObject(), {0, 42}, {380, 60}, "BUY A SPIN", 42, palette::White)
        ->bold = true;
    Icon(ui, "Cupcake", buy->gameObject(), {-40, -32}, 70, "cupcake");
    Text* price =
        ui.Label("Price", buy->gameObject(), {40, -32}, {110, 70}, "1", 52, palette::White);
    price->bold = true;
    w->purchasePriceText = price;
    Button* video = ui.MakeButton("Video", add, {215, 0}, {410, 170}, "", palette::Mint,
                                  [w] { w->AdButtonClick(); });
    ui.Label("Caption", video->gameObject(), {0, 42}, {380, 60}, "FREE SPIN", 42, palette::White)
        ->bold = true;
    ui.Label("Detail", video->gameObject(), {0, -32}, {380, 60}, "watch a video", 40,
             palette::White);
    w->adButton = video->gameObject();
    add->SetActive(false);
    w->addSpinButtons = add;

    Button* close = ui.MakeButton("Close", p, {0, -705}, {440, 130}, "CLOSE", palette::Berry,
                                  [w] { w->CloseButtonClick(); });
    w->closeButton = close->gameObject();

    // The finger's trail, over the whole window.
    GameObject* trailNode = ui.Fill("Trail", w->gameObject());
    auto* trail = trailNode->AddComponent<FingerTrail>();
    trail->color = Color::Hex(0xFFF1B8);
    for (int i = 0; i < FingerTrail::kDots; ++i) {
        Image* dot = ui.Panel("Dot" + std::to_string(i), trailNode, {0, 0},
                              {FingerTrail::kSize, FingerTrail::kSize}, trail->color);
        dot->shape = Shape::Circle;
        dot->raycastTarget = false;
        dot->gameObject()->SetActive(false);
        trail->dots[static_cast<size_t>(i)] = dot;
    }
    w->trailRenderer = trail;

    // The pop-ups: the prize, paid on OK; the refusal (cupcakes short, no video).
    WindowKit popKit = kit;
    popKit.name = MagicWheelController::kConfirmationRow;
    WindowKit::Note confirm =
        popKit.MakeNote("MAGIC WHEEL", "", "OK", [w] { w->OKButtonOnClick(); });
    w->confirmationWindow = confirm.window;
    w->confirmationText = confirm.message;
    // Three lines of prize: a little lower than a note's one or two, clear of the title.
    confirm.message->GetComponent<RectTransform>()->SetAnchoredPosition({0, 24});
    popKit.name = MagicWheelController::kRejectionRow;
    WindowKit::Note reject = popKit.MakeNote("SORRY", "", "OK", [w] { w->SorryButtonOnClick(); });
    w->rejectionWindow = reject.window;
    w->rejectionText = reject.message;
}

}  // namespace velmora
