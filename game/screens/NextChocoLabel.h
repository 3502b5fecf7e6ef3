#pragma once
// NextChocoLabel: beside the choco counter, when the next choco comes ("+1 in 4:59"), from the
// refill clock the choco controller keeps; "FULL" once the chocos are at their most.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

class ChocoTimeController;
class SessionManager;
class Text;

class NextChocoLabel : public Component {
  public:
    Text* label = nullptr;

    // The text for `secondsIntoRefill` of a choco's refill, with `chocos` of `most`.
    static std::string Describe(int32_t secondsIntoRefill, int32_t chocos, int32_t most);

    void Update() override;

  private:
    Ref<ChocoTimeController> chocoTime_;
    Ref<SessionManager> session_;
    // What the label was last given and from what: the text is made again only when one of
    // them changes (it changes once a second at most, and is asked every frame).
    int32_t shownSeconds_ = -1, shownChocos_ = -1, shownMost_ = -1;
    std::string shown_;
};

}  // namespace velmora
