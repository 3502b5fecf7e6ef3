/*
 * Builds a burst of star images under one node and a single looping clip that drives them all. The
 * clip addresses each star by its name, so the names must differ within the node. The node is
 * returned inactive, and the caller has to activate it for the stars to be seen.
 */
#include "content/windows/Celebration.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace velmora {

GameObject* Celebration(UiKit& ui, GameObject* parent, Vec2 at) {
    GameObject* burst = ui.Node("ParticleEffect", parent, at, {10, 10});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Burst";
    clip->length = 1.2f;
    clip->loop = true;
    constexpr int kStars = 16;
    const Color colors[] = {palette::Wapple, palette::Cupcake, palette::Mint, palette::White};
    for (int i = 0; i < kStars; ++i) {
        const std::string name = "Star" + std::to_string(i);
        Image* star = ui.Panel(name, burst, {0, 0}, {70, 70}, colors[i % 4]);
        star->shape = Shape::Look;
        star->look = "star";
        star->raycastTarget = false;
        // Spreads the stars evenly round the circle, with even ones stopping nearer than odd ones:
        // star 4 gets a quarter turn and ends at about (0, 480).
        const float a = 6.2831853f * static_cast<float>(i) / kStars;
        const float reach = i % 2 ? 620.0f : 480.0f;
        clip->Track(name, TrackProperty::Position,
                    {{0, {0, 0, 0}}, {1.2f, {std::cos(a) * reach, std::sin(a) * reach, 0}}});
        // Alpha reaches zero just as the clip ends, so the jump back to the centre on each loop
        // isn't seen.
        clip->Track(name, TrackProperty::Alpha,
                    {{0, {1, 0, 0}}, {0.8f, {1, 0, 0}}, {1.2f, {0, 0, 0}}});
        clip->Track(name, TrackProperty::Rotation, {{0, {0, 0, 0}}, {1.2f, {0, 0, 180}}});
    }
    auto* anim = burst->AddComponent<Animator>();
    anim->AddClip(clip);
    anim->SetEntryClip("Burst");
    burst->SetActive(false);
    return burst;
}

}  // namespace velmora
