/*
 * Holds what the widgets do once UiSystem has reached them: buttons and fields call their
 * listeners, sliders constrain their value, lists move their content. A list's drag goes
 * BeginDrag, DragBy for each move, then EndDrag; Update samples the finger's speed while dragging_
 * is set and spends it as a glide afterwards. Finger and glide both move the content through Drag,
 * which keeps it within Overflow.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace velmora {

void Button::Click() {
    if (!interactable) return;
    // Copy: a handler may add or clear listeners.
    auto handlers = onClick_;
    for (auto& fn : handlers) fn();
}

void Button::PointerEnter() {
    hovered_ = true;
    for (auto& fn : onEnter_) fn();
}

void Button::PointerExit() {
    hovered_ = false;
    for (auto& fn : onExit_) fn();
}

Color Button::Tint() const {
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

float Slider::Constrain(float v) const {
    // The ends may be given in reverse. With minValue 10 and maxValue 0, the value 2.5 passes
    // unchanged and normalizedValue gives 0.75.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    v = Constrain(v);
    // Compared after constraining, so with whole numbers a drag from 2.2 to 2.4 stays at 2 and
    // tells nobody.
    if (v == value_) return;
    value_ = v;
    for (auto& fn : onChanged_) fn(value_);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Constrain(v); }

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

Vec2 ScrollRect::Overflow() const {
    auto* viewport = GetComponent<RectTransform>();
    RectTransform* c = content.Get();
    if (!viewport || !c) return {};
    Vec2 v = viewport->RectSize(), s = c->RectSize();
    return {std::max(0.0f, s.x - v.x), std::max(0.0f, s.y - v.y)};
}

Vec2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.Get();
    Vec2 o = Overflow();
    if (!c) return {0, 1};
    Vec2 p = c->anchoredPosition();
    // Content anchored at the top: y grows as it scrolls up.
    float nx = o.x > 0 ? Clamp01(-p.x / o.x) : 0;
    // With an overflow of 600, y 150 gives 0.75, which SetNormalizedPosition turns back into 150.
    // Content that fits reads as being at the top.
    float ny = o.y > 0 ? Clamp01(1 - p.y / o.y) : 1;
    return {nx, ny};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 o = Overflow();
    Vec2 p = c->anchoredPosition();
    if (horizontal) p.x = -Clamp01(n.x) * o.x;
    if (vertical) p.y = (1 - Clamp01(n.y)) * o.y;
    c->SetAnchoredPosition(p);
    velocity_ = {};
}

void ScrollRect::Drag(Vec2 delta) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 o = Overflow();
    Vec2 p = c->anchoredPosition();
    if (horizontal) p.x = Clamp(p.x + delta.x, -o.x, 0);
    if (vertical) p.y = Clamp(p.y + delta.y, 0, o.y);
    c->SetAnchoredPosition(p);
}

void ScrollRect::BeginDrag() {
    dragging_ = true;
    velocity_ = {};
    draggedThisFrame_ = {};
}

void ScrollRect::DragBy(Vec2 delta) {
    Drag(delta);
    draggedThisFrame_ = draggedThisFrame_ + delta;
}

void ScrollRect::EndDrag() {
    dragging_ = false;
    draggedThisFrame_ = {};
    if (!inertia) velocity_ = {};
}

void ScrollRect::Update() {
    const float dt = time().unscaledDeltaTime;
    if (dt <= 0) return;
    // Moves of 10 units in frames of 0.02 s are 500 units a second; from rest the speed goes to
    // 250, then 375.
    if (dragging_) {
        // The finger's speed, smoothed over the last frames so one uneven frame does not set
        // the glide; a finger that rests lets it die away.
        velocity_ = Vec2::Lerp2(velocity_, draggedThisFrame_ / dt, 0.5f);
        draggedThisFrame_ = {};
        return;
    }
    if (velocity_.x == 0 && velocity_.y == 0) return;
    RectTransform* c = content.Get();
    if (!c) {
        velocity_ = {};
        return;
    }
    // Drag clamps, so an axis that did not move has met its end or is one this list does not
    // scroll.
    const Vec2 before = c->anchoredPosition();
    Drag(velocity_ * dt);
    const Vec2 after = c->anchoredPosition();
    // Raising to dt makes the slowing independent of the frame rate: one step of a second or two
    // of half a second both leave 0.135 of the speed.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    // An end of the list stops the glide on that axis, and so does a crawl.
    if (after.x == before.x) velocity_.x = 0;
    if (after.y == before.y) velocity_.y = 0;
    if (std::fabs(velocity_.x) < 1 && std::fabs(velocity_.y) < 1) velocity_ = {};
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the listeners run, so an EndEdit called from one of them returns at once.
    focused_ = false;
    auto handlers = onEndEdit_;
    for (auto& fn : handlers) fn(text);
}

void InputField::Type(const std::string& typed, bool backspace, bool submit) {
    if (!focused_ || !interactable) return;
    bool changed = false;
    // Bytes of the form 10xxxxxx continue a character: for a two-byte one, the loop steps back
    // from the second byte to the first and both are erased.
    if (backspace && !text.empty()) {
        // Remove one whole UTF-8 character.
        size_t i = text.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
        text.erase(i);
        changed = true;
    }
    for (char ch : typed) {
        if (ch == '\n' || ch == '\r') continue;
        if (characterLimit > 0 && static_cast<int>(text.size()) >= characterLimit) break;
        text.push_back(ch);
        changed = true;
    }
    if (changed)
        for (auto& fn : onChanged_) fn(text);
    if (submit) EndEdit();
}

}  // namespace velmora
