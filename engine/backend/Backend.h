#pragma once
// Backend: what the engine needs of a platform: events in, frame timing, drawing and sound out,
// screen capture. Two implementations: the desktop one (SDL) and the headless one.
#include <string>

namespace velmora {

class Scene;

class Backend {
  public:
    virtual ~Backend() = default;
    // Queues this frame's input, focus and quit events into the scene's Input and Application.
    virtual void PollEvents(Scene& scene) = 0;
    // Real seconds since the previous frame.
    virtual double FrameSeconds() = 0;
    // Draws the scene and plays its queued sounds.
    virtual void Present(Scene& scene) = 0;
    // Waits out the rest of the frame for the scene's target frame rate.
    virtual void WaitForNextFrame(const Scene& scene) = 0;
    // Writes the last presented frame as a PNG; false on failure.
    virtual bool Capture(const std::string& path) = 0;
    virtual void OpenURL(const std::string& url) = 0;
    virtual const char* name() const = 0;
    // The game loop is over: no frame is presented any more. A backend starts letting go of
    // what takes a while to close (the sound device) while the screen is taken down.
    virtual void LoopEnded() {}
};

}  // namespace velmora
