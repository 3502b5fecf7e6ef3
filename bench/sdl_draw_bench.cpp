// Drawing a busy frame on the desktop backend: 300 moving sprites and 40 labels at 1080 x 1920,
// through SdlBackend::Present, against a bare SDL loop that issues the same draw calls straight
// to the same renderer (textures made beforehand, nothing looked up). Also counts heap
// allocations in a steady frame of ours (target: none). Needs a display: run under
// xvfb-run -s "-screen 0 1080x1920x24".
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlBackendImpl.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "bench/AllocationCounter.h"

using namespace velmora;

namespace {

constexpr int kSprites = 300, kLabels = 40, kW = 1080, kH = 1920;
constexpr float kOrtho = 8, kUnit = kH / (2 * kOrtho);  // pixels per world unit
const Shape kShapes[] = {Shape::Rect, Shape::Circle, Shape::RoundedRect, Shape::Capsule,
                         Shape::Star};

struct Bench {
    std::unique_ptr<SdlBackend> backend;
    Scene scene;
    std::vector<Transform*> sprites;
    std::vector<Text*> labels;
    long frame = 0;

    // Where sprite i is in frame f, in world units: columns drifting down, swaying.
    static Vec3 Position(int i, long f) {
        float x = -4.2f + 0.6f * static_cast<float>(i % 15) + 0.2f * std::sin(0.05f * f + i);
        float y = 7.5f - 0.8f * static_cast<float>(i / 15) - std::fmod(0.01f * f, 0.8f);
        return {x, y, 0};
    }
    static Vec2 Size(int i) { return {0.5f, i % 5 == 3 ? 0.3f : 0.5f}; }
    static Color Tint(int i) {
        return Color::Hex(0x204060u + static_cast<unsigned>(i) * 0x030507u);
    }

    bool Open() {
        SdlBackend::Options o;
        o.width = kW;
        o.height = kH;
        o.sound = false;
        o.vsync = false;
        SdlBackend::Failure failure;
        std::string message;
        backend = SdlBackend::Open(o, failure, message);
        if (!backend) {
            std::fprintf(stderr, "sdl_draw_bench: %s\n", message.c_str());
            return false;
        }
        backend->Attach(scene);
        scene.SetBuilder([this](Scene& s) {
            GameObject* cam = s.CreateObject("Main Camera");
            cam->tag = "MainCamera";
            cam->AddComponent<Camera>()->orthographicSize = kOrtho;
            for (int i = 0; i < kSprites; ++i) {
                GameObject* go = s.CreateObject("Sprite");
                auto* r = go->AddComponent<SpriteRenderer>();
                r->shape = kShapes[i % 5];
                r->size = Size(i);
                r->color = Tint(i);
                go->transform()->SetPosition(Position(i, 0));
                sprites.push_back(go->transform());
            }
            GameObject* canvas = s.CreateObject("Canvas");
            canvas->AddComponent<Canvas>();
            for (int i = 0; i < kLabels; ++i) {
                GameObject* go = s.CreateObject("Label", canvas->transform());
                auto* rt = go->AddComponent<RectTransform>();
                rt->anchorMin = rt->anchorMax = {0, 0};
                rt->sizeDelta = {500, 44};
                rt->SetAnchoredPosition({270.0f + 540.0f * (i % 2), 60.0f + 45.0f * (i / 2)});
                auto* t = go->AddComponent<Text>();
                t->text = "Label " + std::to_string(i) + ": 12345";
                t->fontSize = 36;
                t->color = Color::White();
                labels.push_back(t);
            }
        });
        scene.Load();
        return true;
    }

    void Move() {
        ++frame;
        for (int i = 0; i < kSprites; ++i)
            sprites[static_cast<size_t>(i)]->SetPosition(Position(i, frame));
    }
};

Bench* gBench = nullptr;

void BM_SdlBackendPresent(benchmark::State& state) {
    Bench& b = *gBench;
    for (int i = 0; i < 10; ++i) {  // warm the caches
        b.Move();
        b.backend->Present(b.scene);
    }
    long frames = 0, allocations = 0;
    for (auto _ : state) {
        b.Move();
        long before = gAllocations.load();
        b.backend->Present(b.scene);
        allocations += gAllocations.load() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
}

// The same pictures drawn by hand: the masks and label textures made beforehand, then per frame
// only the positions, the tints and the copies.
void BM_BareSdlLoop(benchmark::State& state) {
    Bench& b = *gBench;
    SdlBackend::Impl& m = b.backend->impl();
    SDL_Renderer* r = m.renderer;
    std::vector<SDL_Texture*> masks(kSprites, nullptr);
    for (int i = 0; i < kSprites; ++i) {
        Vec2 s = Bench::Size(i);
        int w = static_cast<int>(std::lround(s.x * kUnit)),
            h = static_cast<int>(std::lround(s.y * kUnit));
        if (kShapes[i % 5] == Shape::Rect) continue;
        // Asked for twice, as two frames would: the colour is baked into the texture.
        Color c = Bench::Tint(i);
        Rgba8 c8 = ToRgba8(c);
        int radius = static_cast<int>(std::lround(std::min(w, h) * 0.2f));
        m.shapes->Get(kShapes[i % 5], w, h, radius, 0, c8);
        masks[static_cast<size_t>(i)] = m.shapes->Get(kShapes[i % 5], w, h, radius, 0, c8).texture;
    }
    std::vector<TextCache::Label> text;
    std::vector<SDL_Rect> textAt;
    for (int i = 0; i < kLabels; ++i) {
        Text* t = b.labels[static_cast<size_t>(i)];
        // Keyed beside the backend's own entry, so neither disturbs the other's texture.
        const void* key = reinterpret_cast<const char*>(t) + 1;
        text.push_back(m.text->Get(key, t->text, 36, false, TextAlign::MiddleCenter, Rgba8{}));
        float cx = 270.0f + 540.0f * (i % 2), cy = kH - (60.0f + 45.0f * (i / 2));
        textAt.push_back({static_cast<int>(cx - text.back().width * 0.5f),
                          static_cast<int>(cy - text.back().height * 0.5f), text.back().width,
                          text.back().height});
    }
    long frame = b.frame;
    for (auto _ : state) {
        ++frame;
        // The window is exactly the game's size: no bars to clear, as in the backend.
        SDL_Rect vp{m.box.x, m.box.y, m.box.width, m.box.height};
        SDL_RenderSetViewport(r, &vp);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0x87, 0xCE, 0xEB, 255);
        SDL_RenderFillRect(r, nullptr);
        for (int i = 0; i < kSprites; ++i) {
            Vec3 p = Bench::Position(i, frame);
            Vec2 s = Bench::Size(i);
            Color c = Bench::Tint(i);
            float cx = kW * 0.5f + p.x * kUnit, cy = kH * 0.5f - p.y * kUnit, w = s.x * kUnit,
                  h = s.y * kUnit;
            Uint8 cr = ColorByte(c.r), cg = ColorByte(c.g), cb = ColorByte(c.b);
            if (SDL_Texture* t = masks[static_cast<size_t>(i)]) {
                SDL_FRect d{cx - w * 0.5f, cy - h * 0.5f, w, h};
                SDL_RenderCopyF(r, t, nullptr, &d);
            } else {
                SDL_SetRenderDrawColor(r, cr, cg, cb, 255);
                SDL_FRect d{cx - w * 0.5f, cy - h * 0.5f, w, h};
                SDL_RenderFillRectF(r, &d);
            }
        }
        for (int i = 0; i < kLabels; ++i) {
            SDL_RenderCopy(r, text[static_cast<size_t>(i)].texture, nullptr,
                           &textAt[static_cast<size_t>(i)]);
        }
        SDL_RenderPresent(r);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Bench b;
    if (!b.Open()) return 0;  // no display: nothing to measure
    gBench = &b;
    benchmark::RegisterBenchmark("SdlBackendPresent", BM_SdlBackendPresent)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BareSdlLoop", BM_BareSdlLoop)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gBench = nullptr;
    return 0;
}
