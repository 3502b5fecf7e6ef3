#pragma once
// Scene: the one loaded game screen. It owns every object, runs the frame, and holds the services
// the components share (clock, input, screen, application, random source, audio, physics, UI).
//
// Frame order (Tick), kept by every backend:
//   1. the clock advances; input and focus events of the frame are taken in; presses go to widgets;
//      then work handed over from other threads (MainLoopQueue) runs, in the order it was posted
//   2. Start of components that are new and enabled
//   3. physics step, then trigger callbacks
//   4. Update of every enabled component of an active object
//   5. due timers (delayed and repeating calls)
//   6. step routines whose wait is over
//   7. animators: clips advance, targets are placed, events fire
//   8. end of frame: delayed and requested destruction, then a requested reload
// after which the backend draws.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainLoopQueue.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/TimerQueue.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"

namespace velmora {

class Animator;

// A template ("prefab"): builds the components and children of a fresh object.
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;
};

using ScreenBuilder = std::function<void(Scene&)>;

class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Objects.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    GameObject* Instantiate(const Template& t, Vec3 position, Quat rotation = Quat::Identity(),
                            Transform* parent = nullptr);
    // Takes effect at the end of the frame (after `delay` seconds of game time, if given).
    void Destroy(GameObject* object, float delay = 0);
    // Keeps a root object (and its children) through Reload.
    void DontDestroyOnLoad(GameObject* object);
    // The rule for a controller that lives for the whole app, called first thing in its Awake:
    // the first instance of its class to ask becomes the single one, and its root object is kept
    // through every reload. Any later instance (the copy each reloaded screen brings) is taken
    // out at once: its object is marked for destruction and no longer found, none of its
    // components is enabled or started, and the one that asked gets no OnDestroy, so the copy
    // never touches what the survivor holds. True for the survivor.
    bool KeepSingle(Component& c);
    // Whether `c` is the single instance of its class that KeepSingle keeps.
    bool IsKeptSingle(const Component& c) const;

    // The screen: built by the builder now (Load) or at the end of this frame (Reload), when every
    // object not kept is destroyed first.
    void SetBuilder(ScreenBuilder builder) { builder_ = std::move(builder); }
    void Load();
    void Reload() { reloadRequested_ = true; }
    int loadCount() const { return loadCount_; }
    // Runs a function with activation deferred: the objects it creates are woken together when it
    // returns, so their Awake and OnEnable see each other. (Any callable, called in place: a
    // std::function of Instantiate's captures was an allocation for every object made.)
    template <class F>
    void Build(F&& fn) {
        ++buildDepth_;
        fn();
        EndBuild();
    }

    // Queries, answered from the scene's index of components by type. Find skips inactive
    // objects unless asked and gives the first made of its type; neither gives what is being
    // destroyed. The index holds only components that are a T, so they are handed out without
    // a second type check.
    template <class T>
    T* Find(bool includeInactive = false) const {
        for (Component* c : index_.Of<T>(components_))
            if (!c->gameObject()->isDestroying() &&
                (includeInactive || c->gameObject()->activeInHierarchy()))
                return static_cast<T*>(c);
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : index_.Of<T>(components_))
            if (!c->gameObject()->isDestroying() &&
                (includeInactive || c->gameObject()->activeInHierarchy()))
                out.push_back(static_cast<T*>(c));
        return out;
    }
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    // "Root/Child/Grandchild", inactive objects included.
    GameObject* FindByPath(const std::string& path) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Counts the ends of frames that took objects out of objects(). Between two of them the list
    // only grows at its end, so a caller that keeps a selection of the objects (by tag, say)
    // looks only at the ones added since, and makes it again when this has moved on.
    uint64_t objectRemovals() const { return objectRemovals_; }
    // Whether a pointer still names a live object or component of this scene (compares addresses
    // only, so it is safe to ask about something freed). For checks, not for every frame.
    bool Contains(const GameObject* object) const;
    bool Contains(const Component* component) const;
    size_t componentCount() const { return components_.size(); }

    // One frame of the given real length; input must already be queued.
    void Tick(double realSeconds);
    // Delivers focus lost or regained to every live component.
    void SendApplicationFocus(bool focused);
    // Tells every live component that the game is about to end (OnApplicationQuit).
    void SendApplicationQuit();

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    Application& application() { return application_; }
    Random& random() { return random_; }
    AudioSystem& audio() { return audio_; }
    PhysicsWorld& physics() { return *physics_; }
    TimerQueue& timers() { return timers_; }
    RoutineRunner& routines() { return routines_; }
    UiSystem& ui() { return ui_; }
    // Work from other threads; lives as long as the scene, through reloads.
    MainLoopQueue& mainLoop() { return mainLoop_; }
    const UiSystem& ui() const { return ui_; }

    void RegisterAnimator(Animator* a);
    // A component has joined the scene; one has become live (enabled on an active object) and
    // waits for its Start if it has not had it.
    void Register(Component& c);
    void BecameLive(Component& c);
    void UnregisterAnimator(Animator* a);
    bool building() const { return buildDepth_ > 0; }

  private:
    friend class GameObject;
    friend class Component;
    void EndBuild();             // wakes what the outermost Build made
    void Adopt(GameObject* go);  // a new object joins the build or wakes
    void Wake(GameObject& go);   // Awake/OnEnable of its components, if active
    void Sleep(GameObject& go);  // OnDisable of its components
    void EndOfFrame();
    void DestroyQueued();
    void DestroyNow(GameObject& go);
    void MarkDestroying(GameObject& go);
    void Sweep();
    void StartNewComponents();

    Clock clock_;
    Input input_;
    Screen screen_;
    Application application_;
    Random random_;
    AudioSystem audio_;
    std::unique_ptr<PhysicsWorld> physics_;
    TimerQueue timers_{clock_};
    RoutineRunner routines_{clock_};
    UiSystem ui_;
    MainLoopQueue mainLoop_;
    std::vector<Animator*> animators_;
    mutable ComponentIndex index_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // in creation order
    uint64_t objectRemovals_ = 0;
    uint64_t nextObjectOrder_ = 1;
    // Objects marked for destruction since the last sweep, and the sweep's scratch list of their
    // components: the sweep drops exactly these from the lists instead of asking every entry.
    std::vector<GameObject*> doomedObjects_;
    std::vector<Component*> doomedComponents_;
    uint64_t nextOrder_ = 1;
    // Live components waiting for their Start, and the pass's place in creation order: a scan of
    // every component in that order would start one that becomes live behind it only next frame.
    std::vector<Component*> startQueue_, startLater_, startedUpdaters_;
    bool startPass_ = false;
    uint64_t startCursor_ = 0;
    // Started components with an Update of their own, in creation order: the frame's Update pass
    // visits only these.
    std::vector<Component*> updaters_;
    struct PendingDestroy {
        Ref<GameObject> object;
        double due;
    };
    std::vector<PendingDestroy> delayed_;
    std::vector<Ref<GameObject>> destroyQueue_, destroyBatch_;
    std::vector<Ref<GameObject>> buildObjects_;
    // Lists of built objects let go of, kept for the next builds (a build's wakes may build).
    std::vector<std::vector<Ref<GameObject>>> spareBuilt_;
    // The single instance of each class that KeepSingle keeps, by class.
    std::unordered_map<std::type_index, Ref<Component>> singles_;
    std::vector<Ref<GameObject>> discarded_;  // copies it turned away, destroyed at the frame's end
    int buildDepth_ = 0;
    bool reloadRequested_ = false;
    bool sweepNeeded_ = false;
    ScreenBuilder builder_;
    int loadCount_ = 0;
};

}  // namespace velmora
