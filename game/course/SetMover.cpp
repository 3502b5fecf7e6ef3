#include "game/course/SetMover.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"

namespace velmora {

namespace {

// Walks the shown part of the hierarchy without collecting it: this runs every frame per set.
bool AnyCollider(const GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    for (const auto& c : go.components())
        if (c->enabled() && ComponentAs<const Collider2D>(c.get())) return true;
    for (const Transform* child : go.transform()->children())
        if (AnyCollider(*child->gameObject())) return true;
    return false;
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
    return AnyCollider(*gameObject());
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
