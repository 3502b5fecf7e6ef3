#include "game/course/SetMover.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"

namespace velmora {

namespace {

// Walks the shown part of the hierarchy without collecting it, to the first enabled collider.
Collider2D* AnyCollider(const GameObject& go) {
    if (!go.activeInHierarchy()) return nullptr;
    for (const auto& c : go.components())
        if (c->enabled())
            if (auto* collider = ComponentAs<Collider2D>(c.get())) return collider;
    for (const Transform* child : go.transform()->children())
        if (Collider2D* found = AnyCollider(*child->gameObject())) return found;
    return nullptr;
}

}  // namespace

void SetMover::Start() {
    gameManager = scene().Find<GameManager>(true);
    GameManager* gm = gameManager.Get();
    if (!gm) return;
    gm->setString = gameObject()->name();
    if (gm->setText && gm->setText->text == "Set Type") gm->setText->text = gm->setString;
}

bool SetMover::HasTouchableContent() const {
    // A shown object's ancestors are all shown, so the one kept still counts while it is enabled,
    // shown and under this set.
    if (const Collider2D* kept = touchable_.Get(); kept && kept->enabled() &&
                                                   kept->gameObject()->activeInHierarchy() &&
                                                   kept->transform()->IsChildOf(transform()))
        return true;
    Collider2D* found = AnyCollider(*gameObject());
    touchable_ = Ref<Collider2D>(found);
    return found != nullptr;
}

void SetMover::Update() {
    if (transform()->childCount() == 0 || !HasTouchableContent()) {
        scene().Destroy(gameObject());
        return;
    }
    GameManager* gm = gameManager.Get();
    if (!gm || gm->IsGamePaused()) return;
    transform()->Translate(Vec3(0, gm->GetObjectSpeed(), 0) * time().deltaTime);
}

void SetMover::OnDestroy() {
    GameManager* gm = gameManager.Get();
    if (gm && gm->setText) gm->setText->text = gm->setString;
}

void SetMover::ResetLevel() {
    scene().Destroy(gameObject());
}

}  // namespace velmora
