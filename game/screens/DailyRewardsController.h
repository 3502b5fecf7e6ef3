#pragma once
// DailyRewardsController, for now a stand-in: it sits on the daily reward's container (the row
// "DailyRewardWindow" of the window table) and, when the first menu of a launch asks for today's
// reward, opens its main window: a short note that the 28-day ladder is coming. The note is a
// window of the stack that neither blocks the menu nor waits for a press: it has no shade, lets
// presses through, and closes after a few seconds. The ladder, its prizes and its days on the
// server's clock replace it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

class Window;

class DailyRewardsController : public Component {
  public:
    Ref<Window> mainWindow;   // the note, a child of the container
    int32_t timesOpened = 0;  // how often the menu asked for today's reward on this screen
    static constexpr float kNoteSeconds = 3.0f;

    void OpenMainWindow();
    // Play was pressed: the note leaves with the menu rather than riding over the run's opening.
    void CloseMainWindow();
};

}  // namespace velmora
