// The time side of the game screen: the choco timer and the time manager that live for the whole
// app, the services they reach, the hourly-reward button of the menu and the refill bar under
// the choco counter. Their windows are in content/windows/TimeWindowBuilders.cpp.
#include "content/GameScreen.h"
#include "content/ScreenParts.h"
#include "content/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/Window.h"
#include "game/meta/ChocoTimeController.h"
#include "game/meta/TimeManager.h"
#include "game/screens/NextChocoLabel.h"
#include "game/services/OutsideServices.h"
#include "platform/ads/ScriptedVideoNetwork.h"
#include "platform/clock/DeviceClock.h"
#include "platform/games/RecordingGameService.h"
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
    // Until the networks and the game service are linked, stand-ins answer for them: every
    // video fails to load, and the service keeps the reports and shows the stand-in window.
    for (auto* network : {&made.primaryAds, &made.videoAds, &made.fallbackAds})
        if (!*network) *network = std::make_shared<ScriptedVideoNetwork>();
    outside->primaryAds = setup.primaryAds ? setup.primaryAds : made.primaryAds;
    outside->videoAds = setup.videoAds ? setup.videoAds : made.videoAds;
    outside->fallbackAds = setup.fallbackAds ? setup.fallbackAds : made.fallbackAds;
    if (!made.gameService) made.gameService = std::make_shared<RecordingGameService>();
    Ref<Window> standIn(parts.leaderboardsStandIn);
    made.gameService->onShowLeaderboards = [standIn] {
        if (Window* w = standIn.Get()) w->Open();
    };
    outside->gameService = setup.gameService ? setup.gameService : made.gameService;

    auto* tm = scene.CreateObject("TimeManager")->AddComponent<TimeManager>();
    tm->SetServer(outside->timeServer, outside->web);
    scene.CreateObject("ChocoTimeController")->AddComponent<ChocoTimeController>()->timeTolerance =
        parts.tuning.timeTolerance;
}

void BuildHourlyReward(UiKit& ui, ScreenParts& parts) {
    GameManager* gm = parts.gameManager;
    GameObject* buttons = parts.canvasObject->FindChild("Menu/Buttons");
    Button* b = ui.MakeButton(
        "HourlyReward", buttons, {0, -160}, {560, 100}, "no connection...", Color::Hex(0x514957),
        [gm] { gm->HourlyRewardButtonClick(); }, 44);
    b->gameObject()->tag = "HourlyReward";
}

// Under the choco counter: the refill bar, with when the next choco comes written on it.
void BuildChocoTimer(UiKit& ui, ScreenParts& parts) {
    GameObject* chocos = parts.canvasObject->FindChild("TopBar/Bar/Chocos");
    GameObject* holder = ui.Node("Timer", chocos, {0, -86}, {300, 50});
    holder->tag = "ChocoTimer";
    auto* slider = holder->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = static_cast<float>(ChocoTimeController::kSecondsPerChoco);
    slider->wholeNumbers = true;
    slider->interactable = false;
    slider->showHandle = false;
    slider->fillColor = palette::Wapple;
    slider->backgroundColor = palette::Ink.WithAlpha(0.75f);
    Text* next = ui.Label("Next", holder, {0, 0}, {300, 50}, "", 40, palette::White);
    next->bold = true;
    next->shadowColor = palette::Ink;
    next->shadowOffset = {2, -2};
    holder->AddComponent<NextChocoLabel>()->label = next;
}

}  // namespace

void BuildTimeContent(Scene& scene, ScreenParts& parts) {
    BuildOutsideServices(scene, parts);
    UiKit ui(scene);
    BuildHourlyReward(ui, parts);
    BuildChocoTimer(ui, parts);
}

}  // namespace velmora
