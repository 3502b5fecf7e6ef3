/*
 * Keeps recent finger positions in a ring of marks and draws each mark through the dot with the
 * same index. MoveTo adds marks, filling the gaps of a fast swipe; Update ages them and sets
 * place, size and alpha. Both use the real-time clock, so ages do not depend on game time.
 */
#include "game/meta/wheel/FingerTrail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMapping.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

namespace {
// Dots are dropped at most this far apart, so a fast swipe still leaves an unbroken trail.
constexpr float kSpacing = 28;
}  // namespace

void FingerTrail::MoveTo(Vec2 pixel) {
    const Canvas* canvas = scene().Find<Canvas>();
    if (!canvas) return;
    const Rect r = RectMapping::Of(*gameObject()).WorldRect();
    const Vec2 local = canvas->ScreenToCanvas(pixel) - r.Center();
    if (!hasHead_) {
        Drop(local);
    } else {
        const Vec2 d = local - head_;
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        // A move of 100 units gives 3 extra dots, 25 apart. The cap is the ring's size, since more
        // would overwrite dots of the same move.
        const int steps = std::min(kDots, static_cast<int>(len / kSpacing));
        for (int i = 1; i <= steps; ++i) Drop(head_ + d * (static_cast<float>(i) / (steps + 1)));
        // A finger that has barely moved adds no dot, so a resting touch lets the trail fade.
        if (len > 0.5f) Drop(local);
    }
    hasHead_ = true;
    head_ = local;
}

void FingerTrail::Drop(Vec2 local) {
    marks_[static_cast<size_t>(next_)] = {local,
                                          static_cast<float>(scene().clock().realtimeSinceStartup)};
    // After the last slot the ring wraps to 0 and overwrites the oldest mark.
    next_ = (next_ + 1) % kDots;
}

void FingerTrail::Clear() {
    for (Mark& m : marks_) m.born = -1;
    hasHead_ = false;
    for (auto& d : dots)
        if (Image* img = d.Get()) img->gameObject()->SetActive(false);
}

// Counts visible dots, so marks dropped since the last Update are not included yet.
int FingerTrail::LiveDots() const {
    int n = 0;
    for (const auto& d : dots)
        if (const Image* img = d.Get(); img && img->gameObject()->activeSelf()) ++n;
    return n;
}

void FingerTrail::Update() {
    const float now = static_cast<float>(scene().clock().realtimeSinceStartup);
    bool any = false;
    for (size_t i = 0; i < marks_.size(); ++i) {
        Image* img = dots[i].Get();
        if (!img) continue;
        Mark& m = marks_[i];
        // An unused mark gets the full lifetime as its age and is hidden like an expired one.
        const float age = m.born < 0 ? kLifetime : now - m.born;
        if (age >= kLifetime) {
            m.born = -1;
            if (img->gameObject()->activeSelf()) img->gameObject()->SetActive(false);
            continue;
        }
        any = true;
        const float left = 1 - age / kLifetime;  // 1 new .. 0 gone
        auto* rt = img->gameObject()->GetComponent<RectTransform>();
        if (rt) {
            rt->SetAnchoredPosition(m.at);
            // Shrinks from 64 to about 22 units, not to zero; the alpha below does the vanishing.
            const float size = kSize * (0.35f + 0.65f * left);
            rt->sizeDelta = {size, size};
        }
        img->color = color.WithAlpha(color.a * left * 0.85f);
        if (!img->gameObject()->activeSelf()) img->gameObject()->SetActive(true);
    }
    // With every dot gone the next touch starts a new trail rather than joining the last one.
    if (!any) hasHead_ = false;
}

}  // namespace velmora
