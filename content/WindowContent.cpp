// The windows of the game screen: the pause window and its confirmation, the result window
// with the double-wapples offer, the revive prompt (ReviveWindows.cpp), the quests and upgrades
// windows (windows/),
// the no-choco window with its refusal note, the tutorial, and the windows whose content comes
// with later work (settings, magic wheel).
#include "content/PowerUpContent.h"
#include "content/ReviveWindows.h"
#include "content/ScreenParts.h"
#include "content/UiKit.h"
#include "content/windows/MetaWindows.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/meta/ScreenshotTaker.h"
#include "game/screens/TutorialController.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {

// Relies on the child name that UiKit::Window gives its panel; renaming it there breaks the
// windows built here.
GameObject* PanelOf(GameObject* window) {
    return window->FindChild("Panel");
}

// A window that only says what it is and closes again.
GameObject* PlainWindow(UiKit& ui, GameObject* canvas, const char* name, const char* title,
                        const char* message) {
    // The window comes back hidden, and the caller stores it where the game can find it to show
    // it.
    GameObject* w = ui.Window(name, canvas, title, {860, 700});
    GameObject* panel = PanelOf(w);
    ui.Label("Message", panel, {0, 40}, {760, 300}, message, 52);
    // Captures the window pointer by value; the button sits inside that window, so closing needs
    // no help from the GameManager.
    ui.MakeButton("Close", panel, {0, -240}, {440, 140}, "CLOSE", palette::ChocoLight,
                  [w] { w->SetActive(false); });
    return w;
}

// The button actions hold the bare GameManager pointer and use it at the click, so it must live as
// long as these windows.
void PauseWindows(UiKit& ui, GameObject* canvas, GameManager* gm) {
    GameObject* pause = ui.Window("PauseWindow", canvas, "PAUSED", {860, 1040});
    GameObject* p = PanelOf(pause);
    // The four buttons stand 180 apart and are 150 high, which leaves gaps of 30. A fifth would
    // need a taller panel or a new spacing.
    ui.MakeButton("Resume", p, {0, 220}, {600, 150}, "RESUME", palette::Mint,
                  [gm] { gm->P_ResumeButtonClick(); });
    ui.MakeButton("Restart", p, {0, 40}, {600, 150}, "RESTART", palette::Wapple,
                  [gm] { gm->P_RestartButtonClick(); });
    ui.MakeButton("MainMenu", p, {0, -140}, {600, 150}, "MAIN MENU", palette::Berry,
                  [gm] { gm->P_MainMenuButtonClick(); });
    ui.MakeButton("Settings", p, {0, -320}, {600, 150}, "SETTINGS", palette::ChocoLight,
                  [gm] { gm->P_SettingsButtonClick(); });
    gm->pauseWindow = pause;

    // Created after the pause window on the same canvas, so that it lies over it.
    GameObject* confirm = ui.Window("PauseConfirmation", canvas, "ARE YOU SURE?", {860, 640});
    GameObject* c = PanelOf(confirm);
    ui.Label("Message", c, {0, 70}, {760, 200}, "This run will be lost.", 52);
    // Centres at -180 and 180 with a width of 300 leave 60 units between the two answers.
    ui.MakeButton("Yes", c, {-180, -170}, {300, 140}, "YES", palette::Berry,
                  [gm] { gm->PauseConfirmationYes(); });
    ui.MakeButton("No", c, {180, -170}, {300, 140}, "NO", palette::Mint,
                  [gm] { gm->PauseConfirmationNo(); });
    gm->pauseConfirmationWindow = confirm;
}

// Splits its wiring between two owners: the SessionManager gets the labels and the offer button,
// the GameManager gets the window and most of the clicks.
void ResultWindow(UiKit& ui, GameObject* canvas, GameManager* gm, SessionManager* ses) {
    GameObject* result = ui.Window("ResultWindow", canvas, "RUN OVER", {900, 1400});
    GameObject* p = PanelOf(result);
    ui.Label("ScoreCaption", p, {0, 450}, {800, 70}, "SCORE", 48, palette::ChocoLight);
    // The "0" is only a placeholder; the pointer is kept so that the number can be replaced once
    // there is a score.
    ses->goCurrentScore = ui.Label("Score", p, {0, 360}, {800, 120}, "0", 110, palette::Ink);
    ses->highScoreHeading =
        ui.Label("RecordHeading", p, {0, 250}, {800, 70}, "Score to Beat", 48, palette::ChocoLight);
    ses->goHighScore = ui.Label("Record", p, {0, 170}, {800, 90}, "0", 72, palette::Ink);
    ses->goQuote = ui.Label("Quote", p, {0, 60}, {820, 90}, "", 56, palette::Berry);
    Image* icon = ui.Panel("WappleIcon", p, {-90, -50}, {70, 70}, palette::Wapple);
    icon->shape = Shape::Diamond;
    // The icon is decoration and must not take presses.
    icon->raycastTarget = false;
    ses->goWapples = ui.Label("Wapples", p, {40, -50}, {220, 90}, "0", 72, palette::Ink);

    // Uses the same GameManager entry as the video button of the no-choco window; only the number
    // passed tells the two apart, so it must match what RewardedCode expects.
    Button* offer = ui.MakeButton(
        "DoubleOffer", p, {0, -190}, {700, 140}, "DOUBLE WAPPLES", palette::Wapple,
        [gm] { gm->RewardedCode(4); }, 52);
    // The object is stored, not the Button, because SetActive belongs to the object.
    ses->doubleOfferButton = offer->gameObject();
    // Restart and menu call other GameManager methods here than the buttons of the same name in
    // the pause window, so a change to one pair does not reach the other.
    ui.MakeButton("Restart", p, {-190, -400}, {330, 150}, "RESTART", palette::Mint,
                  [gm] { gm->RestartGame(); });
    ui.MakeButton("MainMenu", p, {190, -400}, {330, 150}, "MENU", palette::Berry,
                  [gm] { gm->G_MainMenuButtonClick(); });
    gm->gameoverWindow = result;

    GameObject* rejection = ui.Window("DoubleOfferRejection", canvas, "NO VIDEO", {860, 640});
    GameObject* r = PanelOf(rejection);
    ui.Label("Message", r, {0, 60}, {760, 220}, "Video unavailable!\nYou might be offline", 52);
    // Goes to the SessionManager, unlike the buttons above, since that is where this note is
    // stored.
    ui.MakeButton("Confirm", r, {0, -180}, {400, 140}, "OK", palette::Mint,
                  [ses] { ses->DoubleOfferRejectionWindowConfirm(); });
    ses->doubleOfferRejection = rejection;
}

// The no-choco window dims the screen with a layer of its own, which gives way to the shade of
// the refusal note while that is open.
void NoChocoWindow(UiKit& ui, GameObject* canvas, GameManager* gm) {
    // The root draws nothing itself. The dark layer and the panel are its separate children, so
    // switching off `darkBackground` leaves the panel showing.
    GameObject* w = ui.Fill("NoChocoWindow", canvas);
    GameObject* dark = ui.Fill("DarkBackground", w);
    Image* shade = dark->AddComponent<Image>();
    shade->shape = Shape::Rect;
    shade->color = palette::Shade;
    gm->darkBackground = dark;

    const Vec2 size{860, 1040};
    // Repeats by hand the panel and title band of UiKit::Window, with the same outline, radii and
    // sizes. A change to the look there has to be made here as well.
    Image* panel = ui.Panel("Panel", w, {0, 0}, size, palette::Cream);
    panel->outline = palette::Choco;
    panel->outlineWidth = 10;
    panel->cornerRadius = 48;
    GameObject* p = panel->gameObject();
    Image* band =
        ui.Panel("TitleBand", p, {0, -30}, {size.x - 80, 130}, palette::ChocoLight, Anchor::Top);
    band->cornerRadius = 40;
    band->raycastTarget = false;
    ui.Label("Title", band->gameObject(), {0, 0}, {size.x - 100, 130}, "OUT OF CHOCOS", 72,
             palette::Cream);

    Image* choco = ui.Panel("ChocoIcon", p, {0, 250}, {130, 130}, palette::ChocoLight);
    choco->raycastTarget = false;
    // Fixed text: the five minutes are not taken from any value, so the wording must be changed by
    // hand if the refill time changes.
    ui.Label("Message", p, {0, 100}, {760, 140}, "A choco comes back\nevery five minutes.", 48);
    // The price is written into the label too, and the purchase itself happens in
    // BuyChocoWithCupcake.
    ui.MakeButton(
        "Cupcake", p, {0, -70}, {660, 150}, "1 CUPCAKE = 1 CHOCO", palette::Cupcake,
        [gm] { gm->BuyChocoWithCupcake(); }, 50);
    ui.MakeButton(
        "Video", p, {0, -240}, {660, 150}, "WATCH VIDEO", palette::Mint,
        [gm] { gm->RewardedCode(1); }, 50);
    ui.MakeButton("Back", p, {0, -410}, {440, 140}, "BACK", palette::Berry,
                  [gm] { gm->ChocoBuyBack(); });
    // UiKit::Window hides what it builds but Fill does not, so without this line the window would
    // be open from the start.
    w->SetActive(false);
    gm->noChocoWindow = w;

    // The refusal note, over the window.
    GameObject* refusal = ui.Window("ChocoRejection", canvas, "NO CHOCO", {860, 640});
    // `refusal` is a sibling of the no-choco window, not its child, so each can be shown or hidden
    // without the other.
    GameObject* r = PanelOf(refusal);
    // Starts empty; the GameManager holds the label so that the message can be set when a refusal
    // happens.
    gm->chocoRejectionText = ui.Label("Message", r, {0, 60}, {760, 220}, "", 52);
    ui.MakeButton("OK", r, {0, -180}, {400, 140}, "OK", palette::Mint,
                  [gm] { gm->CancelRejection(); });
    gm->rejectionWindow = refusal;
}

void TutorialWindow(UiKit& ui, GameObject* canvas, GameManager* gm) {
    GameObject* w = ui.Window("TutorialWindow", canvas, "HOW TO PLAY", {900, 1100});
    GameObject* p = PanelOf(w);
    ui.Label(
        "Message", p, {0, 120}, {800, 560},
        "Steer the falling wafer\nbetween five lanes.\n\nCatch wapples and cupcakes,\nmiss the "
        "sweets in your way.\n\nEvery run costs one choco.",
        48);
    // Sits on the window object itself and must exist before the Skip button, whose action
    // captures its pointer.
    auto* tutorial = w->AddComponent<TutorialController>();
    ui.MakeButton("Skip", p, {0, -390}, {520, 150}, "LET'S GO", palette::Mint,
                  [tutorial] { tutorial->Skip(); });
    gm->tutorialWindow = w;
}

}  // namespace

// Needs the canvas, the GameManager, the SessionManager, the quest book and the tuning in `parts`
// to be ready, as their pointers are stored in button actions or used at once. The order of the
// calls is also the order of the windows on the canvas, where later ones lie over earlier ones.
void BuildWindows(Scene& scene, ScreenParts& parts) {
    // The kit lives only for this call; the button actions in this file capture the managers, a
    // window or the tutorial, not the kit.
    UiKit ui(scene);
    GameObject* canvas = parts.canvasObject;
    GameManager* gm = parts.gameManager;
    PauseWindows(ui, canvas, gm);
    ResultWindow(ui, canvas, gm, parts.sesMan);
    TutorialWindow(ui, canvas, gm);
    BuildReviveWindows(ui, canvas, gm);
    // The quest book is dereferenced here, so it must not be null.
    BuildQuestsWindow(ui, canvas, gm, *parts.questBook);
    BuildUpgradesWindow(ui, canvas, gm, parts.tuning.upgrades);
    // Created without a parent, so it stands apart from the canvas and its windows.
    scene.CreateObject("ScreenshotTaker")->AddComponent<ScreenshotTaker>();
    // A stand-alone notice with a close button; the GameManager still gets the pointer, as it does
    // for the finished windows.
    gm->settingsWindow = PlainWindow(ui, canvas, "SettingsWindow", "SETTINGS",
                                     "Music, effects and controls\nare on their way.");
    gm->magicWheelWindow = PlainWindow(ui, canvas, "MagicWheelWindow", "MAGIC WHEEL",
                                       "The wheel is still\nbeing painted.");
    // Last, so it shows over the pause window.
    NoChocoWindow(ui, canvas, gm);
    // The power-ups' looks hang on the wafer, the camera and the score panel, all built by now.
    BuildPowerUpLooks(scene, parts);
}

}  // namespace velmora
