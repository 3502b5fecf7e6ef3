#pragma once
// PowerUpHud: the run's row of active power-ups under the score: for each one that is on (shield,
// magnet, doubler, light-speed), its icon, a bar that drains as its time runs out and the
// seconds it has left. The power-ups count their time in whole seconds; between two counts the
// bar drains smoothly on game time, and stands still while the game is paused.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

class GameManager;
class GameObject;
class Image;
class SessionManager;
class Text;

class PowerUpHud : public Component {
  public:
    // In the order shield, magnet, doubler, light-speed.
    struct Slot {
        GameObject* root = nullptr;
        Image* bar = nullptr;  // its fill is the share of the time left
        Text* seconds = nullptr;
    };
    static constexpr size_t kSlots = 4;
    std::array<Slot, kSlots> slots;
    // The shown slots stand side by side from `firstX`, `step` canvas units apart, or, in a
    // `column`, one under the other from the row's own place (`step` then goes down), all at
    // `firstX`.
    float firstX = 0, step = 0;
    bool column = false;

    void Start() override;
    void Update() override;

  private:
    struct Reading {
        bool on = false;
        float duration = 0, counted = 0;
    };
    Reading Read(size_t slot) const;

    Ref<SessionManager> session_;
    Ref<GameManager> game_;
    std::array<float, kSlots> lastCount_{};
    std::array<float, kSlots> sinceCount_{};
};

}  // namespace velmora
