// The canvas of the game screen and what stays on it: the title with the tappable wafer, the
// menu, the top bar with the chocos, wapples and cupcakes, the run's score panel, the pause
// button, the boosts prompt and the countdown label.
#include <utility>

#include "content/BoostsContent.h"
#include "content/Clips.h"
#include "content/MenuContent.h"
#include "content/ScreenParts.h"
#include "content/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"
#include "game/screens/PowerUpHud.h"
#include "game/screens/SaveNoticeBanner.h"
#include "game/screens/StoreController.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {

// One counter of the top bar: the currency's own icon and its value.
Text* Counter(UiKit& ui, GameObject* bar, const char* name, float x, const char* look,
              const char* value) {
    // Wide enough for a seven-digit balance beside the icon.
    Image* pill = ui.Panel(name, bar, {x, 0}, {340, 110}, palette::Choco.WithAlpha(0.85f));
    pill->cornerRadius = 55;
    pill->outline = palette::Cream;
    pill->outlineWidth = 4;
    Image* badge = ui.Panel("Icon", pill->gameObject(), {-115, 0}, {90, 90}, palette::White);
    badge->shape = Shape::Look;
    badge->look = look;
    badge->raycastTarget = false;
    pill->raycastTarget = false;
    return ui.Label("Value", pill->gameObject(), {45, 0}, {230, 100}, value, 46, palette::Cream);
}

// Under the score: each power-up that is on, with a bar that drains as its time runs out.
void BuildPowerUpRow(UiKit& ui, GameObject* canvas) {
    struct Look {
        const char* name;
        const char* look;
        Color bar;
    };
    const Look looks[PowerUpHud::kSlots] = {{"Shield", "shield", Color::Hex(0x7FE0FF)},
                                            {"Magnet", "magnet", Color::Hex(0xFF6B5E)},
                                            {"Doubler", "doubler", Color::Hex(0xE59BFF)},
                                            {"LightSpeed", "lightspeed", Color::Hex(0xFFB347)}};
    // A column at the left edge, the first beside the score panel, clear of the centre lane
    // where the wafer rides.
    GameObject* row = ui.Node("PowerUps", canvas, {0, -80}, {1080, 110}, Anchor::Top);
    auto* hud = row->AddComponent<PowerUpHud>();
    hud->column = true;
    hud->step = -112;
    hud->firstX = -440;
    for (size_t i = 0; i < PowerUpHud::kSlots; ++i) {
        Image* chip =
            ui.Panel(looks[i].name, row, {-440, 0}, {190, 104}, palette::Ink.WithAlpha(0.6f));
        chip->cornerRadius = 52;
        chip->outline = looks[i].bar;
        chip->outlineWidth = 4;
        chip->raycastTarget = false;
        GameObject* c = chip->gameObject();
        Image* icon = ui.Panel("Icon", c, {-48, 4}, {76, 76}, palette::White);
        icon->shape = Shape::Look;
        icon->look = looks[i].look;
        icon->raycastTarget = false;
        Text* seconds = ui.Label("Seconds", c, {42, 12}, {96, 60}, "", 40, palette::White);
        seconds->bold = true;
        Image* track = ui.Panel("Track", c, {40, -28}, {96, 14}, palette::White.WithAlpha(0.25f));
        track->cornerRadius = 7;
        track->raycastTarget = false;
        Image* bar = ui.Panel("Bar", track->gameObject(), {0, 0}, {96, 14}, looks[i].bar);
        bar->cornerRadius = 7;
        bar->raycastTarget = false;
        hud->slots[i] = {c, bar, seconds};
        c->SetActive(false);
    }
}

GameObject* Title(UiKit& ui, ScreenParts& parts, GameObject* canvas) {
    GameObject* title = ui.Fill("Title", canvas);
    GameObject* logo = ui.Node("Logo", title, {0, -200}, {1000, 260}, Anchor::Top);
    Text* name = ui.Label("Text", logo, {0, 0}, {1000, 240}, "VELMORA", 170, palette::Wapple);
    name->shadowColor = palette::Choco;
    name->shadowOffset = {8, -8};
    clips::SetUpPulse(*logo->AddComponent<Animator>(), 0.03f, 2.4f);
    ui.Label("Tagline", title, {0, -440}, {1000, 80}, "catch the falling wafer", 48, palette::Cream,
             Anchor::Top);
    // Over the wafer in the boy's hand: a tap lets him take a bite.
    Image* hit = ui.Panel("WaferButton", title, {103, 283}, {260, 260}, Color::Clear());
    GameManager* gm = parts.gameManager;
    hit->gameObject()->AddComponent<Button>()->AddOnClick([gm] { gm->OnWaferButtonClick(); });

    // Shown only when the saved progress had to be recovered; a press closes it.
    Image* notice =
        ui.Panel("SaveNotice", title, {0, -560}, {980, 210}, palette::Berry, Anchor::Top);
    auto* banner = title->AddComponent<SaveNoticeBanner>();
    banner->noticeText =
        ui.Label("Text", notice->gameObject(), {0, 0}, {920, 190}, "", 40, palette::White);
    notice->gameObject()->AddComponent<Button>()->AddOnClick(
        [banner] { banner->HideSaveNotice(); });
    notice->gameObject()->SetActive(false);
    return title;
}

}  // namespace

void BuildHud(Scene& scene, ScreenParts& parts) {
    UiKit ui(scene);
    GameManager* gm = parts.gameManager;
    SessionManager* ses = parts.sesMan;

    GameObject* canvasObject = scene.CreateObject("Canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    parts.canvasObject = canvasObject;
    parts.canvas = canvas;
    gm->canvas = canvas;

    gm->FPS = ui.Label("FPS", canvasObject, {16, 16}, {520, 70}, "", 22,
                       palette::Cream.WithAlpha(0.45f), Anchor::BottomLeft, TextAlign::LowerLeft);
    // The developer's diagnostics line, only with the developer's aids.
    gm->FPS->gameObject()->SetActive(scene.application().developerAids);

    gm->title = Title(ui, parts, canvasObject);

    BuildMenu(ui, parts);

    // The run's score panel.
    GameObject* score = ui.Node("ScorePanel", canvasObject, {0, -24}, {700, 220}, Anchor::Top);
    Image* back = ui.Panel("Back", score, {0, 0}, {700, 220}, palette::Ink.WithAlpha(0.55f));
    back->raycastTarget = false;
    ses->currentScoreText = ui.Label("Score", score, {0, 32}, {680, 120}, "0", 104, palette::White);
    ui.Label("Times", score, {-210, -62}, {60, 70}, "x", 52, palette::Wapple);
    ses->multiplierText =
        ui.Label("Multiplier", score, {-130, -62}, {120, 70}, "1", 56, palette::Wapple);
    auto* mulAnim = ses->multiplierText->gameObject()->AddComponent<Animator>();
    ses->multiplierAnim = mulAnim;
    Image* runIcon = ui.Panel("WappleIcon", score, {40, -62}, {64, 64}, palette::White);
    runIcon->shape = Shape::Look;
    runIcon->look = "wapple";
    runIcon->raycastTarget = false;
    ses->wapplesEarnedText =
        ui.Label("RunWapples", score, {205, -62}, {250, 70}, "0", 50, palette::Cream);
    score->SetActive(false);
    gm->scorePanel = score;
    BuildPowerUpRow(ui, canvasObject);

    // Top bar with the balances; the bar inside slides, so its holder can keep clear of the
    // screen's unsafe area.
    GameObject* topBar = ui.Node("TopBar", canvasObject, {0, -20}, {1080, 170}, Anchor::Top);
    GameObject* bar = ui.Node("Bar", topBar, {0, 0}, {1080, 170});
    ses->chocoText = Counter(ui, bar, "Chocos", -350, "choco", "0/10");
    ses->wappleText = Counter(ui, bar, "Wapples", 0, "wapple", "0");
    ses->cupcakeText = Counter(ui, bar, "Cupcakes", 350, "cupcake", "0");
    // The choco and wapple counters open the store at their section.
    for (auto entry : {std::pair{"Chocos", &StoreController::AddChocoClick},
                       std::pair{"Wapples", &StoreController::AddWappleClick}}) {
        auto open = entry.second;  // a plain variable: clang 14 captures no structured binding
        GameObject* pill = bar->FindChild(entry.first);
        pill->GetComponent<Image>()->raycastTarget = true;
        pill->AddComponent<Button>()->AddOnClick([gm, open] {
            if (auto* store = dynamic_cast<StoreController*>(gm->storeWindow.Get()))
                (store->*open)();
        });
    }
    auto* topAnim = topBar->AddComponent<Animator>();
    // Far enough up to leave the screen even when a notch holds the bar lower.
    clips::SetUpSlidingBar(*topAnim, "Bar", {0, 0}, {0, 560});
    clips::AddWappleEnlarge(*topAnim, "Bar/Wapples");
    ses->topBar = topBar;
    ses->topBarAnim = topAnim;
    gm->topBarAnim = topAnim;
    GameObject* wapples = bar->FindChild("Wapples");
    ses->wappleLogo = wapples->FindChild("Icon");
    ses->wappleParent = wapples;

    // The small wapple that flies off the counter for each wapple of the count-up.
    parts.templates.wappleTransfer = Template{
        "WappleTransfer", [](GameObject& go) {
            auto* rt = go.AddComponent<RectTransform>();
            rt->sizeDelta = {48, 48};
            auto* img = go.AddComponent<Image>();
            img->shape = Shape::Look;
            img->look = "wapple";
            img->color = palette::White;
            img->raycastTarget = false;
            auto flight = std::make_shared<AnimationClip>();
            flight->name = "Fly";
            flight->length = 0.6f;
            flight->Track("", TrackProperty::Scale, {{0, {1, 1, 1}}, {0.6f, {0.4f, 0.4f, 1}}});
            flight->Track("", TrackProperty::Alpha, {{0, {1, 0, 0}}, {0.6f, {0, 0, 0}}});
            auto* anim = go.AddComponent<Animator>();
            anim->AddClip(flight);
            anim->SetEntryClip("Fly");
            go.scene().Destroy(&go, 0.6f);
        }};
    ses->wappleTransfer = &parts.templates.wappleTransfer;

    ui.MakeButton(
        "PauseButton", canvasObject, {-30, -40}, {140, 140}, "II", palette::Berry,
        [gm] { gm->PauseButtonClick(); }, 64, Anchor::TopRight);
    gm->pauseButton = canvasObject->FindChild("PauseButton");
    gm->pauseButton->SetActive(false);

    // The boosts offered at the start of each run.
    gm->boostsPrompt = BuildBoostsPrompt(ui, canvasObject, parts);

    GameObject* countdown = ui.Node("Countdown", canvasObject, {0, 150}, {940, 330});
    Image* cdBack = ui.Panel("Back", countdown, {0, 0}, {940, 330}, palette::Ink.WithAlpha(0.6f));
    cdBack->raycastTarget = false;
    ui.Label("CountdownText", countdown, {0, 0}, {900, 300}, "", 70, palette::White);
    gm->countdown = countdown;
}

}  // namespace velmora
