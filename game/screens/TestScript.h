#pragma once
// TestScript: the developer's diagnostics panel. Every frame it shows when the app last started
// and ended, when the player was last online, the seconds of the choco refill timer and the
// refill bar's cached value, so the energy bookkeeping can be watched while playing. Only the
// layouts of development builds carry it.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"

namespace velmora {

class ChocoTimeController;
class SessionManager;
class Text;

class TestScript : public Component {
  public:
    std::array<Text*, 5> testIndicators{};
    SessionManager* sesMan = nullptr;
    Ref<ChocoTimeController> ctc;

    // A date-time as the labels show it: month/day/year hour:minute:second with AM or PM.
    static std::string DateText(DateTime t);

    void Start() override;
    void Update() override;

  private:
    // What each label last showed and the value it was made from: the values change about once
    // a second, so the text is made again only then.
    struct Shown {
        int64_t value = 0;
        bool made = false;
        std::string text;
    };
    std::array<Shown, 5> shown_{};
};

}  // namespace velmora
