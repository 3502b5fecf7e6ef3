#pragma once
// The developer's tools of the title screen (development builds only).

namespace velmora {

class Scene;
struct ScreenParts;

void BuildDeveloperTools(Scene& scene, ScreenParts& parts);

}  // namespace velmora
