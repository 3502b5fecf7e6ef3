/*
 * Takes a component from attachment to its first callbacks and carries active state down the
 * Transform tree. Attach and RefreshActiveInHierarchy share activeInHierarchy_, and neither runs
 * callbacks while the scene is building. Flags are written before the calls that depend on them,
 * so code re-entering from a callback sees the new state.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace velmora {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
    // Most objects get two to four components: room for them at once, not grown one by one.
    components_.reserve(4);
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component, bool updates) {
    Component* raw = component.get();
    // The back pointer has to be set before Awake, because Component::GetComponent goes through
    // gameObject_.
    raw->gameObject_ = this;
    raw->updates_ = updates;
    components_.push_back(std::move(component));
    scene_->Register(*raw);
    if (activeInHierarchy_ && !scene_->building()) {
        raw->awoken_ = true;
        raw->Awake();
        // Tested again because Awake may have disabled the component, deactivated this object or
        // already brought the component live; without the live_ test OnEnable could run twice.
        if (raw->enabled_ && activeInHierarchy_ && !raw->live_) {
            raw->live_ = true;
            scene_->BecameLive(*raw);
            raw->OnEnable();
        }
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* p = transform_.parent();
    // Reads the parent's stored flag instead of walking up, so a parent must be refreshed before
    // its children, as the recursion below does. A child with activeSelf_ true under an inactive
    // parent gets false here.
    bool now = activeSelf_ && !destroying_ && (!p || p->gameObject()->activeInHierarchy_);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (!scene_->building()) {
            if (now)
                scene_->Wake(*this);
            else
                scene_->Sleep(*this);
        }
    }
    // Children follow; by index, since a callback may add children.
    for (size_t i = 0; i < transform_.children().size(); ++i)
        transform_.children()[i]->gameObject()->RefreshActiveInHierarchy();
}

bool GameObject::SendMessage(const std::string& handler) {
    bool any = false;
    // The call stands left of the ||, so later components still receive the message after one has
    // returned true.
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->HasHandler(handler)) any = components_[i]->CallHandler(handler) || any;
    return any;
}

GameObject* GameObject::FindChild(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        // The first child with a matching name is taken and there is no backtracking: with two
        // children "a" where just the second holds "b", "a/b" gives null.
        for (Transform* c : cur->transform_.children())
            if (c->gameObject()->name() == part) {
                next = c->gameObject();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur);
}

}  // namespace velmora
