#pragma once
// QuestsController: the quests window. It shows the panel of the player's level; after a run it
// keeps the close button hidden while the panel evaluates the run, and when all three quests are
// complete it raises the level with a celebration. From the main menu it only shows the saved
// progress. It sits on the window stack; the Back key closes it whenever the close button is
// shown.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/flow/Window.h"

namespace velmora {

class AudioManager;
class GameManager;
class GameObject;
class SessionManager;

class QuestsController : public Window {
  public:
    QuestsController();

    float sliderSpeed = 1;                // bar units per second of the fill
    std::vector<GameObject*> questLevel;  // index = level, 31 entries; 0 has no panel
    // Makes a level's panel (hidden) the first time it is shown: a session shows one or two of
    // the thirty, so the others are never made. Null: the panels are all in questLevel.
    std::function<GameObject*(int32_t level)> makePanel;
    GameObject* closeButton = nullptr;
    GameObject* particleEffect = nullptr;  // the celebration of a level-up
    bool isLevelingUp = false;
    SessionManager* sesMan = nullptr;
    GameManager* gameManager = nullptr;
    AudioManager* audioManager = nullptr;

    void QuestClose();
    Routine LevelUp();

    // While the close button is shown the Back key closes the window; while the run is being
    // evaluated it does nothing.
    void Back() override;

  protected:
    void OnOpen() override;

  private:
    GameObject* PanelOf(int32_t level);
};

}  // namespace velmora
