// The least that any game does to show a frame. It then stops itself, to be measured.

#include <SDL.h>

#include <csignal>

int main() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Renderer* const renderer = SDL_CreateRenderer(SDL_CreateWindow("Bare", 0, 0, 540, 960, 0), -1, 0);
    if (!renderer)
        return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    return std::raise(SIGSTOP);
}
