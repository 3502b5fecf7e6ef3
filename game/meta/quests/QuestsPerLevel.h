#pragma once
// QuestsPerLevel: one level's panel of the quests window. It holds the three targets of its
// level, shows each slot's progress as "progress/target" and as a bar that runs from 0.2 (empty)
// to 1.2 (full), and after a run moves the progress by the level's rules and fills the bars one
// after another. When the last open quest completes it clears the level's statistics and hands
// over to the window's level-up.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "game/meta/quests/QuestRules.h"

namespace velmora {

class Animator;
class AudioManager;
class GameManager;
class QuestsController;
class SessionManager;
class Slider;
class Text;

class QuestsPerLevel : public Component {
  public:
    QuestsPerLevel();

    quests::Progress targetProgress{1, 1, 1};
    std::array<Text*, quests::kSlots> progressNumber{};
    std::array<Slider*, quests::kSlots> progressSlider{};
    std::array<Animator*, quests::kSlots> sliderAnim{};
    std::array<float, quests::kSlots> sliderTargetValue{};
    int32_t level = 0;
    float slidingSpeed = 0;

    QuestsController* qc = nullptr;
    SessionManager* sesMan = nullptr;
    GameManager* gameManager = nullptr;
    AudioManager* audioManager = nullptr;

    // The bar's value for a progress: 0.2 empty, 1.2 full.
    static float BarValue(int32_t progress, int32_t target);

    void CheckForProgress();
    Routine Upgrade();
    void ResetSavedVariables();

    void OnEnable() override;

  private:
    void ShowSlot(int32_t slot, int32_t shown, float bar);
};

}  // namespace velmora
