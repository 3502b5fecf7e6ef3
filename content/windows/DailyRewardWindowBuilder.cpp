// The daily rewards' window: a container the menu shows each time it comes in, and inside it the
// ladder of 28 days, four to a row, each tile naming its day, drawing its prize and saying what
// it is, with a tick for the days claimed; the claim button under it; and the note shown instead
// of the ladder when the server's time could not be had.
#include <string>

#include "content/windows/WaferColors.h"
#include "content/windows/WindowKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/NoteWindow.h"
#include "game/screens/DailyLadder.h"
#include "game/screens/DailyRewardsController.h"

namespace velmora {

namespace {

constexpr Vec2 kPanelSize{1000, 1720};
constexpr int kColumns = 4;
constexpr Vec2 kTile{228, 168};
constexpr Vec2 kPitch{238, 180};
constexpr float kGridTop = 650;  // the first row's centre, from the panel's centre

struct Face {
    const char* look;
    std::string amount;
    const char* name;
};

Face FaceOf(const daily::Day& d) {
    switch (d.prize) {
        case daily::Prize::Wapples:
            return {"wapple", std::to_string(d.amount), "wapples"};
        case daily::Prize::Cupcakes:
            return {"cupcake", std::to_string(d.amount), "cupcakes"};
        case daily::Prize::Headstarts:
            return {"lightspeed", std::to_string(d.amount), "headstarts"};
        case daily::Prize::DoubleWapples:
            return {"doubler", std::to_string(d.amount), "doublers"};
        case daily::Prize::Wafer:
            return {"wafer", "NEW", "wafer"};
    }
    return {"gift", "", ""};
}

void Tile(UiKit& ui, GameObject* grid, int32_t day, DailyRewardsController* daily,
          const std::vector<Color>& waferColors) {
    const int index = day - 1;
    const Vec2 at{(static_cast<float>(index % kColumns) - (kColumns - 1) * 0.5f) * kPitch.x,
                  kGridTop - 80 - static_cast<float>(index / kColumns) * kPitch.y};
    const daily::Day& d = daily::Ladder()[static_cast<size_t>(index)];
    const Face f = FaceOf(d);
    Image* tile = ui.Panel("Day" + std::to_string(day), grid, at, kTile, daily->unavailable);
    tile->cornerRadius = 28;
    tile->outline = palette::ChocoLight;
    tile->outlineWidth = 4;
    tile->raycastTarget = false;
    GameObject* t = tile->gameObject();
    ui.Label("Day", t, {-22, 54}, {170, 48}, "DAY " + std::to_string(day), 40, palette::Choco)
        ->bold = true;
    Image* icon = ui.Panel("Icon", t, {-66, -4}, {68, 68}, palette::White);
    icon->shape = Shape::Look;
    icon->look = f.look;
    icon->raycastTarget = false;
    if (d.prize == daily::Prize::Wafer && static_cast<size_t>(d.wafer) < waferColors.size())
        icon->color = waferColors[static_cast<size_t>(d.wafer)];
    ui.Label("Amount", t, {34, -4}, {144, 56}, f.amount, 42, palette::Ink)->bold = true;
    ui.Label("Name", t, {0, -54}, {218, 46}, f.name, 40, palette::Choco);
    // The tick of a claimed day, on the tile's corner.
    Image* tick = ui.Panel("Tick", t, {92, 62}, {58, 58}, palette::Mint);
    tick->shape = Shape::Circle;
    tick->outline = palette::White;
    tick->outlineWidth = 4;
    tick->raycastTarget = false;
    ui.Label("Mark", tick->gameObject(), {0, 0}, {56, 56}, "\u2714", 40, palette::White);
    tick->gameObject()->SetActive(false);
    daily->rewards[static_cast<size_t>(index)] = tile;
    daily->ticks[static_cast<size_t>(index)] = tick->gameObject();
}

}  // namespace

void BuildDailyRewardWindow(WindowKit& kit) {
    UiKit& ui = kit.ui;
    // The container the menu shows each time it comes in; the window inside it is the ladder.
    GameObject* container = ui.Fill(kit.name, kit.layer);
    auto* daily = container->AddComponent<DailyRewardsController>();

    WindowKit inner = kit;
    inner.layer = container;
    inner.name = "Main";
    auto* w = inner.Make<NoteWindow>("DAILY REWARDS", kPanelSize);
    w->confirm = [daily] { daily->ClaimButtonOnClick(); };  // Back answers as the button does
    daily->mainWindow = w;
    GameObject* p = WindowKit::PanelOf(w);

    GameObject* grid = ui.Node("Ladder", p, {0, 0}, {kPanelSize.x, kPanelSize.y});
    const std::vector<Color> waferColors = WaferColors();
    for (int32_t day = 1; day <= daily::kDays; ++day) Tile(ui, grid, day, daily, waferColors);
    daily->ladder = grid;

    Text* offline = ui.Label("Disconnected", p, {0, 120}, {860, 400},
                             "No connection...\nThe daily reward needs\nthe game's server.\n"
                             "Try again later!",
                             56, palette::Choco);
    offline->gameObject()->SetActive(false);
    daily->disconnectedText = offline->gameObject();

    Button* claim = ui.MakeButton("Claim", p, {0, -740}, {480, 140}, "CLAIM!", palette::Mint,
                                  [daily] { daily->ClaimButtonOnClick(); });
    daily->drButton = claim->GetComponent<Image>();
    daily->buttonText = claim->gameObject()->FindChild("Label")->GetComponent<Text>();
    container->SetActive(false);
}

}  // namespace velmora
