#pragma once
// SaveFailureNotice: a strip at the foot of the screen that tells the player, for as long as it
// is true, that progress cannot be saved and why ("the disk is full"). The game keeps playing and
// keeps trying; the strip goes by itself once a save gets through. It never takes a press.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

class GameObject;
class SaveKeeper;
class Text;

class SaveFailureNotice : public Component {
  public:
    GameObject* strip = nullptr;  // shown while saves fail
    Text* message = nullptr;

    // What the strip says for a reason.
    static std::string MessageFor(const std::string& reason);

    void Start() override;
    void Update() override;

  private:
    Ref<SaveKeeper> keeper_;
    std::string shown_;
};

}  // namespace velmora
