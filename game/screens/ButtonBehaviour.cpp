#include "game/screens/ButtonBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace velmora {

ButtonBehaviour::ButtonBehaviour() {
    Handle("ReturnSize", [this] { ReturnSize(); });
}

void ButtonBehaviour::Awake() {
    auto* button = GetComponent<Button>();
    if (!button) return;
    // A feedback switched off (the hourly reward while it cannot be claimed) does not answer.
    Ref<ButtonBehaviour> self(this);
    button->AddOnPointerEnter([self] {
        if (self && self->enabled()) self->OnPointerEnter();
    });
    button->AddOnPointerExit([self] {
        if (self && self->enabled()) self->OnPointerExit();
    });
}

void ButtonBehaviour::Start() {
    initialScale = transform()->localScale;
    started_ = true;
}

void ButtonBehaviour::OnPointerEnter() {
    Vec3& s = transform()->localScale;
    s = s - scaler * s.x;
    Invoke("ReturnSize", kReturnSeconds);
}

void ButtonBehaviour::OnPointerExit() {
    transform()->localScale = initialScale;
}

void ButtonBehaviour::ReturnSize() {
    transform()->localScale = initialScale;
}

void ButtonBehaviour::OnDisable() {
    // A window that closes under a pressed button brings it back at its full size.
    if (started_) transform()->localScale = initialScale;
}

}  // namespace velmora
