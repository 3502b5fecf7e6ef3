/*
 * Open and Close by row find the window and switch it; its OnEnable and OnDisable then call Push
 * and Remove, which keep open_ ordered bottom to top and refresh the shades. Update turns Escape
 * into Back for the top window, which may pass the key down through BackBelow. Entries whose
 * window is gone are skipped when read and erased at the next Push or Remove.
 */
#include "game/flow/WindowStack.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/flow/Window.h"

namespace velmora {

Window* WindowStack::Top() const {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        if (Window* w = it->Get()) return w;
    return nullptr;
}

bool WindowStack::IsOpen(const Window* w) const {
    return w &&
           std::any_of(open_.begin(), open_.end(), [w](const Ref<Window>& r) { return r == w; });
}

std::vector<Window*> WindowStack::OpenWindows() const {
    std::vector<Window*> out;
    for (const Ref<Window>& r : open_)
        if (Window* w = r.Get()) out.push_back(w);
    return out;
}

Window* WindowStack::Get(const std::string& row) const {
    GameObject* go = gameObject()->FindChild(row);
    if (!go) return nullptr;
    if (auto* w = go->GetComponent<Window>()) return w;
    return go->GetComponentInChildren<Window>(true);
}

bool WindowStack::Open(const std::string& row) {
    Window* w = Get(row);
    if (w) w->Open();
    return w != nullptr;
}

bool WindowStack::Close(const std::string& row) {
    Window* w = Get(row);
    if (w) w->Close();
    return w != nullptr;
}

void WindowStack::Push(Window* w) {
    // Erasing the old entry first keeps a window listed once: with A, B, C open, pushing A gives
    // B, C, A.
    std::erase_if(open_, [w](const Ref<Window>& r) { return !r || r == w; });
    open_.emplace_back(w);
    // Drawn over every window opened before it, and the windows over the rest of the canvas.
    w->transform()->SetAsLastSibling();
    transform()->SetAsLastSibling();
    RefreshShades();
}

void WindowStack::Remove(Window* w) {
    const size_t before = open_.size();
    std::erase_if(open_, [w](const Ref<Window>& r) { return !r || r == w; });
    // An unchanged size means w was not listed and no entry was stale, so the shades still hold.
    if (open_.size() != before) RefreshShades();
}

void WindowStack::RefreshShades() {
    const Window* top = Top();
    for (const Ref<Window>& r : open_)
        if (Window* w = r.Get())
            if (GameObject* shade = w->shade.Get()) shade->SetActive(w == top);
}

void WindowStack::Back() {
    if (Window* top = Top()) {
        top->Back();
    } else if (backWithoutWindow) {
        backWithoutWindow();
    }
}

void WindowStack::BackBelow(const Window* above) {
    // The nearest open window under `above`; none: the answer without windows.
    auto it = std::find_if(open_.begin(), open_.end(),
                           [above](const Ref<Window>& r) { return r == above; });
    // Stepping down before reading skips `above` itself; if it is not listed, `it` is end() and
    // the search starts at the top window.
    while (it != open_.begin()) {
        --it;
        if (Window* w = it->Get()) {
            w->Back();
            return;
        }
    }
    if (backWithoutWindow) backWithoutWindow();
}

void WindowStack::Update() {
    if (input().GetKeyDown(Key::Escape)) Back();
}

}  // namespace velmora
