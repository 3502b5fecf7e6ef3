#pragma once
// HeadlessBackend: no window and no sound device. Every frame is a fixed step (1/90 s unless set),
// input comes from the caller, and URLs, captures and sounds are recorded, so runs are
// reproducible at any speed.
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace velmora {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(double stepSeconds = 1.0 / 90.0) : step_(stepSeconds) {}

    void PollEvents(Scene& scene) override;
    double FrameSeconds() override { return step_; }
    void Present(Scene& scene) override;
    void WaitForNextFrame(const Scene&) override {}
    bool Capture(const std::string& path) override;
    void OpenURL(const std::string& url) override { urls.push_back(url); }
    const char* name() const override { return "headless"; }

    void SetStep(double seconds) { step_ = seconds; }
    double step() const { return step_; }

    // Scripted input for the next frame.
    void KeyDown(Key k) { keys_.push_back({k, true}); }
    void KeyUp(Key k) { keys_.push_back({k, false}); }
    void FingerDown(int finger, Vec2 pixel) { fingers_.push_back({0, finger, pixel}); }
    void FingerMove(int finger, Vec2 pixel) { fingers_.push_back({1, finger, pixel}); }
    void FingerUp(int finger, Vec2 pixel) { fingers_.push_back({2, finger, pixel}); }
    void Type(const std::string& text) { text_ += text; }
    void Focus(bool focused) { focus_.push_back(focused); }
    void Quit() { quit_ = true; }

    std::vector<std::string> urls;
    std::vector<std::string> captures;
    long presentedFrames = 0;
    // When set, a capture writes a small placeholder picture so file handling can be tested.
    bool writeCaptures = false;

private:
    struct Finger {
        int kind;
        int id;
        Vec2 pos;
    };
    double step_;
    std::vector<std::pair<Key, bool>> keys_;
    std::vector<Finger> fingers_;
    std::vector<bool> focus_;
    std::string text_;
    bool quit_ = false;
};

}  // namespace velmora
