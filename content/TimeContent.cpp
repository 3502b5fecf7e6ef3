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
#include "game/flow/NoteWindow.h"
#include "game/flow/Window.h"
#include "game/flow/WindowRows.h"
#include "game/flow/WindowStack.h"
#include "game/meta/ChocoTimeController.h"
#include "game/meta/TimeManager.h"
#include "game/screens/NextChocoLabel.h"
#include "game/screens/ServiceScreens.h"
#include "game/screens/VideoAdWindow.h"
#include "game/services/OutsideServices.h"
#include "platform/ads/LocalAdNetworks.h"
#include "platform/clock/DeviceClock.h"
#include "platform/games/RecordingGameService.h"
#include "platform/notify/DesktopNotifications.h"
#include "platform/notify/SystemPopup.h"
#include "platform/web/SystemWebClient.h"

namespace velmora {

namespace {

// The service's screens are the game's drawings of them, and its note the game's: each screen of
// the game hangs its own on the service, which outlives it.
void HangGameServiceScreens(GameService& service, ScreenParts& parts) {
    Ref<AchievementsScreen> achievements(parts.achievementsScreen);
    Ref<LeaderboardsScreen> leaderboards(parts.leaderboardsScreen);
    service.SetScreens(
        [achievements](const GameRecords& r) {
            if (AchievementsScreen* w = achievements.Get()) w->Show(r);
        },
        [leaderboards](const GameRecords& r) {
            if (LeaderboardsScreen* w = leaderboards.Get()) w->Show(r);
        });
    Ref<NoteWindow> note(parts.gameServiceNote);
    Text* text = parts.gameServiceNoteText;
    service.SetProblemNote([note, text](const std::string& message) {
        if (NoteWindow* w = note.Get()) {
            text->text = message;
            w->Open();
        }
    });
}

// The networks play their videos on this screen's player; a return to the title hangs the new
// screen's.
void HangVideoPlayer(OutsideServices& outside, Scene& scene) {
    Ref<VideoAdWindow> window;
    if (auto* stack = scene.Find<WindowStack>(true))
        window = Ref<VideoAdWindow>(dynamic_cast<VideoAdWindow*>(stack->Get(rows::VideoAdWindow)));
    AdNetwork::Player play = [window](const VideoShowing& s, std::function<void(bool)> ended) {
        if (VideoAdWindow* w = window.Get())
            w->Play(s, std::move(ended));
        else
            ended(false);
    };
    for (AdNetwork* n : {static_cast<AdNetwork*>(outside.primaryAds.get()),
                         static_cast<AdNetwork*>(outside.videoAds.get()),
                         static_cast<AdNetwork*>(outside.fallbackAds.get())})
        if (n) n->SetPlayer(play);
}

void BuildOutsideServices(Scene& scene, ScreenParts& parts) {
    const GameSetup& setup = parts.setup;
    auto* outside = scene.CreateObject("OutsideServices")->AddComponent<OutsideServices>();
    outside->clock = setup.deviceClock ? setup.deviceClock : std::make_shared<SystemDeviceClock>();
    ScreenTemplates& made = parts.templates;
    if (!setup.notifications && !made.notifications)
        made.notifications = std::make_shared<DesktopNotifications>(
            scene.application().persistentDataPath, MakeSystemPopup());
    if (!setup.web && !made.web) made.web = MakeSystemWebClient();
    outside->notifications = setup.notifications ? setup.notifications : made.notifications;
    outside->web = setup.web ? setup.web : made.web;
    outside->timeServer = setup.timeServer;
    outside->storeAddress = setup.storeAddress;
    // A game given no ad networks plays with local ones that answer at once that no video came;
    // one given no game service (the tests, the simulation) reports to one that keeps it in memory.
    if (!made.ads) {
        AdScript none;
        none.answer = AdAnswer::FailToLoad;
        made.ads = std::make_shared<LocalAdNetworks>(
            MakeLocalAdNetworks(AdScripts::All(none), AdDelivery::Inline));
    }
    outside->primaryAds = setup.primaryAds ? setup.primaryAds : made.ads->primary;
    outside->videoAds = setup.videoAds ? setup.videoAds : made.ads->video;
    outside->fallbackAds = setup.fallbackAds ? setup.fallbackAds : made.ads->fallback;
    outside->adAccounts = setup.adAccounts;
    HangVideoPlayer(*outside, scene);
    if (!made.gameService) made.gameService = std::make_shared<RecordingGameService>();
    outside->gameService = setup.gameService ? setup.gameService : made.gameService;
    outside->gameServiceIds = setup.gameServiceIds;
    HangGameServiceScreens(*outside->gameService, parts);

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
