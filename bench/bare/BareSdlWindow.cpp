// The yardstick for the game's start and footprint: a bare SDL2 + SDL_ttf program that opens a
// window the game's size with the renderer the game would pick on this machine, opens the
// game's font, draws one line of text and shows it (saying so on standard error, as the game's
// log does), then keeps showing frames until it has shown as many as asked.
//
//   bare_sdl_window [frames] [software|accelerated]
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 1;
    const bool software = argc <= 2 || std::strcmp(argv[2], "accelerated") != 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          540, 960, SDL_WINDOW_SHOWN);
    if (!window) return 1;
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 48);
    if (!r || !font) return 1;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, "Bare window", SDL_Color{255, 255, 255, 255});
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_Rect at{20, 20, s->w, s->h};
    SDL_FreeSurface(s);
    for (int i = 0; i < frames; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(r, 40, 30, 90, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, t, nullptr, &at);
        SDL_RenderPresent(r);
        if (i == 0) std::fputs("First frame shown\n", stderr);
        if (i + 1 < frames) SDL_Delay(11);
    }
    SDL_DestroyTexture(t);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
