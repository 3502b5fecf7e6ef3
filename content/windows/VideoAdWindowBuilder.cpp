// The ad networks' video player, over the whole screen: the network's name with the "AD" badge
// and the close control along the top, the game's title over the trailer's frame (the course
// scrolling past the wafer), and under it how long until the reward, on a filling bar.
#include <string>

#include "content/windows/WindowKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/AdTrailer.h"
#include "game/screens/VideoAdWindow.h"

namespace velmora {

namespace {

constexpr Color kScreen = Color::Hex(0x120C18);
constexpr Color kCourse = Color::Hex(0x3A2760);

Image* Look(UiKit& ui, const std::string& name, GameObject* parent, const std::string& look,
            float size) {
    Image* i = ui.Panel(name, parent, {0, 0}, {size, size}, palette::White);
    i->shape = Shape::Look;
    i->look = look;
    i->raycastTarget = false;
    return i;
}

void BuildTrailer(UiKit& ui, GameObject* w, VideoAdWindow& player) {
    Image* frame = ui.Panel("Trailer", w, {0, 20}, {920, 1240}, kCourse);
    frame->outline = palette::Wapple.WithAlpha(0.85f);
    frame->outlineWidth = 6;
    frame->raycastTarget = false;
    GameObject* f = frame->gameObject();
    auto* trailer = f->AddComponent<AdTrailer>();
    trailer->width = 880;
    trailer->height = 1160;
    // The lines between the five lanes.
    for (int i = 0; i < 4; ++i) {
        Image* line = ui.Panel("Lane" + std::to_string(i), f, {(i - 1.5f) * trailer->width / 5, 0},
                               {6, trailer->height}, palette::White.WithAlpha(0.08f));
        line->cornerRadius = 3;
        line->raycastTarget = false;
    }
    for (int r = 0; r < AdTrailer::kRows; ++r)
        trailer->wapples.push_back(Look(ui, "Wapple" + std::to_string(r), f, "wapple", 90));
    const char* sweets[] = {"chip", "cookie", "donut", "stick"};
    for (int i = 0; i < AdTrailer::kRows * 2; ++i)
        trailer->obstacles.push_back(
            Look(ui, "Sweet" + std::to_string(i), f, sweets[(i * 3 + i / 2) % 4], 140));
    trailer->wafer = Look(ui, "Wafer", f, "wafer", 150);
    trailer->Restart();
    player.trailer = trailer;
}

}  // namespace

void BuildVideoAdWindow(WindowKit& kit) {
    auto* player = kit.MakeBare<VideoAdWindow>();
    UiKit& ui = kit.ui;
    GameObject* w = player->gameObject();
    Image* screen = ui.Panel("Screen", w, {0, 0}, {1080, 1920}, kScreen);
    screen->cornerRadius = 0;

    // Along the top: the badge, the network's name, the close control.
    Image* badge = ui.Panel("Badge", w, {-430, 870}, {120, 68}, palette::Wapple);
    badge->cornerRadius = 14;
    Text* ad = ui.Label("Text", badge->gameObject(), {0, 0}, {120, 68}, "AD", 40, palette::Ink);
    ad->bold = true;
    player->networkName = ui.Label("Network", w, {-50, 870}, {600, 68}, "", 44, palette::Cream,
                                   Anchor::Center, TextAlign::MiddleLeft);
    Button* close = ui.MakeButton(
        "Close", w, {445, 870}, {110, 110}, "X", palette::White.WithAlpha(0.16f),
        [player] { player->CloseButtonClick(); }, 52);
    if (auto* round = close->gameObject()->GetComponent<Image>()) {
        round->shape = Shape::Circle;
        round->outline = palette::Cream.WithAlpha(0.6f);
        round->outlineWidth = 4;
    }

    Text* title = ui.Label("Title", w, {0, 735}, {900, 130}, "VELMORA", 104, palette::Wapple);
    title->bold = true;
    title->shadowColor = palette::Berry;
    title->shadowOffset = {6, -6};
    BuildTrailer(ui, w, *player);
    ui.Label("Tagline", w, {0, -665}, {960, 70}, "Dodge the sweets. Catch the wapples.", 46,
             palette::Cream);

    // Under the frame: the countdown to the reward, on its bar.
    player->countdown = ui.Label("Countdown", w, {0, -765}, {600, 70}, "", 50, palette::White);
    player->countdown->bold = true;
    Image* track = ui.Panel("Track", w, {0, -840}, {900, 22}, palette::White.WithAlpha(0.14f));
    track->cornerRadius = 11;
    track->raycastTarget = false;
    player->progress = ui.Panel("Bar", track->gameObject(), {0, 0}, {900, 22}, palette::Wapple);
    player->progress->cornerRadius = 11;
    player->progress->raycastTarget = false;
    Text* hint =
        ui.Label("Hint", w, {0, -905}, {900, 56}, "Closing the video early skips the reward", 40,
                 palette::Cream.WithAlpha(0.55f));
    hint->raycastTarget = false;
}

}  // namespace velmora
