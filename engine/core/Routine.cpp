/*
 * Writes into a routine's promise when its wait ends, as a time or a frame number that
 * RoutineRunner later compares with the clock.
 */
#include "engine/core/Routine.h"

#include "engine/core/Clock.h"

namespace velmora {

void RoutinePromiseBase::SetWaitSeconds(double seconds, bool realtime) {
    wait = realtime ? WaitKind::RealTime : WaitKind::GameTime;
    double now = clock ? (realtime ? clock->realtimeSinceStartup : clock->time) : 0.0;
    until = now + seconds;
}

void RoutinePromiseBase::SetWaitFrame() {
    wait = WaitKind::NextFrame;
    resumeFrame = clock ? clock->frameCount + 1 : 0;
}

}  // namespace velmora
