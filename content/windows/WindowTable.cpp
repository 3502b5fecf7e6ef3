// Every window of the game screen: one row each, naming the window's object and its builder. The
// controllers ask the window stack for a window by its row (game/flow/WindowRows.h).
// The windows sit on one layer of the canvas, the window stack's; the order of the rows is only
// the order they are built in, since the stack draws each window over the ones open before it.
#include "content/ScreenParts.h"
#include "content/windows/WindowKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/flow/WindowRows.h"
#include "game/flow/WindowStack.h"
#include "game/meta/ScreenshotTaker.h"

namespace velmora {

void BuildPauseWindow(WindowKit&);
void BuildPauseConfirmation(WindowKit&);
void BuildResultWindow(WindowKit&);
void BuildDoubleOfferRejection(WindowKit&);
void BuildTutorialWindow(WindowKit&);
void BuildReviveWindow(WindowKit&);
void BuildReviveAdFail(WindowKit&);
void BuildQuestsWindow(WindowKit&);
void BuildUpgradesWindow(WindowKit&);
void BuildSettingsWindow(WindowKit&);
void BuildMagicWheelWindow(WindowKit&);
void BuildNoChocoWindow(WindowKit&);
void BuildChocoRejection(WindowKit&);
void BuildAboutWindow(WindowKit&);
void BuildPenaltyWindow(WindowKit&);
void BuildPlayRatingWindow(WindowKit&);
void BuildWafersWindow(WindowKit&);
void BuildNewWaferWindow(WindowKit&);
void BuildStoreWindow(WindowKit&);
void BuildLeaderboardsWindow(WindowKit&);
void BuildAchievementsWindow(WindowKit&);
void BuildNotSignedInWindow(WindowKit&);
void BuildGameServiceNote(WindowKit&);
void BuildDailyRewardWindow(WindowKit&);
void BuildTimeWarningWindow(WindowKit&);
void BuildVersionUpdateWindow(WindowKit&);
void BuildLoadingScreen(WindowKit&);
void BuildVideoAdWindow(WindowKit&);

namespace {

struct WindowRow {
    const char* name;
    void (*build)(WindowKit&);
};

// clang-format off: one window a row
constexpr WindowRow kWindows[] = {
    {rows::PauseWindow, BuildPauseWindow},
    {rows::PauseConfirmation, BuildPauseConfirmation},
    {rows::ResultWindow, BuildResultWindow},
    {rows::DoubleOfferRejection, BuildDoubleOfferRejection},
    {rows::TutorialWindow, BuildTutorialWindow},
    {rows::ReviveWindow, BuildReviveWindow},
    {rows::ReviveAdFail, BuildReviveAdFail},
    {rows::QuestsWindow, BuildQuestsWindow},
    {rows::UpgradesWindow, BuildUpgradesWindow},
    {rows::SettingsWindow, BuildSettingsWindow},
    {rows::MagicWheelWindow, BuildMagicWheelWindow},
    {rows::NoChocoWindow, BuildNoChocoWindow},
    {rows::ChocoRejection, BuildChocoRejection},
    {rows::AboutWindow, BuildAboutWindow},
    {rows::PenaltyWindow, BuildPenaltyWindow},
    {rows::PlayRatingWindow, BuildPlayRatingWindow},
    {rows::StoreWindow, BuildStoreWindow},
    {rows::WafersWindow, BuildWafersWindow},
    {rows::NewWaferWindow, BuildNewWaferWindow},
    {rows::LeaderboardsWindow, BuildLeaderboardsWindow},
    {rows::AchievementsWindow, BuildAchievementsWindow},
    {rows::NotSignedInWindow, BuildNotSignedInWindow},
    {rows::GameServiceNote, BuildGameServiceNote},
    // Stand-ins until their windows come.
    {rows::DailyRewardWindow, BuildDailyRewardWindow},
    {rows::TimeWarningWindow, BuildTimeWarningWindow},
    {rows::VersionUpdateWindow, BuildVersionUpdateWindow},
    {rows::LoadingScreen, BuildLoadingScreen},
    // The ad networks' video player, over everything the game shows.
    {rows::VideoAdWindow, BuildVideoAdWindow},
};
// clang-format on

}  // namespace

void BuildWindows(Scene& scene, ScreenParts& parts) {
    UiKit ui(scene);
    GameObject* layer = ui.Fill("Windows", parts.canvasObject);
    layer->AddComponent<WindowStack>();
    WindowKit kit{scene, parts, ui, layer, parts.gameManager, parts.sesMan, {}};
    for (const WindowRow& row : kWindows) {
        kit.name = row.name;
        row.build(kit);
    }
    // The developer's screenshot key, found by nothing else.
    scene.CreateObject("ScreenshotTaker")->AddComponent<ScreenshotTaker>();
}

}  // namespace velmora
