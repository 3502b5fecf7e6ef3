#include "game/persistence/SaveFailureNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/persistence/SaveKeeper.h"

namespace velmora {

std::string SaveFailureNotice::MessageFor(const std::string& reason) {
    return "Your progress cannot be saved:\n" + reason + ".\nThe game keeps trying.";
}

void SaveFailureNotice::Start() {
    keeper_ = scene().Find<SaveKeeper>(true);
    if (strip) strip->SetActive(false);
}

void SaveFailureNotice::Update() {
    if (!keeper_) {
        // The screen may start before its first save makes the keeper.
        keeper_ = scene().Find<SaveKeeper>(true);
        if (!keeper_) return;
    }
    const std::string& problem = keeper_->problem();
    // Over every window, including one opened after the strip appeared.
    Transform* self = transform();
    if (!problem.empty() && self->parent() &&
        self->parent()->GetChild(self->parent()->childCount() - 1) != self)
        self->SetAsLastSibling();
    if (problem == shown_) return;
    shown_ = problem;
    if (message && !problem.empty()) message->text = MessageFor(problem);
    if (strip) strip->SetActive(!problem.empty());
}

}  // namespace velmora
