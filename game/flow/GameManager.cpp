// GameManager: start-up, the per-frame step, the run start, Play and the wafer tap of the title.
#include "game/flow/GameManager.h"

#include <fmt/format.h>

#include <limits>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/course/CamReset.h"
#include "game/course/SpawnerBehaviour.h"
#include "game/flow/FlowNames.h"
#include "game/flow/WindowRows.h"
#include "game/flow/WindowStack.h"
#include "game/meta/ChocoTimeController.h"
#include "game/meta/quests/QuestStatLevels.h"
#include "game/screens/AudioManager.h"
#include "game/screens/DailyRewardsController.h"
#include "game/services/AdManager.h"
#include "game/services/VideoAdsManager.h"
#include "game/session/GameModes.h"
#include "game/session/Saturating.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {

// Takes the screen from wake-up to the moment a run begins. Awake binds the windows, Start looks
// up the other controllers and sets up animators, camera and backgrounds, and Update then works
// frame by frame. Play charges a choco and fires the opening's triggers, but the run begins only
// when Update finds the camera at kRunStartPosition and calls RunStart. That clears isGamePaused,
// which lets the wafer hold, the scroll and the speed ramp work. References may be empty, so the
// small helpers skip a null.
void Play(AudioSource* s) {
    if (s) s->Play();
}

void Fire(Animator* a, const char* trigger) {
    if (a) a->SetTrigger(trigger);
}

void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

GameManager::GameManager() {
    // The countdown code schedules and cancels its timers by name alone, so the names bound here
    // must match those given to InvokeRepeating and CancelInvoke.
    Handle(timers::CountdownBeginsAfterResume, [this] { CountdownBeginsAfterResume(); });
    Handle(timers::CountdownBeginsAfterRestart, [this] { CountdownBeginsAfterRestart(); });
    Handle("TurnOnSuperSpeed", [this] { TurnOnSuperSpeed(); });
    Handle("ReverseMatOffset", [this] { ReverseMatOffset(); });
    Handle(timers::PromptRevive, [this] { PromptRevive(); });
    Handle(timers::RevivalCountdown, [this] { RevivalCountdown(); });
}

void GameManager::Awake() {
    BindWindows();
}

void GameManager::BindWindows() {
    windows = scene().Find<WindowStack>(true);
    WindowStack* stack = windows.Get();
    if (!stack) return;
    // Each pair holds the address of a member and the row that fills it. A new window field needs
    // an entry here, or it stays empty and opening it does nothing.
    const std::pair<Ref<Window>*, const char*> bound[] = {
        {&pauseWindow, rows::PauseWindow},
        {&pauseConfirmationWindow, rows::PauseConfirmation},
        {&gameoverWindow, rows::ResultWindow},
        {&tutorialWindow, rows::TutorialWindow},
        {&reviveWindow, rows::ReviveWindow},
        {&reviveAdFailWindow, rows::ReviveAdFail},
        {&noChocoWindow, rows::NoChocoWindow},
        {&rejectionWindow, rows::ChocoRejection},
        {&settingsWindow, rows::SettingsWindow},
        {&aboutsWindow, rows::AboutWindow},
        {&storeWindow, rows::StoreWindow},
        {&upgradesWindow, rows::UpgradesWindow},
        {&wafersWindow, rows::WafersWindow},
        {&questsWindow, rows::QuestsWindow},
        {&magicWheelWindow, rows::MagicWheelWindow},
        {&playRatingWindow, rows::PlayRatingWindow},
        {&penaltyWindow, rows::PenaltyWindow},
    };
    for (auto [field, row] : bound) *field = stack->Get(row);
    if (Window* store = storeWindow.Get()) storeWindowAnim = store->GetComponent<Animator>();
    // The daily reward is a plain object and not a Window, so it is found as a child of the
    // stack's object instead of by Get.
    dailyRewardWindow = stack->gameObject()->FindChild(rows::DailyRewardWindow);
}

void GameManager::Start() {
    audioManager = scene().Find<AudioManager>(true);
    ctc = scene().Find<ChocoTimeController>(true);
    sesMan = scene().Find<SessionManager>(true);
    videoAdsManager = scene().Find<VideoAdsManager>(true);
    adMan = scene().Find<AdManager>(true);

    // Written once at start-up: the label shows the safe area and, on a second line, the screen
    // height. A safe area of 1080 by 2340 at the origin reads "(x:0.00, y:0.00, width:1080.00,
    // height:2340.00)" and then the height.
    if (FPS) {
        const Rect& safe = screen().safeArea;
        FPS->text = fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})\n{}", safe.x,
                                safe.y, safe.width, safe.height, screen().height);
    }
    // HoldWafer moves 0.1 a frame, so at this target the wafer is corrected by up to about 9 units
    // a second.
    time().targetFrameRate = 90;

    cr = scene().Find<CamReset>(true);
    if (ctc) ctc->SetReferences();
    if (videoAdsManager) videoAdsManager->SetReferences();
    if (adMan) adMan->SetReferences();
    RegisterRewardRoutes();

    SetAnimator();
    SetCamera();

    spawner = scene().Find<SpawnerBehaviour>(true);
    // A second try for the case that Awake found no stack; without one the Back key has no answer
    // here.
    if (!windows) BindWindows();
    if (windows) {
        // The stack keeps this callback, so it captures a Ref and tests it before the call; a bare
        // this could outlive the component.
        Ref<GameManager> self(this);
        windows->backWithoutWindow = [self] {
            if (self) self->BackWithoutWindow();
        };
    }

    if (countdown) {
        countdown->SetActive(false);
        countdownText = countdown->GetComponentInChildren<Text>(true);
    }
    Show(title, true);
    Show(scorePanel, false);
    Show(pauseButton, false);

    SetBackgroundOffsets();
    initialreviveTimer = reviveTimer;
}

void GameManager::SetAnimator() {
    if (newBoy) boysAnim = newBoy->GetComponent<Animator>();
    if (wafer) waferAnim = wafer->GetComponent<Animator>();
    // Root motion stays off during the opening, so the clips place the wafer and, below, the
    // camera. RunStart turns it on for both.
    if (waferAnim) waferAnim->applyRootMotion = false;
    if (GameObject* cam = scene().FindWithTag("MainCamera")) {
        cameraAnim = cam->GetComponent<Animator>();
        if (!mainCamera) mainCamera = cam;
    }
    if (cameraAnim) cameraAnim->applyRootMotion = false;
}

void GameManager::SetCamera() {
    const float aspect = static_cast<float>(screen().height) / static_cast<float>(screen().width);
    if (mainCamera) {
        if (auto* cam = mainCamera->GetComponent<Camera>()) {
            // The height-to-width ratio sets the view, with 10.65 as the floor. A 1080 by 2340
            // screen gives 2.167 * 6 = 13.0; a 1536 by 2048 one gives 8.0 and is raised to 10.65.
            float size = aspect * 6.0f;
            cam->orthographicSize = size < 10.65f ? 10.65f : size;
        }
    }
    // Screens wider than 16:9 keep the whole height in view, taller ones the whole width.
    if (canvas) canvas->matchWidthOrHeight = aspect < 1.7777778f ? 1.0f : 0.0f;
}

void GameManager::SetBackgroundOffsets() {
    // scrollSpeed is negative by default, so the texture offsets run downwards from their starting
    // values.
    offset = Vec2(0, scrollSpeed);
    if (backmat) backmat->textureOffset = startingOffsetBack;
    if (midmat) midmat->textureOffset = startingOffsetMid;
    if (frontmat) frontmat->textureOffset = startingOffsetFront;
}

void GameManager::ReverseMatOffset() {
    if (backmat) backmat->textureOffset += offsetNegative * time().deltaTime;
}

void GameManager::TurnOnSuperSpeed() {
    if (sesMan) sesMan->SuperSpeedModeOn(true);
}

// ---- The frame ----------------------------------------------------------------------------

void GameManager::Update() {
    // The flag starts out true, so nothing scrolls on the title. RunStart clears it after this
    // block has been passed, so the first scroll comes one frame later.
    if (!isGamePaused) {
        const float dt = time().deltaTime;
        HoldWafer();
        ScrollBackground(dt);
        RampSpeed(dt);
    }
    // openingsCleared lets RunStart happen once. Floats near 45 lie about 0.000004 apart, so the
    // tolerance covers only a few steps: the opening has to end on this very position, not near
    // it.
    if (mainCamera && !openingsCleared &&
        Vec3::Distance(mainCamera->transform()->position(), kRunStartPosition) <= 0.00001f)
        RunStart();
}

void GameManager::BackWithoutWindow() {
    // The windows answer the Back key themselves while one is open (the no-choco window closes,
    // the revive prompt declines, the result window returns to the title); this is the answer
    // of the run itself. Back to the title during the restart countdown after a run, a pause
    // while running; nothing in the title, the opening and the countdowns otherwise.
    if (isGameOver) {
        // isGameOver has to be tested first: it stays true until the restart countdown reaches
        // zero, so it overlaps with isGameRestarting.
        G_MainMenuButtonClick();
    } else if (!isGamePaused && !isGameRestarting) {
        PauseButtonClick();
    }
}

void GameManager::Open(const Ref<Window>& w) {
    if (w) w->Open();
}

void GameManager::Close(const Ref<Window>& w) {
    if (w) w->Close();
}

void GameManager::HoldWafer() {
    // A fixed step a frame, not scaled by the frame time: the wafer settles between −38.2 and
    // −38.0 whatever the frame rate.
    if (!wafer) return;
    Vec3 p = wafer->transform()->position();
    // The resting band is 0.2 wide and the step 0.1, so a step cannot jump across it: −37.95
    // becomes −38.05 and stays. A band narrower than the step could make the wafer jitter.
    if (p.y > -38.0f) {
        p.y -= 0.1f;
    } else if (p.y < -38.2f) {
        p.y += 0.1f;
    } else {
        return;
    }
    wafer->transform()->SetPosition(p);
}

void GameManager::ScrollBackground(float dt) {
    // The layers move at 1, 1.1 and 1.13 times the same step, which gives depth. The front one is
    // the fastest: from 0, at a multiplier of 1 and the default scroll speed, it covers 0.113 a
    // second and passes −0.98 after about 8.7 seconds.
    const float step = dt * speedMultiplier;
    if (backmat) backmat->textureOffset += offset * step;
    if (midmat) midmat->textureOffset += Vec2(offset.x, offset.y * 1.1f) * step;
    if (frontmat) {
        frontmat->textureOffset += Vec2(offset.x, offset.y * 1.13f) * step;
        // Only the front layer is tested; all three start over together.
        if (frontmat->textureOffset.y < -0.98f) SetBackgroundOffsets();
    }
}

void GameManager::RampSpeed(float dt) {
    const bool extreme = sesMan && IsExtreme(sesMan->gameMode);
    // With the defaults the multiplier climbs from 0.9 to 1.1 in about 20 seconds, then at a
    // quarter of the rate to 1.4 in about 120 more; the last step may end just above the limit. In
    // extreme mode taking 0.3 from the largest float changes nothing, so the full rate goes on.
    maxSpeed = extreme ? std::numeric_limits<float>::max() : 1.4f;
    if (speedMultiplier <= maxSpeed - 0.3f)
        speedMultiplier += multiplierIncreaseRate * dt;
    else if (speedMultiplier <= maxSpeed)
        speedMultiplier += multiplierIncreaseRate * 0.25f * dt;
}

void GameManager::RunStart() {
    // MenuMusicFadeOut uses audioManager and mainMenuMusic without testing them, so both are
    // checked before the routine starts.
    if (audioManager) {
        Play(audioManager->gameplayMusic);
        if (audioManager->mainMenuMusic) StartRoutine(MenuMusicFadeOut());
    }
    Show(boostsPrompt, true);
    if (cr) cr->InvokeRepeating(timers::CheckPosition, 0, 1);
    Log::Info("Clearing");

    // Clears the list before filling it, so it holds just the objects that carry the tag now.
    // othersToDestroy is not collected here and goes with whatever it already contains.
    auto collect = [this](const char* tag, std::vector<Ref<GameObject>>& into) {
        into.clear();
        for (GameObject* o : scene().FindAllWithTag(tag)) into.emplace_back(o);
    };
    collect("CloudMid", cloudMids);
    collect("CloudFront", cloudFronts);
    collect("CloudBack", cloudBacks);
    for (auto* list : {&cloudMids, &cloudBacks, &cloudFronts, &othersToDestroy})
        for (auto& o : *list)
            if (o) scene().Destroy(o.Get());

    // From here on code places the wafer and the camera, not their clips.
    if (waferAnim) waferAnim->applyRootMotion = true;
    if (cameraAnim) cameraAnim->applyRootMotion = true;

    Show(scorePanel, true);
    // Cleared before spawning and scoring start, so neither begins while the game still counts as
    // paused.
    isGamePaused = false;
    if (spawner) spawner->StartSpawning();
    openingsCleared = true;
    if (sesMan) sesMan->StartScoreIncrease();
    Show(pauseButton, true);
}

Routine GameManager::MenuMusicFadeOut() {
    AudioSource* music = audioManager->mainMenuMusic;
    // From full volume this takes about 100 steps of 0.01, so a second or a little more. The wait
    // uses real time, so a changed time scale does not stretch or shorten the fade.
    while (music->volume > 0) {
        music->volume -= 0.01f;
        co_await WaitForSecondsRealtime{0.01f};
    }
    music->Stop();
    // Restored only after Stop, so the jump is not heard and the next Play is not silent.
    music->volume = 1;
}

// ---- Title ---------------------------------------------------------------------------------

void GameManager::ButtonSwitch(bool state) {
    const char* trigger = state ? triggers::Enter : triggers::Exit;
    Fire(buttonAnim, trigger);
    Fire(topBarAnim, trigger);
    Fire(buttomButtonAnim, trigger);
}

void GameManager::PlayQuestCounters() {
    if (!sesMan) return;
    // The quest level decides what a new run records: a gameplay count, a start time or nothing.
    // The count saturates instead of overflowing. Play and RestartGame both call this.
    const int32_t level = sesMan->gameMultiplier;
    if (QuestStatLevels::gameplayCount.Has(level))
        sesMan->gameplayCount = SaturatingAdd(sesMan->gameplayCount, 1);
    else if (QuestStatLevels::runStartTime.Has(level))
        sesMan->referenceTime = static_cast<float>(time().time);
}

void GameManager::OnPlayButtonClick() {
    if (audioManager) Play(audioManager->buttonClick);
    if (!sesMan) return;
    // Both gates, the tutorial and the choco, return before anything is counted or charged, so a
    // refused Play leaves the balance and the counters as they were.
    if (!sesMan->isTutorialCompleted) {
        Open(tutorialWindow);
        return;
    }
    Close(tutorialWindow);
    if (sesMan->choco == 0) {
        Open(noChocoWindow);
        if (audioManager) Play(audioManager->deniedButton);
        return;
    }
    sesMan->offlineGameplayAmount += 1;
    Log::Info("Played");
    if (GameObject* container = dailyRewardWindow.Get())
        if (auto* daily = container->GetComponent<DailyRewardsController>())
            daily->CloseMainWindow();
    Fire(boysAnim, "Throw");
    ButtonSwitch(false);
    Show(title, false);
    // Play pays at once, unlike a restart, which pays when its countdown ends.
    sesMan->ChocoAdjust(-1);
    PlayQuestCounters();
}

void GameManager::OnWaferButtonClick() {
    if (audioManager) Play(audioManager->buttonClick);
    Log::Info("space pressed");
    Fire(boysAnim, "Eat");
    if (sesMan) {
        int32_t level = sesMan->gameMultiplier;
        // Eaten wafers count only at the quest levels that ask for them; the tap itself costs no
        // choco.
        if (QuestStatLevels::waferEaten.Has(level)) sesMan->waferEaten += 1;
    }
    ButtonSwitch(false);
}

}  // namespace velmora
