#include "engine/backend/Engine.h"

namespace velmora {

Engine::Engine(Scene& scene, Backend& backend) : scene_(scene), backend_(backend) {
    Backend* b = &backend_;
    scene_.application().urlOpener = [b](const std::string& url) { b->OpenURL(url); };
    scene_.application().screenCapturer = [b](const std::string& path) { return b->Capture(path); };
}

void Engine::Frame() {
    backend_.PollEvents(scene_);
    scene_.Tick(backend_.FrameSeconds());
    backend_.Present(scene_);
}

void Engine::Run(long maxFrames) {
    for (long n = 0; !scene_.application().quitRequested() && (maxFrames <= 0 || n < maxFrames);
         ++n) {
        Frame();
        backend_.WaitForNextFrame(scene_);
    }
    backend_.LoopEnded();
}

}  // namespace velmora
