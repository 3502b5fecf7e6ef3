#pragma once
// BreachCamera: the window a replay is watched in, which also takes a picture of the frame a
// breach came in. It counts the frames it is shown, the way the simulation counts them.
#include <cstdint>
#include <string>

#include "engine/backend/Backend.h"

namespace velmora::sim {

class BreachCamera : public Backend {
  public:
    // Shows what `window` shows; at frame `frame` (counted from 1) writes it to `picture`
    // (empty: no picture).
    BreachCamera(Backend& window, int64_t frame, std::string picture)
        : window_(window), frame_(frame), picture_(std::move(picture)) {}

    void PollEvents(Scene& scene) override { window_.PollEvents(scene); }
    double FrameSeconds() override { return window_.FrameSeconds(); }
    void Present(Scene& scene) override {
        window_.Present(scene);
        if (++shown_ == frame_ && !picture_.empty()) taken_ = window_.Capture(picture_);
    }
    void WaitForNextFrame(const Scene& scene) override { window_.WaitForNextFrame(scene); }
    bool Capture(const std::string& path) override { return window_.Capture(path); }
    void OpenURL(const std::string& url) override { window_.OpenURL(url); }
    const char* name() const override { return window_.name(); }
    void LoopEnded() override { window_.LoopEnded(); }

    bool pictureTaken() const { return taken_; }

  private:
    Backend& window_;
    int64_t frame_;
    std::string picture_;
    int64_t shown_ = 0;
    bool taken_ = false;
};

}  // namespace velmora::sim
