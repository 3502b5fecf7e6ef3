/*
 * Open and Close switch the object's active state, and the OnEnable and OnDisable that follow put
 * the window on the stack or take it off before OnOpen or OnClose runs.
 */
#include "game/flow/Window.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/flow/FlowNames.h"
#include "game/flow/WindowStack.h"

namespace velmora {

WindowStack* Window::FindStack() {
    if (!stack_) {
        WindowStack* s = gameObject()->GetComponentInParent<WindowStack>();
        stack_ = s ? s : scene().Find<WindowStack>(true);
    }
    return stack_.Get();
}

void Window::Open() {
    if (gameObject()->activeInHierarchy()) {
        // Already active, so OnEnable will not run: the push alone raises it, without a second
        // OnOpen.
        if (WindowStack* s = FindStack()) s->Push(this);
        return;
    }
    gameObject()->SetActive(true);
}

void Window::Close() {
    gameObject()->SetActive(false);
}

bool Window::IsOpen() const {
    return gameObject()->activeInHierarchy();
}

void Window::Back() {
    PassBack();
}

void Window::PassBack() {
    if (WindowStack* s = FindStack()) s->BackBelow(this);
}

void Window::CloseWithBackClip(float seconds) {
    if (auto* anim = GetComponent<Animator>()) anim->SetTrigger(triggers::Back);
    Invoke("CloseWindow", seconds, [this] { Close(); });
}

void Window::OnEnable() {
    if (WindowStack* s = FindStack()) s->Push(this);
    OnOpen();
}

void Window::OnDisable() {
    // A delayed close still pending must not hide the window after it is shown again.
    CancelInvoke("CloseWindow");
    // A screen being taken down closes nothing: its windows simply go.
    if (gameObject()->isDestroying()) return;
    // Uses the kept reference, without a new search.
    if (WindowStack* s = stack_.Get()) s->Remove(this);
    OnClose();
}

}  // namespace velmora
