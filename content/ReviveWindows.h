#pragma once
// The windows of a run's end: the revive prompt with its timer bar and the note of a failed
// video.
namespace velmora {

class GameObject;
class GameManager;
class UiKit;

void BuildReviveWindows(UiKit& ui, GameObject* canvas, GameManager* gm);

}  // namespace velmora
