#pragma once
// Component: the unit of game behaviour. The scene calls its lifecycle in the frame order written
// down in Scene.h. Handlers registered by name serve delayed calls, repeating calls, animation
// events and SendMessage alike.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace velmora {

class GameObject;
class Transform;
class Scene;
class Clock;
class Input;
class Screen;
class Application;
class Random;
class AudioSystem;
class Collider2D;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    // Numbers the scene's components as they are made; the scene's lists are in this order.
    uint64_t creationOrder() const { return order_; }
    Transform* transform() const;
    Scene& scene() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Lifecycle, called by the scene.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    // The game is about to end: what must last is finished now (written, handed over and
    // waited for), since the process may end without the screen being torn down after it.
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    // Named handlers: the names that timers, animation events and messages call.
    void Handle(std::string_view name, std::function<void()> fn);
    bool HasHandler(std::string_view name) const;
    bool CallHandler(std::string_view name);

    // Timers on game time. The name is the handle they are cancelled by.
    void Invoke(std::string_view name, float delay);
    void Invoke(std::string_view name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string_view name, float firstDelay, float period);
    void InvokeRepeating(std::string_view name, float firstDelay, float period,
                         std::function<void()> fn);
    // Names are looked up as views, so a long name passed as it is written makes no copy.
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Step routines; they end when the object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // The scene's shared services.
    Clock& time() const;
    Input& input() const;
    Screen& screen() const;
    Application& application() const;
    Random& random() const;
    AudioSystem& audio() const;

  private:
    friend class GameObject;
    friend class Scene;

    GameObject* gameObject_ = nullptr;
    uint64_t order_ = 0;  // creation order in the scene: the order of Start and Update calls
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;          // OnEnable called and OnDisable not yet
    bool updates_ = true;        // has an Update of its own, so the frame calls it
    bool waitingStart_ = false;  // in the scene's list of components to start
    // By name, each a view of the program's one copy of it (InternName).
    std::vector<std::pair<std::string_view, std::function<void()>>> handlers_;
};

}  // namespace velmora
