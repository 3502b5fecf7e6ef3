#pragma once
// The strip that says progress cannot be saved, over everything else on the canvas.
namespace velmora {

struct ScreenParts;
class Scene;

void BuildSaveFailureNotice(Scene& scene, ScreenParts& parts);

}  // namespace velmora
