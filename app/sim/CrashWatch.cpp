/*
 * Works in two steps: contact callbacks note in a Listener what the wafer touched, and AfterFrame
 * then compares life and defeat with their last values and charges a loss to the noted obstacle.
 * Because of that it must run once the frame's contacts are in and before the next frame begins.
 */
#include "app/sim/CrashWatch.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "game/flow/FlowNames.h"
#include "game/flow/GameManager.h"
#include "game/player/WaferCollider.h"

namespace velmora::sim {

namespace {

bool IsPowerUpTag(const std::string& tag) {
    return tag == "C_Double" || tag == "C_Magnet" || tag == "C_SuperSpeed" || tag == "C_Shield";
}

}  // namespace

struct CrashWatch::Listener : Component {
    std::string lastTag;
    std::string lastSet;
    // No frame is numbered -1, so a listener without contacts never matches.
    int64_t lastFrame = -1;
    std::vector<std::string> powerUps;  // taken since the last look
    void OnTriggerEnter2D(Collider2D& other) override {
        const std::string& tag = other.gameObject()->tag;
        if (IsPowerUpTag(tag)) {
            powerUps.push_back(tag);
            // Returning here keeps a pickup from replacing the obstacle touched in the same frame.
            return;
        }
        if (!WaferCollider::IsObstacle(*other.gameObject())) return;
        lastTag = tag;
        // The set is the obstacle's topmost parent, named after its file.
        const Transform* t = other.transform();
        while (t->parent()) t = t->parent();
        lastSet = t->gameObject()->name();
        lastFrame = time().frameCount;
    }
};

void CrashWatch::AfterFrame(Scene& scene, SimReport& report) {
    if (!collider_) {
        // A new screen: listen on its wafer.
        WaferCollider* c = scene.Find<WaferCollider>(true);
        if (!c) return;
        collider_ = Ref<WaferCollider>(c);
        listener_ = Ref<Listener>(c->gameObject()->AddComponent<Listener>());
        // The life found on attaching is the baseline, so a new wafer is not taken for a loss.
        lastLife_ = c->waferLife;
        lastDefeat_ = false;
    }
    WaferCollider* c = collider_.Get();
    auto* gm = scene.Find<GameManager>(true);
    if (!c || !gm) return;
    bool defeat = gm->IsInvoking(timers::PromptRevive);
    // Defeat counts only on the frame it begins: a prompt pending for 60 frames is one loss, and
    // so is a life lost together with it.
    bool lost = c->waferLife < lastLife_ || (defeat && !lastDefeat_);
    Listener* l = listener_.Get();
    if (lost && l && l->lastFrame == scene.clock().frameCount) {
        ++report.crashesByTag[l->lastTag];
        ++report.crashesBySet[l->lastSet];
        lastTag_ = l->lastTag;
        lastSet_ = l->lastSet;
    }
    if (l) {
        for (const std::string& tag : l->powerUps) {
            ++report.powerUpsByTag[tag];
            ++report.powerUpsTaken;
            ++runPowerUps_;
        }
        // Emptied after counting, or each pickup would be counted again every frame.
        l->powerUps.clear();
    }
    lastLife_ = c->waferLife;
    lastDefeat_ = defeat;
}

}  // namespace velmora::sim
