#pragma once
// Runs the step routines of a scene. Each belongs to a component; it ends with the component's
// object being deactivated or destroyed.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace velmora {

class Component;
class Clock;

class RoutineRunner {
public:
    explicit RoutineRunner(const Clock& clock) : clock_(clock) { routines_.reserve(64); }
    ~RoutineRunner();

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    // Resumes every routine whose wait is over. Routines started during this call wait for the
    // next frame.
    void Step();
    bool IsRunning(RoutineId id) const;
    size_t count() const { return routines_.size(); }

private:
    struct Entry {
        RoutineId id;
        Ref<Component> owner;
        const Component* ownerRaw;
        Routine::Handle handle;
        bool stopped = false;
    };
    bool Ready(const Entry& e) const;
    void Sweep();

    const Clock& clock_;
    std::vector<Entry> routines_;
    RoutineId nextId_ = 1;
    int depth_ = 0;  // > 0 while resuming, so removal waits for the sweep
};

}  // namespace velmora
