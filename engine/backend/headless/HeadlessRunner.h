#pragma once
// HeadlessRunner: a scene on the headless backend, driven like a player would: step frames or
// seconds, press widgets by path, tap, swipe and press keys. Tests and the simulation use it.
#include <memory>
#include <string>

#include "engine/backend/Engine.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Scene.h"

namespace velmora {

class HeadlessRunner {
public:
    struct Options {
        int width = 1080;
        int height = 1920;
        uint64_t seed = 1;
        double stepSeconds = 1.0 / 90.0;
        std::string dataFolder;  // the application's persistent data folder
        bool developerAids = false;  // Application::developerAids
        // A second backend that shows each frame as well, and waits out the frame's time so
        // that it plays at the game's own pace: a window to watch a headless run in. Its input
        // is never read: the runner's own presses drive the game. Null: none.
        Backend* watcher = nullptr;
    };
    HeadlessRunner(ScreenBuilder builder, Options options);
    explicit HeadlessRunner(ScreenBuilder builder) : HeadlessRunner(std::move(builder), Options{}) {}

    Scene& scene() { return *scene_; }
    HeadlessBackend& backend() { return backend_; }

    void StepFrames(int frames = 1);
    void StepSeconds(double seconds);
    // Steps until the condition holds or the time runs out; true if it held.
    template <class F>
    bool StepUntil(F&& condition, double maxSeconds) {
        double end = scene_->clock().realtimeSinceStartup + maxSeconds;
        while (!condition()) {
            if (scene_->clock().realtimeSinceStartup >= end) return false;
            StepFrames(1);
        }
        return true;
    }

    // Presses and releases the widget at that path (a frame each), through the real input path.
    // False when it is missing or hidden; the press may still be blocked by a window over it.
    bool Click(const std::string& path);
    bool Click(GameObject* widget);
    // The centre of a widget in pixels.
    bool WidgetCenter(const std::string& path, Vec2& pixel);
    bool WidgetCenter(GameObject* widget, Vec2& pixel);
    void Tap(Vec2 pixel);
    void Swipe(Vec2 from, Vec2 to, int frames = 4);
    void PressKey(Key key);
    // The text of the Text on that object (or its first child that has one); "" when missing.
    std::string Label(const std::string& path);
    GameObject* Find(const std::string& path) { return scene_->FindByPath(path); }
    bool IsShown(const std::string& path);

private:
    std::unique_ptr<Scene> scene_;
    HeadlessBackend backend_;
    std::unique_ptr<Engine> engine_;
    Backend* watcher_ = nullptr;
};

}  // namespace velmora
