// The yardstick: the least that SDL needs to show two blended full-screen pictures.
//
//     mirrowen-bare FRAMES BACK FRONT

#include <SDL.h>
#include <SDL_image.h>

#include "Meter.h"

int main(int count, char** arguments) {
    using namespace mirrowen::bench;
    if (count != 4) return EXIT_FAILURE;

    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Init(SDL_INIT_VIDEO);
    // Asked for up front, or the renderer would have to open the window a second time.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                                          windowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    const auto layers = {IMG_LoadTexture(renderer, arguments[2]), IMG_LoadTexture(renderer, arguments[3])};
    for (SDL_Texture* layer : layers) {
        if (SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND) == 0) continue;
        std::cerr << SDL_GetError() << '\n';
        return EXIT_FAILURE;
    }

    std::vector<double> frames;
    for (int left = std::stoi(arguments[1]); left > 0; --left) {
        const double start = processCpu();
        SDL_PumpEvents();
        for (SDL_Texture* layer : layers) SDL_RenderCopy(renderer, layer, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (frames.empty()) reportFirstFrame();
        frames.push_back(processCpu() - start);
    }
    report("frame", median(frames));
    report("peakMemory", megabytes("VmHWM:"));
    SDL_Quit();
}
