#pragma once
// SetMover: the root of one course set on its way up past the wafer. It rises at the course
// speed while the game is not paused, and removes the set once nothing of it can be touched any
// more: the removal zone has taken its obstacles and pickups, or the wafer has collected them.
// The debug label of the screen shows the name of the latest set.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

class Collider2D;
class GameManager;

class SetMover : public Component {
  public:
    Ref<GameManager> gameManager;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Removes this set from the course (a restart clears them all).
    void ResetLevel();

    // True while the set or one of its shown descendants has an enabled collider.
    bool HasTouchableContent() const;

  private:
    // The collider that last answered HasTouchableContent: it stays for many frames, so it is
    // asked first, and the set's hierarchy is searched only once it is gone.
    mutable Ref<Collider2D> touchable_;
};

}  // namespace velmora
