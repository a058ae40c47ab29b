// What the game's start-up and memory are measured against: an SDL2 window of the same size that shows
// one picture, either through SDL's renderer or, with --surface, through the window's own pixels.

#include <SDL.h>

#include <string_view>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const bool useSurface = argc > 2 && std::string_view(argv[2]) == "--surface";
    if (useSurface) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Surface* picture = SDL_LoadBMP(argv[1]);
    SDL_Window* window = picture ? SDL_CreateWindow("Bare", 0, 0, picture->w, picture->h, 0) : nullptr;
    if (!window) return 1;

    SDL_Renderer* renderer = useSurface ? nullptr : SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* texture = renderer ? SDL_CreateTextureFromSurface(renderer, picture) : nullptr;
    SDL_Event event{};
    do {
        if (renderer) {
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        } else {
            SDL_BlitSurface(picture, nullptr, SDL_GetWindowSurface(window), nullptr);
            SDL_UpdateWindowSurface(window);
        }
    } while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
}
