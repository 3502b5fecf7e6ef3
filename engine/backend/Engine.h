#pragma once
// Engine: runs a scene on a backend, one frame at a time, in the scene's frame order.
#include "engine/backend/Backend.h"
#include "engine/core/Scene.h"

namespace velmora {

class Engine {
  public:
    Engine(Scene& scene, Backend& backend);
    // Polls events, ticks the scene, presents it.
    void Frame();
    // Frames until the application asks to quit (or maxFrames pass, if positive). In a browser
    // page it hands the frames to the browser's main loop and returns at once.
    void Run(long maxFrames = 0);
    Scene& scene() { return scene_; }
    Backend& backend() { return backend_; }

  private:
    Scene& scene_;
    Backend& backend_;
};

}  // namespace velmora
