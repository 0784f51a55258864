/*
 * Creates the app, the platform and the game in order of need, so that they are destroyed in
 * reverse, and turns a StartError into a message and a failing exit code.
 */
#include <ctime>
#include <iostream>

#include "Game.h"
#include "platform/sdl/App.h"

int main() {
    using namespace mirrowen;
    try {
        sdl::App app(config::appName, config::stageSize, SystemInfo::fromEnvironment());
        Platform platform(app.backend(std::time(nullptr)), config::stageSize);
        Game game(platform);
        app.run(platform);
    } catch (const StartError& error) {
        std::cerr << config::appName << " cannot start: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
