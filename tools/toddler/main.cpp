// mirrowen-toddler FIRST_SEED [GAMES]: seeded random input against the real game.
//
// Each seed is one fresh game of 10,000 events. Seeds take turns between a touch screen and a TV, and
// between all sounds and none. A seed is printed before it is played, so that even a crash can be replayed.
#include <unistd.h>

#include <iostream>

#include "toddler/Toddler.h"

namespace mirrowen {
namespace {

constexpr int eventsPerGame = 10'000;

void playGame(std::uint64_t seed, SystemInfo system, Tally& tally) {
    system.platform = seed % 2 == 0 ? "android" : "tvos";
    const bool withoutSounds = seed % 4 >= 2;
    std::cout << "seed " << seed << ": " << system.platform << (withoutSounds ? ", no sounds" : "") << '\n'
              << std::flush;

    std::filesystem::remove_all(system.documents);
    Toddler toddler({.system = system, .seed = seed, .withoutSounds = withoutSounds}, tally);
    try {
        for (const long last = tally.events + eventsPerGame; tally.events < last;) toddler.act();
    } catch (const Foul& foul) {
        throw Foul(std::string(foul.what()) + "; replay with: mirrowen-toddler " + std::to_string(seed));
    }
}

int run(const Names& arguments, const std::filesystem::path& documents) try {
    if (arguments.empty() || arguments.size() > 2)
        throw StartError("usage: mirrowen-toddler FIRST_SEED [GAMES]");
    const std::uint64_t first = std::stoull(arguments[0]);
    const std::uint64_t games = arguments.size() > 1 ? std::stoull(arguments[1]) : 1;
    SystemInfo system = SystemInfo::fromEnvironment();
    system.environment = Environment::simulator;
    system.documents = documents;

    Tally tally;
    for (std::uint64_t seed = first; seed < first + games; ++seed) playGame(seed, system, tally);
    std::cout << tally.events << " events, " << tally.scenes.size() << " different scenes, " << tally.visits
              << " visits, " << tally.solves << " solved, " << tally.rewards << " reward maps, left alone "
              << tally.leftAlone << " times\n";
    return 0;
} catch (const std::exception& error) {
    std::cerr << "mirrowen-toddler: " << error.what() << '\n';
    return 1;
}

}  // namespace
}  // namespace mirrowen

int main(int argc, char** argv) {
    const auto documents =
        std::filesystem::temp_directory_path() / ("mirrowen-toddler-" + std::to_string(getpid()));
    const int status = mirrowen::run({argv + 1, argv + argc}, documents);
    std::filesystem::remove_all(documents);
    return status;
}
