#pragma once
// DailyRewardsController: the daily rewards, a ladder of 28 days climbed one server day at a
// time. It sits on the daily reward's container (the row "DailyRewardWindow" of the window
// table), which the menu shows each time it comes in; the first menu of a launch opens the main
// window inside it while today's reward is unclaimed. The window shows every day's prize, the
// claimed days ticked and today's tile lit; its button claims today's prize. Without the
// server's time the ladder is hidden and the button, red, only closes the window.
//
// Days are the server's: the day update and the ladder's colours are worked out once per load
// of the screen, when the first menu of the launch is about to choose its prompt (after the
// start-up check has taken the server's time), so the choice sees today's state of the ladder.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/screens/DailyLadder.h"

namespace velmora {

class AudioManager;
class GameObject;
class Image;
class SessionManager;
class Text;
class TimeManager;
class Window;

class DailyRewardsController : public Component {
  public:
    std::array<Ref<Image>, daily::kDays> rewards;  // the tiles, day d at d - 1
    std::array<Ref<GameObject>, daily::kDays> ticks;
    Ref<GameObject> disconnectedText;
    Ref<Window> mainWindow;  // the window inside the container; its shade is the dark background
    Ref<GameObject> ladder;  // the tiles' parent
    Ref<Image> drButton;
    Ref<Text> buttonText;
    Color obtained{1, 1, 1, 1}, today{0.8f, 0.8f, 0.3f, 1}, unavailable{0.5f, 0.5f, 0.5f, 1};
    DateTime serverCurrentTime;
    SessionManager* sesMan = nullptr;
    TimeManager* timeManager = nullptr;
    AudioManager* audioManager = nullptr;
    int32_t timesOpened = 0;  // how often the menu asked for today's reward on this screen

    // The window's start: the references, the day update and the ladder's colours; once per
    // load of the screen (later calls do nothing).
    void Prepare();
    void OpenMainWindow();
    void ClaimButtonOnClick();
    void CloseWindow();
    // Play was pressed: the window leaves with the menu rather than riding over the run.
    void CloseMainWindow();

    void GetCurrentDate();
    void RewardIsObtainable();
    void GiveReward();

  private:
    bool prepared_ = false;
};

}  // namespace velmora
