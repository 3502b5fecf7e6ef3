#pragma once
// QuestsController: the quests window. It shows the panel of the player's level; after a run it
// keeps the close button hidden while the panel evaluates the run, and when all three quests are
// complete it raises the level with a celebration. From the main menu it only shows the saved
// progress. The Back key closes it whenever the close button is shown.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace velmora {

class AudioManager;
class GameManager;
class GameObject;
class SessionManager;

class QuestsController : public Component {
  public:
    QuestsController();

    float sliderSpeed = 1;                 // bar units per second of the fill
    std::vector<GameObject*> questLevel;   // index = level, 31 entries; 0 has no panel
    GameObject* closeButton = nullptr;
    GameObject* particleEffect = nullptr;  // the celebration of a level-up
    bool isLevelingUp = false;
    SessionManager* sesMan = nullptr;
    GameManager* gameManager = nullptr;
    AudioManager* audioManager = nullptr;

    void QuestClose();
    Routine LevelUp();

    void OnEnable() override;
    void Update() override;

  private:
    GameObject* PanelOf(int32_t level) const;
};

}  // namespace velmora
