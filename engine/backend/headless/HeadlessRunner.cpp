/*
 * Drives a scene through the engine's ordinary frame path with scripted input. Presses are queued
 * on the headless backend and reach the scene only when StepFrames runs a frame that polls them.
 * Widgets are found by path and tapped at their centre in screen pixels.
 */
#include "engine/backend/headless/HeadlessRunner.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectMapping.h"
#include "engine/ui/Text.h"

namespace velmora {

HeadlessRunner::HeadlessRunner(ScreenBuilder builder, Options options)
    : scene_(std::make_unique<Scene>()), backend_(options.stepSeconds), watcher_(options.watcher) {
    scene_->screen().SetSize(options.width, options.height);
    scene_->random().Seed(options.seed);
    scene_->application().persistentDataPath = options.dataFolder;
    scene_->application().developerAids = options.developerAids;
    // The added half rounds to the nearest whole rate: a step of 1/90 s gives about 90.5, cut to
    // 90, where a quotient just under 90 would become 89.
    scene_->clock().targetFrameRate = static_cast<int>(1.0 / options.stepSeconds + 0.5);
    // Made before Load, so the engine's URL and capture hooks are in place while the scene loads.
    engine_ = std::make_unique<Engine>(*scene_, backend_);
    scene_->SetBuilder(std::move(builder));
    scene_->Load();
}

void HeadlessRunner::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine_->Frame();
        if (watcher_) {
            watcher_->Present(*scene_);
            watcher_->WaitForNextFrame(*scene_);
        }
    }
}

void HeadlessRunner::StepSeconds(double seconds) {
    // Rounded to whole frames and at least one: at 1/90 s a frame, 0.5 s is 45 frames and 0.001 s
    // is still one.
    int frames = static_cast<int>(seconds / backend_.step() + 0.5);
    StepFrames(frames < 1 ? 1 : frames);
}

bool HeadlessRunner::WidgetCenter(const std::string& path, Vec2& pixel) { return WidgetCenter(Find(path), pixel); }

bool HeadlessRunner::WidgetCenter(GameObject* go, Vec2& pixel) {
    if (!go || !go->activeInHierarchy()) return false;
    auto* canvas = go->GetComponentInParent<Canvas>();
    if (!canvas) return false;
    pixel = canvas->CanvasToScreen(RectMapping::Of(*go).WorldRect().Center());
    return true;
}

bool HeadlessRunner::Click(const std::string& path) { return Click(Find(path)); }

bool HeadlessRunner::Click(GameObject* widget) {
    Vec2 p;
    if (!WidgetCenter(widget, p)) return false;
    Tap(p);
    return true;
}

void HeadlessRunner::Tap(Vec2 pixel) {
    backend_.FingerDown(0, pixel);
    StepFrames(1);
    backend_.FingerUp(0, pixel);
    StepFrames(1);
}

void HeadlessRunner::Swipe(Vec2 from, Vec2 to, int frames) {
    if (frames < 1) frames = 1;
    backend_.FingerDown(0, from);
    StepFrames(1);
    // Starts at 1 because the finger went down at `from`; four frames move it to 1/4, 1/2, 3/4 and
    // then exactly `to`.
    for (int i = 1; i <= frames; ++i) {
        backend_.FingerMove(0, Vec2::Lerp2(from, to, static_cast<float>(i) / frames));
        StepFrames(1);
    }
    backend_.FingerUp(0, to);
    StepFrames(1);
}

void HeadlessRunner::PressKey(Key key) {
    backend_.KeyDown(key);
    StepFrames(1);
    // Only queued here: the next frame stepped delivers the release.
    backend_.KeyUp(key);
}

std::string HeadlessRunner::Label(const std::string& path) {
    GameObject* go = Find(path);
    if (!go) return "";
    if (auto* t = go->GetComponentInChildren<Text>(true)) return t->text;
    return "";
}

bool HeadlessRunner::IsShown(const std::string& path) {
    GameObject* go = Find(path);
    return go && go->activeInHierarchy();
}

}  // namespace velmora
