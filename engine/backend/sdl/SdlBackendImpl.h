#pragma once
// The parts of the desktop backend, shared by SdlBackend.cpp and the backend's own tests and
// benchmark. Nothing outside engine/backend/sdl (and its tests) includes this.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/ColliderOverlay.h"
#include "engine/backend/sdl/FrameRecorder.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/Painter.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/ShapeCache.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/backend/sdl/UiDrawer.h"
#include "engine/backend/sdl/WorldDrawer.h"

namespace velmora {

struct SdlBackend::Impl {
    ~Impl();
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::string rendererName;
    bool software = false;
    bool vsync = false;
    int aspectW = 9, aspectH = 16;
    Letterbox box;
    int outputW = 0, outputH = 0;
    std::unique_ptr<FrameRecorder> recorder;
    std::unique_ptr<ShapeCache> shapes;
    std::unique_ptr<TextCache> text;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<WorldDrawer> world;
    std::unique_ptr<UiDrawer> ui;
    std::unique_ptr<ColliderOverlay> colliders;  // only with Options::showColliders
    std::unique_ptr<SdlAudio> audio;
    bool soundDue = false;  // the device opens after the first frame shown
    SdlInput input;
    Scene* lastScene = nullptr;
    Uint64 lastFrameCall = 0;
    Uint64 frameStart = 0;
    bool ttf = false, sdl = false;
    // Leave out what an opaque window's panel covers (off only to compare pictures in checks).
    bool coverPanels = true;
    // Compose what a modal window's frame begins with once, while it holds still, and copy it
    // (off only to compare pictures in checks).
    bool holdStillParts = true;
    // Draw the world's backdrop with what is known of it (FlatBackdrop; off only to compare
    // pictures in checks).
    bool flatBackdrop = true;

    // Reads the window's size and fits the drawing area to it.
    void Refit();
    // Draws one frame of the scene into the back buffer, without showing it.
    void Draw(Scene& scene);
};

}  // namespace velmora
