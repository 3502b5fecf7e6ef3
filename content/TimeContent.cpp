// The time side of the game screen: the choco timer and the time manager that live for the whole
// app, the services they reach, the hourly-reward button of the menu, the refill bar under the
// choco counter, the loading screen of a server check, and the clock warning and update windows.
#include "content/GameScreen.h"
#include "content/ScreenParts.h"
#include "content/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/input/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/meta/OutsideServices.h"
#include "game/meta/TimeManager.h"
#include "game/session/SessionManager.h"
#include "platform/clock/DeviceClock.h"
#include "platform/notify/DesktopNotifications.h"
#include "platform/web/CurlWebClient.h"

namespace velmora {

namespace {

void BuildOutsideServices(Scene& scene, ScreenParts& parts) {
    const GameSetup& setup = parts.setup;
    auto* outside = scene.CreateObject("OutsideServices")->AddComponent<OutsideServices>();
    outside->clock = setup.deviceClock ? setup.deviceClock : std::make_shared<SystemDeviceClock>();
    ScreenTemplates& made = parts.templates;
    if (!setup.notifications && !made.notifications)
        made.notifications = std::make_shared<DesktopNotifications>(
            scene.application().persistentDataPath, std::make_unique<LibnotifyPopup>());
    if (!setup.web && !made.web) made.web = std::make_shared<CurlWebClient>();
    outside->notifications = setup.notifications ? setup.notifications : made.notifications;
    outside->web = setup.web ? setup.web : made.web;
    outside->timeServer = setup.timeServer;
    outside->storeAddress = setup.storeAddress;

    auto* tm = scene.CreateObject("TimeManager")->AddComponent<TimeManager>();
    tm->SetServer(outside->timeServer, outside->web);
    scene.CreateObject("ChocoTimeController")->AddComponent<ChocoTimeController>()->timeTolerance =
        parts.tuning.timeTolerance;
}

void BuildHourlyReward(UiKit& ui, ScreenParts& parts) {
    GameManager* gm = parts.gameManager;
    GameObject* buttons = parts.canvasObject->FindChild("Menu/Buttons");
    Button* b = ui.MakeButton(
        "HourlyReward", buttons, {0, -160}, {560, 110}, "no connection...", Color::Hex(0x514957),
        [gm] { gm->HourlyRewardButtonClick(); }, 44);
    b->gameObject()->tag = "HourlyReward";
}

void BuildChocoTimer(UiKit& ui, ScreenParts& parts) {
    GameObject* chocos = parts.canvasObject->FindChild("TopBar/Bar/Chocos");
    GameObject* holder = ui.Node("Timer", chocos, {0, -72}, {260, 22});
    holder->tag = "ChocoTimer";
    auto* slider = holder->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = static_cast<float>(ChocoTimeController::kSecondsPerChoco);
    slider->wholeNumbers = true;
    slider->interactable = false;
    slider->showHandle = false;
    slider->fillColor = palette::Wapple;
}

void BuildLoadingScreen(UiKit& ui, ScreenParts& parts) {
    GameObject* loading = ui.Fill("LoadingScreen", parts.canvasObject);
    ui.Panel("Shade", loading, {0, 0}, {1080, 4000}, palette::Shade);
    ui.Label("Text", loading, {0, 0}, {900, 160}, "Loading...", 72, palette::Cream);
    loading->SetActive(false);
    parts.sesMan->loadingScreenReference = loading;
    // The hourly claim opens the wheel that the menu's windows hold.
    if (!parts.sesMan->magicWheelReference)
        parts.sesMan->magicWheelReference = parts.gameManager->magicWheelWindow;
}

void BuildTimeWarningWindow(UiKit& ui, ScreenParts& parts) {
    SessionManager* ses = parts.sesMan;
    GameObject* w = ui.Window("TimeWarningWindow", parts.canvasObject, "CLOCK CHANGED", {900, 900});
    GameObject* panel = w->FindChild("Panel");
    ui.Label("Message", panel, {0, 60}, {800, 460},
             "The time on this device\ndoes not match the time\nof the game's server.\n\nPlease "
             "set the clock right\nand play fairly.",
             46);
    ui.MakeButton("OK", panel, {0, -320}, {440, 140}, "OK", palette::Mint, [w, ses] {
        w->SetActive(false);
        ses->isWarningOpen = false;
    });
}

void BuildVersionUpdateWindow(UiKit& ui, ScreenParts& parts) {
    const std::string store = parts.setup.storeAddress;
    GameObject* w = ui.Window("VersionUpdateWindow", parts.canvasObject, "UPDATE", {900, 900});
    GameObject* panel = w->FindChild("Panel");
    ui.Label("Message", panel, {0, 110}, {800, 360},
             "A new version of Velmora\nis out. Update to get\nthe newest sets and fixes.", 46);
    GameObject* window = w;
    ui.MakeButton("Update", panel, {0, -170}, {560, 140}, "UPDATE", palette::Mint, [window, store] {
        Application& app = window->scene().application();
        if (!store.empty()) app.OpenURL(store + app.identifier);
        window->SetActive(false);
    });
    ui.MakeButton("Later", panel, {0, -330}, {560, 120}, "NOT NOW", palette::ChocoLight,
                  [window] { window->SetActive(false); });
}

}  // namespace

void BuildTimeContent(Scene& scene, ScreenParts& parts) {
    BuildOutsideServices(scene, parts);
    UiKit ui(scene);
    BuildHourlyReward(ui, parts);
    BuildChocoTimer(ui, parts);
    BuildTimeWarningWindow(ui, parts);
    BuildVersionUpdateWindow(ui, parts);
    BuildLoadingScreen(ui, parts);
}

}  // namespace velmora
