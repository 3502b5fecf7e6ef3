#include "engine/backend/sdl/SdlBackend.h"

#include <SDL_ttf.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/backend/sdl/InBrowser.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/backend/sdl/RendererChoice.h"
#include "engine/backend/sdl/SdlBackendImpl.h"
#include "engine/backend/sdl/SystemOpener.h"
#include "engine/backend/sdl/WindowFit.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace velmora {

namespace {
bool HasDisplay() {
    if (kInBrowser) return true;  // the page's canvas
    // A chosen video driver (dummy, offscreen, x11, wayland) is the caller's business.
    for (const char* v : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* s = std::getenv(v); s && *s) return true;
    return false;
}
}  // namespace

SdlBackend::Impl::~Impl() {
    ui.reset();
    world.reset();
    painter.reset();
    text.reset();
    shapes.reset();
    recorder.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    // The sound device may be closing on its own thread still: it ends here.
    audio.reset();
    if (ttf) TTF_Quit();
    if (sdl) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last one out shuts SDL down fully, which also lets go of its desktop-bus connection.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void SdlBackend::Impl::Refit() {
    int w = 0, h = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_GetWindowSize(window, &ww, &wh);
    outputW = w;
    outputH = h;
    input.SetPixelScale(ww > 0 ? static_cast<float>(w) / static_cast<float>(ww) : 1.0f);
    box = Letterbox::Fit(w, h, aspectW, aspectH);
}

void SdlBackend::Impl::Draw(Scene& scene) {
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    // The bars, when there are any: the camera's background covers the drawing area itself.
    if (box.x != 0 || box.y != 0 || box.width != outputW || box.height != outputH) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    SDL_Rect vp{box.x, box.y, box.width, box.height};
    SDL_RenderSetViewport(renderer, &vp);
    // Nothing is drawn where an opaque window's panel will be drawn over it.
    SDL_Rect cover{};
    const GameObject* window =
        colliders ? nullptr : ui->FindCover(scene, box.width, box.height, cover);
    const GameObject* coverOwner = coverPanels ? window : nullptr;
    painter->SetCover(coverOwner ? &cover : nullptr);
    // Only the software renderer pays for blending by the pixel (and blends as the opaque dots
    // were made).
    painter->AllowFlatBackdrop(flatBackdrop && software);
    // The collider overlay draws straight to the window, between the world and the interface.
    const bool record = !colliders;
    if (record)
        recorder->BeginFrame(box.width, box.height, window && holdStillParts, holdStillParts);
    world->Draw(scene, box.width, box.height);
    if (colliders) colliders->Draw(scene, box.width, box.height);
    ui->Draw(scene, box.width, box.height, coverOwner);
    if (record) recorder->EndFrame();
}

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlBackend::~SdlBackend() = default;

std::unique_ptr<SdlBackend> SdlBackend::Open(const Options& o, Failure& failure,
                                             std::string& message) {
    failure = Failure::None;
    if (!HasDisplay()) {
        failure = Failure::NoDisplay;
        message = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    bool foundRegular = !o.fontPath.empty(), foundBold = false;
    std::string regular =
        o.fontPath.empty() ? TextCache::FindFont(false, foundRegular) : o.fontPath;
    std::string bold = TextCache::FindFont(true, foundBold);
    if (!foundRegular) {
        failure = Failure::NoFont;
        message =
            "the font " + regular + " is missing (install fonts-dejavu-core or set VELMORA_FONT)";
        return nullptr;
    }
    if (!foundBold) bold = regular;

    auto impl = std::make_unique<Impl>();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the first click into the window counts
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");        // touches are fingers of their own
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        failure = Failure::NoDisplay;
        message = std::string("cannot open the display: ") + SDL_GetError();
        return nullptr;
    }
    impl->sdl = true;
    if (TTF_Init() != 0) {
        failure = Failure::Other;
        message = std::string("cannot start the font renderer: ") + TTF_GetError();
        return nullptr;
    }
    impl->ttf = true;

    impl->aspectW = o.width > 0 ? o.width : 540;
    impl->aspectH = o.height > 0 ? o.height : 960;
    Uint32 flags = SDL_WINDOW_RESIZABLE | (o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    WindowPlace place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, impl->aspectW, impl->aspectH};
    const char* driver = SDL_GetCurrentVideoDriver();
    SDL_Rect area{};
    // A window on screen fits the display; a hidden or virtual one keeps the size asked for.
    if (!o.hidden && driver && std::strcmp(driver, "dummy") != 0 &&
        std::strcmp(driver, "offscreen") != 0 && SDL_GetDisplayUsableBounds(0, &area) == 0)
        place = FitWindow(impl->aspectW, impl->aspectH, area.x, area.y, area.w, area.h);
    impl->window =
        SDL_CreateWindow(o.title.c_str(), place.x, place.y, place.width, place.height, flags);
    if (!impl->window) {
        failure = Failure::NoDisplay;
        message = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, 90, 160);
    RendererPick pick = PickRenderer(impl->window, o.renderer, o.vsync);
    if (!pick.renderer) {
        failure = Failure::Other;
        message = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    impl->renderer = pick.renderer;
    impl->software = pick.software;
    impl->vsync = pick.vsync;
    impl->rendererName = pick.name;
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);

    impl->recorder = std::make_unique<FrameRecorder>(impl->renderer);
    impl->recorder->SetTargetFormat(SDL_GetWindowPixelFormat(impl->window));
    impl->shapes = std::make_unique<ShapeCache>(impl->renderer);
    impl->shapes->SetRecorder(impl->recorder.get());
    if (impl->software) impl->shapes->SetWindowFormat(SDL_GetWindowPixelFormat(impl->window));
    impl->text = std::make_unique<TextCache>(impl->renderer);
    impl->text->SetRecorder(impl->recorder.get());
    if (!impl->text->Open(regular, bold, message)) {
        failure = Failure::NoFont;
        return nullptr;
    }
    impl->painter = std::make_unique<Painter>(impl->renderer, *impl->shapes, impl->recorder.get());
    impl->world = std::make_unique<WorldDrawer>(*impl->painter, *impl->text);
    impl->ui = std::make_unique<UiDrawer>(*impl->painter, *impl->text);
    if (o.showColliders) impl->colliders = std::make_unique<ColliderOverlay>(impl->renderer);
    impl->audio = std::make_unique<SdlAudio>();
    impl->soundDue = o.sound;
    SDL_StartTextInput();
    impl->Refit();
    impl->lastFrameCall = impl->frameStart = SDL_GetPerformanceCounter();
    Log::Info("Window {}x{}, renderer {}{}", impl->outputW, impl->outputH, impl->rendererName,
              impl->vsync ? " with vsync" : "");
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

void SdlBackend::Attach(Scene& scene) {
    scene.screen().SetSize(impl_->box.width, impl_->box.height);
}

void SdlBackend::PollEvents(Scene& scene) {
    Impl& m = *impl_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          e.window.event == SDL_WINDOWEVENT_RESIZED))
            m.Refit();
        m.input.Handle(e, scene, m.box, m.outputW, m.outputH);
    }
    // Layout and presses follow the drawing area whenever the window changes size.
    if (scene.screen().width != m.box.width || scene.screen().height != m.box.height)
        scene.screen().SetSize(m.box.width, m.box.height);
}

double SdlBackend::FrameSeconds() {
    Uint64 now = SDL_GetPerformanceCounter();
    double s = static_cast<double>(now - impl_->lastFrameCall) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    impl_->lastFrameCall = now;
    return s;
}

void SdlBackend::Present(Scene& scene) {
    Impl& m = *impl_;
    m.Draw(scene);
    SDL_RenderPresent(m.renderer);
    if (!m.lastScene) Log::Info("First frame shown");
    m.lastScene = &scene;
    // The sound device opens once the first frame is up: a sound server answers in its own time
    // (tens of milliseconds), and its thread joins the game's only after the window has opened.
    if (m.soundDue) {
        m.soundDue = false;
        std::string note;
        m.audio->Open(note);
        Log::Info("Sound: {}", note);
    }
    // Sound after the picture: the first frame is not held back by the first sounds being made.
    m.audio->Update(scene);
    m.text->EndFrame();
    m.shapes->EndFrame();
    m.painter->EndFrame();
    m.ui->EndFrame();
}

void SdlBackend::WaitForNextFrame(const Scene& scene) {
    Impl& m = *impl_;
    const int fps = scene.clock().targetFrameRate;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 now = SDL_GetPerformanceCounter();
    // In a page the browser calls each frame at its display's rate and must never be held up.
    if (fps <= 0 || kInBrowser) {  // no limit asked for: vsync (if any) paces the frames
        m.frameStart = now;
        return;
    }
    const Uint64 period = freq / static_cast<Uint64>(fps);
    const Uint64 due = m.frameStart + period;
    // Sleep most of the wait, then yield through the last fraction of a millisecond: a sleep
    // can overshoot by that much, and spinning longer only burns the player's battery.
    while (now < due) {
        double left = static_cast<double>(due - now) / static_cast<double>(freq);
        if (left > 0.0004)
            std::this_thread::sleep_for(
                std::chrono::microseconds(static_cast<long>((left - 0.0003) * 1e6)));
        else
            std::this_thread::yield();
        now = SDL_GetPerformanceCounter();
    }
    // A frame that ran late starts the count again instead of rushing the next ones.
    m.frameStart = (now - due > period) ? now : due;
}

bool SdlBackend::Capture(const std::string& path) {
    Impl& m = *impl_;
    if (!m.lastScene) return false;
    // The software renderer keeps the shown frame in the window's pixels; the others do not keep
    // their back buffer after showing it, so the frame is drawn once more to read it.
    if (!m.software) m.Draw(*m.lastScene);
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, m.box.width, m.box.height, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels,
                                   s->pitch) == 0 &&
              WritePng(path, static_cast<const uint8_t*>(s->pixels), s->w, s->h, s->pitch);
    if (!ok) Log::Warn("Cannot write the picture {}", path);
    SDL_FreeSurface(s);
    return ok;
}

void SdlBackend::LoopEnded() {
    impl_->audio->CloseSoon();
}

void SdlBackend::OpenURL(const std::string& url) {
    Log::Info("Opening {}", url);
    OpenWithSystemHandler(url);
}

const char* SdlBackend::rendererName() const {
    return impl_->rendererName.c_str();
}
bool SdlBackend::soundSilent() const {
    return !impl_->audio->isOpen() || impl_->audio->silent();
}
int SdlBackend::drawingWidth() const {
    return impl_->box.width;
}
int SdlBackend::drawingHeight() const {
    return impl_->box.height;
}
long SdlBackend::textRasterizations() const {
    return impl_->text->rasterizations();
}
long SdlBackend::shapeRasterizations() const {
    return impl_->shapes->rasterizations();
}

}  // namespace velmora
