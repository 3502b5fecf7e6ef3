#pragma once
// UiSystem: routes presses to the topmost widget under the finger and keeps the canvases in
// drawing order. Later siblings draw over earlier ones; a press goes to the topmost graphic that
// catches presses, and from there to the nearest button, slider, scroll view or input field above
// it in the hierarchy. So an open window's backdrop blocks everything under it.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velmora {

class Canvas;
class Component;
class GameObject;
class Input;
class InputField;
class Scene;
class ScrollRect;

class UiSystem {
public:
    void Register(Canvas* c);
    void Unregister(Canvas* c);
    // Canvases by sorting order.
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    // Called by the scene in the input phase.
    void ProcessInput(Input& input);

    // The topmost object whose graphic catches presses at a pixel; null over the world.
    GameObject* RaycastTop(Vec2 pixel) const;
    bool IsPointerOverUi(Vec2 pixel) const { return RaycastTop(pixel) != nullptr; }
    // True when the finger's latest press began on a widget (kept through its Ended frame).
    bool IsFingerOnUi(int fingerId) const;

    // Visits every active object under every canvas in drawing order, with the combined alpha of
    // the groups above it.
    void VisitInDrawOrder(const std::function<void(GameObject&, float alpha)>& visit) const;

private:
    struct Press {
        Ref<Component> target;
        // The list the pressed widget is a row of: moving far enough drags it.
        Ref<ScrollRect> list;
        bool onUi = false;
        Vec2 start, last;
    };
    Component* HandlerFor(GameObject* hit) const;
    void Hover(Vec2 pixel);

    std::vector<Canvas*> canvases_;
    std::array<Press, 10> presses_{};
    Ref<InputField> focused_;
    Ref<Component> hovered_;
};

}  // namespace velmora
