#pragma once
// The boosts panel offered at the start of every run, with its BoostController.
namespace velmora {

class GameObject;
class UiKit;
struct ScreenParts;

// The hidden panel on the canvas; GameManager shows it as a run starts.
GameObject* BuildBoostsPrompt(UiKit& ui, GameObject* canvasObject, const ScreenParts& parts);

}  // namespace velmora
