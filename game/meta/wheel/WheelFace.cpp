/*
 * Keeps each part's own colour and works out every new tint from it, leaving alpha alone, so
 * repeated tints never compound.
 */
#include "game/meta/wheel/WheelFace.h"

#include "engine/ui/Graphic.h"

namespace velmora {

void WheelFace::Add(Graphic* part) {
    if (part) parts_.push_back({Ref<Graphic>(part), part->color});
}

void WheelFace::SetTint(Color tint) {
    tint_ = tint;
    for (Part& p : parts_)
        if (Graphic* g = p.graphic.Get()) {
            Color c = p.own * tint;
            c.a = p.own.a;
            g->color = c;
        }
}

}  // namespace velmora
