#include "engine/backend/sdl/RendererChoice.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/backend/sdl/InBrowser.h"

namespace velmora {

namespace {

// A render node under /dev/dri means a graphics driver is there to accelerate drawing.
bool HasGpu() {
    if (kInBrowser) return true;  // WebGL, which falls back to the browser's own rasteriser
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

// The OpenGL renderer string names the rasteriser; these are the CPU ones.
bool OpenGlIsSoftware() {
    if (kInBrowser) return false;  // WebGL's renderer string names no rasteriser
    using GetString = const unsigned char* (*)(unsigned int);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!get) return false;
    const unsigned char* s = get(0x1F01);  // GL_RENDERER
    if (!s) return false;
    const char* name = reinterpret_cast<const char*>(s);
    for (const char* soft : {"llvmpipe", "softpipe", "Software", "swrast"})
        if (std::strstr(name, soft)) return true;
    return false;
}

RendererPick Software(SDL_Window* window) {
    // Draw straight into the window's own pixels rather than through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    RendererPick p;
    p.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    p.software = true;
    return p;
}

}  // namespace

RendererPick PickRenderer(SDL_Window* window, std::string preference, bool vsync) {
    if (const char* env = std::getenv("VELMORA_RENDERER"); env && *env) preference = env;
    const char* driver = SDL_GetCurrentVideoDriver();
    bool virtualDisplay =
        driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
    bool wantSoftware =
        preference == "software" || (preference == "auto" && (virtualDisplay || !HasGpu()));

    RendererPick pick;
    if (!wantSoftware) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        pick.renderer = SDL_CreateRenderer(window, -1, flags);
        SDL_RendererInfo info{};
        if (pick.renderer && SDL_GetRendererInfo(pick.renderer, &info) == 0) {
            pick.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
            pick.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
            bool gl = std::strncmp(info.name, "opengl", 6) == 0;
            if (preference == "auto" && gl && OpenGlIsSoftware()) {
                SDL_DestroyRenderer(pick.renderer);
                pick = {};
            }
        }
    }
    if (!pick.renderer) pick = Software(window);
    SDL_RendererInfo info{};
    if (pick.renderer && SDL_GetRendererInfo(pick.renderer, &info) == 0) pick.name = info.name;
    return pick;
}

}  // namespace velmora
