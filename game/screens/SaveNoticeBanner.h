#pragma once
// SaveNoticeBanner: tells the player, on the title screen, when the saved progress could not be
// read as it was and was recovered from the backup (or had to start over). The damaged file is
// kept aside for support; the banner only says what happened.
#include <cstdint>

#include "engine/core/Component.h"

namespace velmora {

class Text;

class SaveNoticeBanner : public Component {
  public:
    Text* noticeText = nullptr;  // the banner's label, on its box
    float secondsShown = 8.0f;   // then it goes by itself; a press on it closes it sooner
    // The longest line the label's width holds at its font size; longer notices are broken
    // into lines between words, and the box grows to hold them all.
    int32_t charsPerLine = 38;
    float lineHeight = 50;  // canvas units a line of the label takes
    float padding = 40;     // canvas units of the box above and below the lines

    void Start() override;
    void ShowSaveNotice();
    void HideSaveNotice();
};

}  // namespace velmora
