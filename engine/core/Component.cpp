/*
 * Keeps a component's enabled state and named handlers, and passes timer, routine and service
 * calls on to the scene of its object. The passing methods use gameObject_ unchecked, so they need
 * a component already attached to an object; isActiveAndEnabled and SetEnabled accept one that is
 * not.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/NameTable.h"
#include "engine/core/Scene.h"

namespace velmora {

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_->transform();
}
Scene& Component::scene() const {
    return gameObject_->scene();
}
const std::string& Component::name() const {
    return gameObject_->name();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake, or on an inactive object, only the flag changes and no callback runs.
    if (!gameObject_ || !awoken_ || !gameObject_->activeInHierarchy()) return;
    if (enabled && !live_) {
        // live_ is set before the callback, so a SetEnabled call made inside OnEnable or OnDisable
        // sees the new state and the two stay paired.
        live_ = true;
        scene().BecameLive(*this);
        OnEnable();
    } else if (!enabled && live_) {
        live_ = false;
        OnDisable();
    }
}

void Component::Handle(std::string_view name, std::function<void()> fn) {
    for (auto& [n, f] : handlers_)
        if (n == name) {
            // A name has one handler at most: registering it again replaces the function in place.
            f = std::move(fn);
            return;
        }
    // A component names a few handlers, usually in its constructor: room for them at once.
    if (handlers_.capacity() == 0) handlers_.reserve(4);
    // The stored key is only a view, so it must point at the interned copy; the caller's string
    // may be gone by the next lookup.
    handlers_.emplace_back(InternName(name), std::move(fn));
}

bool Component::HasHandler(std::string_view name) const {
    for (auto& [n, f] : handlers_)
        if (n == name) return true;
    return false;
}

bool Component::CallHandler(std::string_view name) {
    for (auto& [n, f] : handlers_)
        if (n == name) {
            auto fn = f;  // the handler may re-register itself
            fn();
            // Leaves the loop at once, since a handler that registers another may have moved the
            // vector's storage.
            return true;
        }
    return false;
}

void Component::Invoke(std::string_view name, float delay) {
    // Nothing repeats here, so -1 is passed in place of a period.
    scene().timers().Add(*this, name, delay, -1, nullptr);
}
void Component::Invoke(std::string_view name, float delay, std::function<void()> fn) {
    scene().timers().Add(*this, name, delay, -1, std::move(fn));
}
void Component::InvokeRepeating(std::string_view name, float firstDelay, float period) {
    scene().timers().Add(*this, name, firstDelay, period, nullptr);
}
void Component::InvokeRepeating(std::string_view name, float firstDelay, float period,
                                std::function<void()> fn) {
    scene().timers().Add(*this, name, firstDelay, period, std::move(fn));
}
void Component::CancelInvoke(std::string_view name) {
    scene().timers().Cancel(*this, name);
}
void Component::CancelInvoke() {
    scene().timers().CancelAll(*this);
}
bool Component::IsInvoking(std::string_view name) const {
    return scene().timers().IsInvoking(*this, name);
}

// Returns 0 on an inactive object; the routine, taken by value, is then dropped without being
// handed to the scene.
RoutineId Component::StartRoutine(Routine routine) {
    // Like any engine, a routine cannot start on a hidden object.
    if (!gameObject_->activeInHierarchy()) return 0;
    return scene().routines().Start(*this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) {
    scene().routines().Stop(id);
}
void Component::StopAllRoutines() {
    scene().routines().StopAll(*this);
}

Clock& Component::time() const {
    return scene().clock();
}
Input& Component::input() const {
    return scene().input();
}
Screen& Component::screen() const {
    return scene().screen();
}
Application& Component::application() const {
    return scene().application();
}
Random& Component::random() const {
    return scene().random();
}
AudioSystem& Component::audio() const {
    return scene().audio();
}

}  // namespace velmora
