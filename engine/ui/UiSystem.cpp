/*
 * Turns the frame's touches, mouse and typed text into presses, drags, clicks and focus on
 * widgets. A press runs from RaycastTop, which finds the topmost catching graphic, through
 * HandlerFor, which climbs to the widget that answers it; that widget stays the finger's target in
 * presses_ until the lift, wherever the finger goes. The one handover is from a button to the list
 * it is a row of. Drawing goes through canvases_ forwards and raycasts go backwards, so both
 * depend on the order Register keeps.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMapping.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace velmora {

namespace {

// Walks a subtree in drawing order; returns false from `visit` to skip an object's children.
template <class F>
void Walk(GameObject& go, const RectMapping& m, float alpha, bool raycasts, F&& visit) {
    if (!go.activeInHierarchy()) return;
    // Groups combine downwards: alpha 0.5 inside alpha 0.5 gives 0.25, and one group that blocks
    // no raycasts turns them off for its whole subtree.
    if (auto* g = go.GetComponent<CanvasGroup>()) {
        alpha *= g->alpha;
        raycasts = raycasts && g->blocksRaycasts;
    }
    if (!visit(go, m, alpha, raycasts)) return;
    for (Transform* child : go.transform()->children()) {
        GameObject& c = *child->gameObject();
        if (!c.activeInHierarchy()) continue;
        Walk(c, m.Child(c), alpha, raycasts, visit);
    }
}

// A list's rows are pressed only where the list shows them: inside the viewport of every
// scroll view above them.
bool InsideScrollViews(const GameObject& go, Vec2 canvasPoint) {
    // The climb starts at the parent, so a scroll view's own graphic is not clipped by itself. A
    // disabled ScrollRect still clips here, while ScrollViewAbove passes over it.
    for (const Transform* t = go.transform()->parent(); t; t = t->parent()) {
        const GameObject& above = *t->gameObject();
        if (above.GetComponent<ScrollRect>() &&
            !RectMapping::Of(above).WorldRect().Contains(canvasPoint))
            return false;
    }
    return true;
}

// The scroll view a widget is a row of, if any.
ScrollRect* ScrollViewAbove(const GameObject& go) {
    for (const Transform* t = go.transform()->parent(); t; t = t->parent())
        if (auto* r = t->gameObject()->GetComponent<ScrollRect>(); r && r->enabled()) return r;
    return nullptr;
}

bool GroupInteractable(const GameObject& go) {
    for (const Transform* t = go.transform(); t; t = t->parent())
        if (auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g && !g->interactable)
            return false;
    return true;
}

}  // namespace

void UiSystem::Register(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) != canvases_.end()) return;
    canvases_.push_back(c);
    // A stable sort keeps canvases of equal sortingOrder in the order they registered. Sorting
    // happens only here, so a sortingOrder changed later counts from the next new registration.
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
}

void UiSystem::Unregister(Canvas* c) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end());
}

void UiSystem::VisitInDrawOrder(const std::function<void(GameObject&, float)>& visit) const {
    for (Canvas* canvas : canvases_) {
        GameObject& root = *canvas->gameObject();
        Walk(root, RectMapping::Of(root), 1.0f, true,
             [&](GameObject& go, const RectMapping&, float a, bool) {
                 visit(go, a);
                 return true;
             });
    }
}

namespace {

// The topmost object of a subtree whose graphic catches presses at a canvas point. The subtree is
// visited in reverse drawing order (the last child's subtree first, the object itself after its
// children), so the first catch is the topmost and ends the search; a group that blocks no
// presses hides its whole subtree. An object's components are looked through once, and the
// rectangle of a leaf that catches nothing is never worked out: a touch on the course walks the
// whole interface and finds nothing.
GameObject* TopIn(GameObject& go, const RectMapping* parent, Vec2 p) {
    // The caller must have checked that the object is active; this function checks that only for
    // the children. The first CanvasGroup and the first Graphic found are the ones that count.
    const CanvasGroup* group = nullptr;
    const Graphic* graphic = nullptr;
    for (const auto& owned : go.components()) {
        Component* c = owned.get();
        if (!group) {
            if (const auto* g = ComponentAs<CanvasGroup>(c)) {
                group = g;
                continue;
            }
        }
        if (!graphic) graphic = ComponentAs<Graphic>(c);
    }
    if (group && !group->blocksRaycasts) return nullptr;
    const bool catches = graphic && graphic->enabled() && graphic->raycastTarget;
    const auto& children = go.transform()->children();
    if (!catches && children.empty()) return nullptr;
    // Only the canvas root comes without a parent mapping. Below it each level builds on its
    // parent's, so the hierarchy is not climbed again for every object.
    const RectMapping m = parent ? parent->Child(go) : RectMapping::Of(go);
    for (size_t i = children.size(); i-- > 0;) {
        GameObject& c = *children[i]->gameObject();
        if (!c.activeInHierarchy()) continue;
        if (GameObject* hit = TopIn(c, &m, p)) return hit;
    }
    // The rectangle test comes before InsideScrollViews because that one climbs the parents and
    // works out a mapping afresh for each scroll view it meets.
    if (catches && m.WorldRect().Contains(p) && InsideScrollViews(go, p)) return &go;
    return nullptr;
}

}  // namespace

GameObject* UiSystem::RaycastTop(Vec2 pixel) const {
    // Later canvases draw over earlier ones.
    for (size_t i = canvases_.size(); i-- > 0;) {
        Canvas* canvas = canvases_[i];
        GameObject& root = *canvas->gameObject();
        if (!root.activeInHierarchy()) continue;
        if (GameObject* hit = TopIn(root, nullptr, canvas->ScreenToCanvas(pixel))) return hit;
    }
    return nullptr;
}

Component* UiSystem::HandlerFor(GameObject* hit) const {
    // A disabled widget is passed over and the climb goes on, but one that is merely not
    // interactable is still returned, so it takes the press and nothing above it does. On one
    // object a button wins over a slider, then an input field, then a scroll view. The canvas's
    // own object is tried before the climb stops.
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (auto* b = go->GetComponent<Button>(); b && b->enabled()) return b;
        if (auto* s = go->GetComponent<Slider>(); s && s->enabled()) return s;
        if (auto* f = go->GetComponent<InputField>(); f && f->enabled()) return f;
        if (auto* r = go->GetComponent<ScrollRect>(); r && r->enabled()) return r;
        if (go->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

bool UiSystem::IsFingerOnUi(int fingerId) const {
    return fingerId >= 0 && fingerId < static_cast<int>(presses_.size()) &&
           presses_[static_cast<size_t>(fingerId)].onUi;
}

static void SetSliderFromPixel(Slider& s, Vec2 pixel) {
    GameObject& go = *s.gameObject();
    auto* canvas = go.GetComponentInParent<Canvas>();
    if (!canvas) return;
    Rect r = RectMapping::Of(go).WorldRect();
    // A zero width would divide by zero below. For a slider at x 100 and 400 wide, a press at x
    // 300 gives t 0.5, which is 5 on a range of 0 to 10; a finger past either end is clamped to
    // that end.
    if (r.width <= 0) return;
    float t = Clamp01((canvas->ScreenToCanvas(pixel).x - r.x) / r.width);
    s.SetValue(Lerp(s.minValue, s.maxValue, t));
}

void UiSystem::ProcessInput(Input& input) {
    for (const Touch& touch : input.touches()) {
        if (touch.fingerId < 0 || touch.fingerId >= static_cast<int>(presses_.size())) continue;
        Press& press = presses_[static_cast<size_t>(touch.fingerId)];
        switch (touch.phase) {
            case TouchPhase::Began: {
                GameObject* hit = RaycastTop(touch.position);
                press = {};
                // Set even when no widget answers the press, so a plain backdrop still counts as
                // interface.
                press.onUi = hit != nullptr;
                press.last = touch.position;
                Component* h = HandlerFor(hit);
                // A press anywhere but on the focused field ends its editing, a press on the world
                // included. focused_ keeps pointing at the field afterwards, but EndEdit and Type
                // return at once when the field itself has no focus.
                if (focused_ && h != focused_.Get()) focused_->EndEdit();
                // Leaving before the target is set makes the later phases of this press do
                // nothing, though onUi stays true.
                if (!h || !GroupInteractable(*h->gameObject())) break;
                press.target = Ref<Component>(h);
                press.start = touch.position;
                press.list.Reset();
                if (auto* b = dynamic_cast<Button*>(h)) {
                    ScrollRect* list = ScrollViewAbove(*b->gameObject());
                    if (list) press.list = Ref<ScrollRect>(list);
                    // A finger on a gliding list stops it, as on a phone, and presses nothing.
                    if (list && (list->velocity().x != 0 || list->velocity().y != 0)) {
                        press.target = Ref<Component>(list);
                        list->BeginDrag();
                        break;
                    }
                    if (b->interactable) {
                        b->pressed_ = true;
                        b->PointerEnter();
                    }
                } else if (auto* s = dynamic_cast<Slider*>(h)) {
                    if (s->interactable) SetSliderFromPixel(*s, touch.position);
                } else if (auto* f = dynamic_cast<InputField*>(h)) {
                    if (f->interactable) {
                        f->Focus();
                        focused_ = Ref<InputField>(f);
                    }
                } else if (auto* r = dynamic_cast<ScrollRect*>(h)) {
                    r->BeginDrag();
                }
                break;
            }
            case TouchPhase::Moved:
            case TouchPhase::Stationary: {
                Component* t = press.target.Get();
                if (!t) break;
                // A press on a row of a list that moves far enough drags the list instead.
                if (auto* b = dynamic_cast<Button*>(t); b && press.list) {
                    ScrollRect* list = press.list.Get();
                    auto* canvas = list->gameObject()->GetComponentInParent<Canvas>();
                    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
                    // Touches are in pixels and dragThreshold in canvas units: at a scale factor
                    // of 2, 50 pixels make 25 units, just past the default 24. Only one axis is
                    // measured, so a sideways swipe does not start a vertical list.
                    const Vec2 travel = (touch.position - press.start) / scale;
                    const float along = list->vertical ? std::fabs(travel.y) : std::fabs(travel.x);
                    if (along > list->dragThreshold) {
                        if (b->pressed_) b->PointerExit();
                        b->pressed_ = false;
                        press.target = Ref<Component>(list);
                        list->BeginDrag();
                        // Carrying on as the list lets this same move drag it below. press.last
                        // has followed the finger all along, so the list moves by this last step
                        // and does not jump by the whole travel.
                        t = list;
                    }
                }
                if (auto* b = dynamic_cast<Button*>(t)) {
                    // The press is traced again from the current point, so sliding off the button,
                    // or another widget appearing over it, releases it, and sliding back presses
                    // it again. Listeners hear only the changes.
                    const bool over =
                        b->interactable && HandlerFor(RaycastTop(touch.position)) == b;
                    if (over != b->pressed_) {
                        b->pressed_ = over;
                        over ? b->PointerEnter() : b->PointerExit();
                    }
                } else if (auto* s = dynamic_cast<Slider*>(t)) {
                    if (s->interactable) SetSliderFromPixel(*s, touch.position);
                } else if (auto* r = dynamic_cast<ScrollRect*>(t)) {
                    if (auto* canvas = r->gameObject()->GetComponentInParent<Canvas>())
                        r->DragBy((touch.position - press.last) / canvas->ScaleFactor());
                }
                press.last = touch.position;
                break;
            }
            case TouchPhase::Ended:
            case TouchPhase::Canceled: {
                Component* t = press.target.Get();
                if (auto* r = dynamic_cast<ScrollRect*>(t)) r->EndDrag();
                if (auto* b = dynamic_cast<Button*>(t)) {
                    bool over = HandlerFor(RaycastTop(touch.position)) == b;
                    if (b->pressed_) b->PointerExit();
                    b->pressed_ = false;
                    // The exit listeners may just have run and switched the button off or hidden
                    // it, so interactable and activeInHierarchy are read only now. A cancelled
                    // touch releases without a click.
                    if (touch.phase == TouchPhase::Ended && over && b->interactable &&
                        b->gameObject()->activeInHierarchy())
                        b->Click();
                }
                press.target.Reset();
                break;
            }
        }
    }
    if (input.mousePresent()) Hover(input.mousePosition());
    // Typing comes after the touches, so a field focused in this frame already takes this frame's
    // text.
    if (InputField* f = focused_.Get())
        f->Type(input.inputString(), input.GetKeyDown(Key::Backspace),
                input.GetKeyDown(Key::Return));
}

void UiSystem::Hover(Vec2 pixel) {
    Component* h = HandlerFor(RaycastTop(pixel));
    auto* b = dynamic_cast<Button*>(h);
    Component* current = hovered_.Get();
    // A handler that is not a button became null in the cast, so moving onto a slider or list
    // clears the old mark, and staying over nothing changes nothing.
    if (current == b) return;
    // Hovering only marks the button: a pointer enters a button by pressing on it, as a
    // finger does, so a mouse passing over the menu does not set the buttons off.
    if (auto* old = dynamic_cast<Button*>(current)) old->hovered_ = false;
    hovered_ = Ref<Component>(b);
    if (b) b->hovered_ = true;
}

}  // namespace velmora
