/*
 * Owns a scene's objects and drives their components frame by frame. Objects made during a build
 * are collected and woken when the outermost build ends; a component that becomes live queues for
 * Start, and once started joins the Update list if it updates. Tick runs the phases in a fixed
 * order and leaves destruction to the end of the frame, where queued objects are marked, get their
 * callbacks and are freed by Sweep. The object, component and Update lists stay in creation order,
 * which Start and Sweep depend on.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <typeinfo>

#include "engine/anim/Animator.h"
#include "engine/core/CreationOrder.h"
#include "engine/core/Log.h"

namespace velmora {

Scene::Scene() : physics_(std::make_unique<PhysicsWorld>()) {
    objects_.reserve(1024);
    components_.reserve(4096);
    animators_.reserve(64);
    startQueue_.reserve(1024);
    startLater_.reserve(256);
    startedUpdaters_.reserve(256);
    updaters_.reserve(1024);
}

Scene::~Scene() {
    // Everything goes, survivors included, while the services they call are still here.
    for (auto& o : objects_)
        if (!o->transform()->parent()) MarkDestroying(*o);
    // The marks are set before the first OnDestroy, so a callback that uses FindWithTag or
    // FindByPath no longer gets an object that is about to go.
    for (auto& o : objects_)
        if (!o->transform()->parent()) DestroyNow(*o);
    objects_.clear();
    components_.clear();
    doomedObjects_.clear();
    updaters_.clear();
    startQueue_.clear();
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* go = objects_.back().get();
    go->order_ = nextObjectOrder_++;
    // Comes before Adopt, which takes the inherited active state from the parent.
    if (parent) go->transform()->SetParent(parent, false);
    Adopt(go);
    return go;
}

void Scene::Adopt(GameObject* go) {
    const Transform* p = go->transform()->parent();
    // The object's own flag and its parent's effective state must both be on: an object made under
    // an inactive parent starts inactive though its own flag is set.
    go->activeInHierarchy_ = go->activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    if (building()) buildObjects_.push_back(Ref<GameObject>(go));
}

GameObject* Scene::Instantiate(const Template& t, Vec3 position, Quat rotation, Transform* parent) {
    GameObject* go = nullptr;
    // The build holds back Awake until the transform is placed and the template has added its
    // parts. When called inside another build, the object returned has not woken yet.
    Build([&] {
        go = CreateObject(t.name, parent);
        go->transform()->SetPosition(position);
        go->transform()->SetRotation(rotation);
        if (t.build) t.build(*go);
    });
    return go;
}

void Scene::EndBuild() {
    // A nested build only counts down: with two open, the inner one leaves 1 and wakes nothing.
    if (--buildDepth_ > 0) return;
    // An Awake may build more objects and come back here, so the loop walks a list of its own
    // while buildObjects_ takes the newcomers. Emptied lists go to spareBuilt_ with their
    // capacity, to be used again by later builds.
    std::vector<Ref<GameObject>> built;
    if (!spareBuilt_.empty()) {
        built.swap(spareBuilt_.back());
        spareBuilt_.pop_back();
    }
    built.swap(buildObjects_);
    for (auto& ref : built)
        if (GameObject* go = ref.Get(); go && go->activeInHierarchy()) Wake(*go);
    built.clear();
    spareBuilt_.push_back(std::move(built));
}

// Each component gets Awake and then OnEnable before the next one's turn. The flags are set ahead
// of the callbacks, so a callback that leads back here does not repeat them, and the active state
// is read again because Awake may have switched the object off.
void Scene::Wake(GameObject& go) {
    auto& comps = go.components_;
    for (size_t i = 0; i < comps.size() && go.activeInHierarchy_; ++i) {
        Component* c = comps[i].get();
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->enabled_ && !c->live_ && go.activeInHierarchy_) {
            c->live_ = true;
            BecameLive(*c);
            c->OnEnable();
        }
    }
}

// Routines end even on components that were not live. awoken_ stays set, so a later Wake calls
// OnEnable but not Awake.
void Scene::Sleep(GameObject& go) {
    auto& comps = go.components_;
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
        routines_.StopAll(*c);
    }
}

void Scene::Load() {
    ++loadCount_;
    if (builder_) Build([&] { builder_(*this); });
}

// Only queues the request, so the object can still be found until the end of the frame. A delay
// runs on game time: 0.5 asked for at 10.0 falls due at the first end of frame where the clock
// reads 10.5 or more.
void Scene::Destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        delayed_.push_back({Ref<GameObject>(object), clock_.time + delay});
        return;
    }
    destroyQueue_.push_back(Ref<GameObject>(object));
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // A reload goes through root objects only and takes their children along, so a survivor left
    // under a parent would go with it.
    if (object->transform()->parent()) object->transform()->SetParent(nullptr);
    object->survivesReload_ = true;
}

bool Scene::KeepSingle(Component& c) {
    // The key is the component's concrete type. Once the kept component is destroyed its Ref reads
    // as empty, and the next caller takes its place.
    Ref<Component>& kept = singles_[std::type_index(typeid(c))];
    if (Component* first = kept.Get(); first && first != &c) {
        GameObject& copy = *c.gameObject();
        // It never took part: no OnDestroy for it, and nothing of its object wakes after it.
        c.awoken_ = false;
        copy.SetActive(false);
        MarkDestroying(copy);
        // Left for the end of the frame because c belongs to this object and may be the caller.
        discarded_.push_back(Ref<GameObject>(&copy));
        return false;
    }
    kept = Ref<Component>(&c);
    // The root is kept rather than c's own object, which DontDestroyOnLoad would cut loose from
    // its parent.
    GameObject* root = c.gameObject();
    while (root->transform()->parent()) root = root->transform()->parent()->gameObject();
    DontDestroyOnLoad(root);
    return true;
}

bool Scene::IsKeptSingle(const Component& c) const {
    auto it = singles_.find(std::type_index(typeid(c)));
    return it != singles_.end() && it->second.Get() == &c;
}

// The scan follows creation order, so of several matches the one made first is returned.
GameObject* Scene::FindWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (o->tag == tag && o->activeInHierarchy() && !o->destroying_) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->tag == tag && o->activeInHierarchy() && !o->destroying_) out.push_back(o.get());
    return out;
}

// The first part of the path must name a root and FindChild gets the rest: "A/B/C" looks for root
// A, then "B/C" below it. If several roots share the name, the next is tried when one lacks the
// rest. Inactive roots count too, unlike in the tag searches.
GameObject* Scene::FindByPath(const std::string& path) const {
    size_t slash = path.find('/');
    std::string root = path.substr(0, slash);
    for (auto& o : objects_) {
        if (o->transform()->parent() || o->name() != root || o->destroying_) continue;
        if (slash == std::string::npos) return o.get();
        if (GameObject* found = o->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// The pointer is compared, not read through. An object marked for destruction still counts until
// Sweep frees it.
bool Scene::Contains(const GameObject* object) const {
    for (auto& o : objects_)
        if (o.get() == object) return true;
    return false;
}

bool Scene::Contains(const Component* component) const {
    return std::find(components_.begin(), components_.end(), component) != components_.end();
}

// Adding an animator twice has no effect, so it gets one Tick a frame.
void Scene::RegisterAnimator(Animator* a) {
    if (std::find(animators_.begin(), animators_.end(), a) == animators_.end())
        animators_.push_back(a);
}

void Scene::UnregisterAnimator(Animator* a) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), a), animators_.end());
}

// Numbers only rise and components join at the back, which keeps components_ sorted by order_.
void Scene::Register(Component& c) {
    c.order_ = nextOrder_++;
    components_.push_back(&c);
    index_.Add(&c);
}

void Scene::BecameLive(Component& c) {
    // waitingStart_ keeps a component that is switched off and on again before its Start from
    // being queued twice.
    if (c.started_ || c.waitingStart_) return;
    c.waitingStart_ = true;
    startQueue_.push_back(&c);
    // During the Start pass the queue is a heap with the lowest number on top, and a bare
    // push_back would break it. Outside the pass StartNewComponents builds the heap itself.
    if (startPass_)
        std::push_heap(
            startQueue_.begin(), startQueue_.end(),
            [](const Component* a, const Component* b) { return a->order_ > b->order_; });
}

void Scene::StartNewComponents() {
    if (startQueue_.empty()) return;
    // Earliest made first, as a scan of every component in creation order would start them.
    auto later = [](const Component* a, const Component* b) { return a->order_ > b->order_; };
    std::make_heap(startQueue_.begin(), startQueue_.end(), later);
    startPass_ = true;
    startCursor_ = 0;
    while (!startQueue_.empty()) {
        std::pop_heap(startQueue_.begin(), startQueue_.end(), later);
        Component* c = startQueue_.back();
        startQueue_.pop_back();
        // With the cursor at 40, a component numbered 12 is put off while one numbered 55 still
        // starts in this pass. Those put off keep waitingStart_, so they are not queued again.
        if (c->order_ < startCursor_) {  // became live behind the pass: its turn is next frame
            startLater_.push_back(c);
            continue;
        }
        startCursor_ = c->order_;
        // Cleared before the checks below, so a component passed over because it was switched off
        // can queue again when it next becomes live.
        c->waitingStart_ = false;
        if (c->started_ || !c->live_ || c->gameObject_->destroying_) continue;
        c->started_ = true;
        c->Start();
        if (c->updates_) startedUpdaters_.push_back(c);
    }
    startPass_ = false;
    // The queue is empty by now, so the swap leaves just the components put off until next frame.
    startQueue_.swap(startLater_);
    if (startedUpdaters_.empty()) return;
    // They came out in creation order; the Update list stays in it.
    size_t before = updaters_.size();
    updaters_.insert(updaters_.end(), startedUpdaters_.begin(), startedUpdaters_.end());
    startedUpdaters_.clear();
    // Both halves are sorted already: 3, 8, 20 followed by the newly started 5, 21 becomes 3, 5,
    // 8, 20, 21.
    std::inplace_merge(
        updaters_.begin(), updaters_.begin() + static_cast<long>(before), updaters_.end(),
        [](const Component* a, const Component* b) { return a->order_ < b->order_; });
}

void Scene::SendApplicationFocus(bool focused) {
    application_.isFocused = focused;
    // Walked by index because a handler may create components, and growth of the vector would
    // invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->live_) components_[i]->OnApplicationFocus(focused);
}

void Scene::SendApplicationQuit() {
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->live_) components_[i]->OnApplicationQuit();
}

void Scene::Tick(double realSeconds) {
    // 1. Clock, input, focus, widget presses.
    clock_.Advance(realSeconds);
    input_.BeginFrame();
    for (bool focused : application_.TakeFocusEvents()) SendApplicationFocus(focused);
    ui_.ProcessInput(input_);
    mainLoop_.RunPending();

    // 2. Start, for components enabled since the last frame (and any they create).
    StartNewComponents();

    // 3. Physics and trigger callbacks.
    physics_->Step(clock_.deltaTime);

    // 4. Update. Components added during the pass wait for their Start next frame; the list
    // changes only in the Start pass and at the end of the frame.
    for (size_t i = 0, n = updaters_.size(); i < n; ++i) {
        Component* c = updaters_[i];
        // Tested at its turn, since an earlier Update in this pass may have switched it off.
        if (c->live_) c->Update();
    }

    // 5-7. Timers, routines, animators.
    timers_.Step();
    routines_.Step();
    for (size_t i = 0; i < animators_.size(); ++i)
        animators_[i]->Tick(clock_.deltaTime, clock_.unscaledDeltaTime);
    audio_.Advance(clock_.unscaledDeltaTime);

    // 8. End of frame.
    EndOfFrame();
}

void Scene::MarkDestroying(GameObject& go) {
    // An object reached twice, say on its own and through its parent, enters doomedObjects_ once.
    if (go.destroying_) return;
    go.destroying_ = true;
    doomedObjects_.push_back(&go);
    for (Transform* c : go.transform()->children()) MarkDestroying(*c->gameObject());
}

// For a parent with one child the calls run: parent's OnDisable, child's OnDisable, child's
// OnDestroy, parent's OnDestroy. One child's subtree is finished before the next child's begins.
// No memory is freed here; the marked objects stay until Sweep.
void Scene::DestroyNow(GameObject& go) {
    // Children first get their OnDisable with the parent; OnDestroy follows for all.
    if (go.activeInHierarchy_) {
        go.activeInHierarchy_ = false;
        Sleep(go);
    }
    for (size_t i = 0; i < go.transform()->children().size(); ++i)
        DestroyNow(*go.transform()->children()[i]->gameObject());
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        // Sleep leaves timers alone, so they are cancelled here. StopAll is called again for
        // objects that were already inactive and for routines started in OnDisable.
        timers_.CancelAll(*c);
        routines_.StopAll(*c);
        // A component that never had its Awake gets no OnDestroy, and clearing the flag prevents a
        // second one.
        if (c->awoken_) {
            c->awoken_ = false;
            c->OnDestroy();
        }
    }
    sweepNeeded_ = true;
}

void Scene::Sweep() {
    if (!sweepNeeded_ && doomedObjects_.empty()) return;
    sweepNeeded_ = false;
    // Every object marked for destruction, and so every component whose object goes, is known:
    // the lists (all in creation order) drop exactly those, found by their creation numbers.
    auto objectOrder = [](const GameObject* o) { return o->order_; };
    std::sort(
        doomedObjects_.begin(), doomedObjects_.end(),
        [&](const GameObject* a, const GameObject* b) { return objectOrder(a) < objectOrder(b); });
    doomedComponents_.clear();
    for (GameObject* go : doomedObjects_)
        for (auto& c : go->components_) doomedComponents_.push_back(c.get());
    auto componentOrder = [](const Component* c) { return c->order_; };
    std::sort(doomedComponents_.begin(), doomedComponents_.end(),
              [&](const Component* a, const Component* b) {
                  return componentOrder(a) < componentOrder(b);
              });
    // The lists of plain pointers are cleared while the doomed components still exist, because
    // their order_ and gameObject_ are read to find them.
    DropInCreationOrder(components_, doomedComponents_, componentOrder);
    DropInCreationOrder(updaters_, doomedComponents_, componentOrder);
    // The start queue is short and in no set order.
    auto gone = [](Component* c) { return c->gameObject_->destroying_; };
    startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), gone),
                      startQueue_.end());
    index_.RemoveDestroyed(doomedComponents_);
    doomedComponents_.clear();
    // Detach the roots of destroyed subtrees from surviving parents before freeing them.
    for (GameObject* o : doomedObjects_) {
        Transform* p = o->transform()->parent();
        // A doomed object whose parent is doomed too can stay attached, as both are freed below.
        if (p && !p->gameObject()->destroying_) {
            auto& siblings = const_cast<std::vector<Transform*>&>(p->children());
            siblings.erase(std::remove(siblings.begin(), siblings.end(), o->transform()),
                           siblings.end());
        }
    }
    // Free them, closing up the list in one pass as std::remove_if would (the same objects freed
    // in the same order).
    auto next = doomedObjects_.begin();
    // Both lists run in creation order, so comparing with the next doomed object alone is enough.
    auto isDoomed = [&](const std::unique_ptr<GameObject>& o) {
        if (next == doomedObjects_.end() || o.get() != *next) return false;
        ++next;
        return true;
    };
    // With objects 1 to 5 and 2 and 4 doomed, both indices start at 1. Object 3 moves to index 1,
    // which frees 2; object 5 moves to index 2, and the erase cuts from index 3, which frees 4.
    size_t write = 0;
    size_t read = 0;
    const size_t n = objects_.size();
    if (next != doomedObjects_.end()) {
        auto first = std::lower_bound(objects_.begin(), objects_.end(), objectOrder(*next),
                                      [&](const std::unique_ptr<GameObject>& o, uint64_t order) {
                                          return objectOrder(o.get()) < order;
                                      });
        read = write = static_cast<size_t>(first - objects_.begin());
    }
    for (; read < n; ++read) {
        if (isDoomed(objects_[read])) continue;
        if (write != read) objects_[write] = std::move(objects_[read]);
        ++write;
    }
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(write), objects_.end());
    // Every marked object is in the list, so all were met; should one not have been, the
    // others still go by their mark.
    if (next != doomedObjects_.end())
        objects_.erase(
            std::remove_if(objects_.begin(), objects_.end(),
                           [](const std::unique_ptr<GameObject>& o) { return o->destroying_; }),
            objects_.end());
    doomedObjects_.clear();
    ++objectRemovals_;
}

void Scene::EndOfFrame() {
    // Copies KeepSingle turned away: already marked, so the queues below would pass them by.
    for (size_t i = 0; i < discarded_.size(); ++i)
        if (GameObject* go = discarded_[i].Get()) DestroyNow(*go);
    discarded_.clear();
    for (auto& d : delayed_)
        if (d.due <= clock_.time) {
            destroyQueue_.push_back(d.object);
            d.object.Reset();
        }
    // An empty Ref belongs to an object handed on just above or destroyed in the meantime; either
    // way the entry is finished with.
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                  [](const PendingDestroy& d) { return !d.object; }),
                   delayed_.end());

    if (reloadRequested_) {
        // Cleared before Load, so a request made while loading is kept for the next end of frame.
        reloadRequested_ = false;
        for (auto& o : objects_)
            if (!o->transform()->parent() && !o->survivesReload_)
                destroyQueue_.push_back(Ref<GameObject>(o.get()));
        // The outgoing objects get their OnDestroy and are freed before Load, ahead of any Awake
        // on the new screen.
        DestroyQueued();
        Sweep();
        Log::Info("Reloading the screen");
        Load();
        return;
    }

    DestroyQueued();
    Sweep();
}

void Scene::DestroyQueued() {
    // OnDestroy callbacks may ask for more destruction: round again until quiet. The two lists
    // trade places, so neither lets go of its room.
    while (!destroyQueue_.empty()) {
        // The batch is walked apart from the queue, since an OnDestroy that calls Destroy would
        // grow the list under the loop. An object queued twice is already marked the second time
        // and is passed over.
        destroyBatch_.swap(destroyQueue_);
        for (auto& r : destroyBatch_)
            if (GameObject* go = r.Get(); go && !go->destroying_) {
                MarkDestroying(*go);
                DestroyNow(*go);
            }
        destroyBatch_.clear();
    }
}

}  // namespace velmora
