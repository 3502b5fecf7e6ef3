#include "engine/backend/Engine.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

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

#ifdef __EMSCRIPTEN__
// A page must hand control back to the browser after each frame, or it freezes: the browser's
// main loop calls one frame at a time at the display's rate. Run returns at once and the loop
// goes on until the player closes the page; everything the loop uses must outlive this call.
void Engine::Run(long maxFrames) {
    struct Loop {
        Engine* engine;
        long left;
    };
    static Loop loop;
    loop = {this, maxFrames};
    emscripten_set_main_loop_arg(
        [](void* arg) {
            auto* l = static_cast<Loop*>(arg);
            if (l->engine->scene_.application().quitRequested()) {
                emscripten_cancel_main_loop();
                return;
            }
            l->engine->Frame();
            if (l->left > 0 && --l->left == 0) emscripten_cancel_main_loop();
        },
        &loop, 0, false);
}
#else
void Engine::Run(long maxFrames) {
    for (long n = 0; !scene_.application().quitRequested() && (maxFrames <= 0 || n < maxFrames);
         ++n) {
        Frame();
        backend_.WaitForNextFrame(scene_);
    }
    backend_.LoopEnded();
}
#endif

}  // namespace velmora
