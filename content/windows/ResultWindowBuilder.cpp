// The result window at the end of a run: the score, the score to beat, the run's wapples with
// the offer to double them for a video, restart and main menu.
#include "content/windows/WindowKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/flow/RunWindows.h"
#include "game/services/RewardCode.h"
#include "game/session/SessionManager.h"

namespace velmora {

void BuildResultWindow(WindowKit& kit) {
    auto* w = kit.Make<ResultWindow>("RUN OVER", {900, 1400});
    GameObject* p = WindowKit::PanelOf(w);
    GameManager* gm = kit.gm;
    SessionManager* ses = kit.ses;
    UiKit& ui = kit.ui;
    ui.Label("ScoreCaption", p, {0, 450}, {800, 70}, "SCORE", 48, palette::ChocoLight);
    ses->goCurrentScore = ui.Label("Score", p, {0, 360}, {800, 140}, "0", 110, palette::Ink);
    ses->highScoreHeading =
        ui.Label("RecordHeading", p, {0, 250}, {800, 70}, "Score to Beat", 48, palette::ChocoLight);
    ses->goHighScore = ui.Label("Record", p, {0, 170}, {800, 90}, "0", 72, palette::Ink);
    ses->goQuote = ui.Label("Quote", p, {0, 60}, {820, 90}, "", 56, palette::Berry);
    // A dark shadow under the quote, so a yellow "CONGRATULATIONS!" reads on the cream panel.
    ses->goQuote->shadowColor = palette::Choco;
    ses->goQuote->shadowOffset = {4, -4};
    Image* icon = ui.Panel("WappleIcon", p, {-90, -50}, {80, 80}, palette::White);
    icon->shape = Shape::Look;
    icon->look = "wapple";
    icon->raycastTarget = false;
    ses->goWapples = ui.Label("Wapples", p, {40, -50}, {220, 90}, "0", 72, palette::Ink);

    Button* offer = ui.MakeButton(
        "DoubleOffer", p, {0, -190}, {700, 140}, "DOUBLE WAPPLES", palette::Wapple,
        [gm] { gm->RewardedCode(RewardCode::DoubleWapples); }, 52);
    ses->doubleOfferButton = offer->gameObject();
    // Wide enough that "RESTART" keeps clear of its button's rounded ends.
    ui.MakeButton("Restart", p, {-200, -400}, {370, 150}, "RESTART", palette::Mint,
                  [gm] { gm->RestartGame(); });
    ui.MakeButton("MainMenu", p, {200, -400}, {370, 150}, "MENU", palette::Berry,
                  [gm] { gm->G_MainMenuButtonClick(); });
}

}  // namespace velmora
