#pragma once
// The desktop backend without a display: SDL's dummy video and audio drivers, a hidden window,
// and a scene attached to it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Engine.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlBackendImpl.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

inline void UseDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

struct DummyWindow {
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<Engine> engine;

    // `dataFolder`: the game's data folder, for a screen that saves (the game's own).
    explicit DummyWindow(ScreenBuilder builder, int width = 540, int height = 960,
                         const std::string& dataFolder = "") {
        UseDummyDrivers();
        SdlBackend::Options o;
        o.width = width;
        o.height = height;
        o.hidden = true;
        SdlBackend::Failure failure;
        std::string message;
        backend = SdlBackend::Open(o, failure, message);
        if (!backend) {
            ADD_FAILURE() << "the backend did not open: " << message;
            return;
        }
        scene = std::make_unique<Scene>();
        scene->application().persistentDataPath = dataFolder;
        backend->Attach(*scene);
        engine = std::make_unique<Engine>(*scene, *backend);
        scene->SetBuilder(std::move(builder));
        scene->Load();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame();
    }
    SdlBackend::Impl& impl() { return backend->impl(); }
    // The shown frame's pixels (ARGB), row by row.
    std::vector<uint32_t> Pixels() {
        SdlBackend::Impl& m = impl();
        std::vector<uint32_t> px(static_cast<size_t>(m.box.width) * m.box.height);
        SDL_RenderSetViewport(m.renderer, nullptr);
        SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(),
                             m.box.width * 4);
        return px;
    }
};

// A widget image on the canvas, anchored at its lower left corner and placed by its centre in
// canvas units: the pieces the drawing tests build their windows from.
inline GameObject* UiImage(Scene& s, const char* name, Transform* parent, Vec2 centre, Vec2 size,
                           Color color, Shape shape = Shape::RoundedRect) {
    GameObject* go = s.CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(centre);
    auto* img = go->AddComponent<Image>();
    img->shape = shape;
    img->color = color;
    return go;
}

}  // namespace velmora
