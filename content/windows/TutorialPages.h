#pragma once
// The seven pages of the tutorial, drawn with the game's own looks: each page is an object under
// the tutorial's panel, named "Page0" to "Page6", with a heading, a drawing and a few lines.
#include <functional>

namespace velmora {

class GameObject;
class UiKit;

// `play` is what the last page's play button does.
void BuildTutorialPages(UiKit& ui, GameObject* panel, GameObject* pages[7],
                        std::function<void()> play);

}  // namespace velmora
