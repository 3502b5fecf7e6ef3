#pragma once
// SaveNoticeBanner: tells the player, on the title screen, when the saved progress could not be
// read as it was and was recovered from the backup (or had to start over). The damaged file is
// kept aside for support; the banner only says what happened.
#include "engine/core/Component.h"

namespace velmora {

class Text;

class SaveNoticeBanner : public Component {
  public:
    Text* noticeText = nullptr;  // the banner's label
    float secondsShown = 8.0f;   // then it goes by itself; a press on it closes it sooner

    void Start() override;
    void ShowSaveNotice();
    void HideSaveNotice();
};

}  // namespace velmora
