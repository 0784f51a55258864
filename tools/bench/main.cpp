// Measures the real game for bench.py, one job in a process, so that no job's memory counts in another's.
//
//     mirrowen-bench launch | tour SCENES | marathon GAMES | undrawn GAMES | touch

#include <algorithm>
#include <thread>

#include "Meter.h"
#include "platform/sdl/App.h"
#include "platform/sdl/FramePacer.h"
#include "playtest/Harness.h"
#include "script/journey/playManager.h"

namespace mirrowen::bench {
namespace {

constexpr Ms frame = sdl::FramePacer::period;

/// The game as `main` starts it, but at the benchmark's size and with a fixed seed.
struct WindowedGame {
    sdl::App app{config::appName, {windowWidth, windowHeight}, SystemInfo::fromEnvironment()};
    Platform platform{app.backend(1), config::stageSize};
    Game game{platform};
};

void startJourney(Game& game, Journey journey) {
    game.switchJourney(journey);
    game.playManager->gotoPlay();
}

/// Looks at the current mini-game for a while, lets it play itself, and ends when the next one is entered.
/// `runFrame` is given the number of the frame within the visit.
void playThrough(Game& game, const std::function<void(int)>& runFrame) {
    constexpr int framesToLook = 180;
    constexpr Point middleGift{560, 240};
    const Handle<Visit> visit = game.global.visit;
    for (int number = 0; visit; ++number) {
        if (number > 60 * 600) throw std::runtime_error(game.platform.scenes.currentName() + " never ends");
        if (number >= framesToLook && visit->isOpen() && !game.global.isTouch) game.playManager->autoPlay();
        if (!visit->isOpen() && number % 60 == 0) {  // a reward map waits for this
            game.platform.input.touch(TouchPhase::began, middleGift);
            game.platform.input.touch(TouchPhase::ended, middleGift);
        }
        runFrame(number);
    }
}

/// Each journey in turn for all of its mini-games, with a reward map after every ninth.
void playMany(Game& game, int games, const std::function<void(int)>& runFrame) {
    for (std::size_t turn = 0, played = 0; std::cmp_less(played, games); ++turn) {
        const JourneyPlan& plan = game.plans.at(turn % game.plans.size());
        startJourney(game, plan.journey);
        for (std::size_t left = std::max<std::size_t>(plan.scenes.size(), 9);
             left > 0 && std::cmp_less(played, games); --left, ++played) {
            ++game.global.countComplete;
            playThrough(game, runFrame);
        }
    }
}

void launch() {
    WindowedGame run;
    run.app.runFrame(run.platform, frame);
    reportFirstFrame();
}

/// Every frame round a change of scene is drawn, and a sample of the others.
void tourMiniGame(WindowedGame& run, bool isReachedBySlide) {
    constexpr int framesOfChange = 20;
    constexpr int sampleEvery = 8;
    const std::string name = run.platform.scenes.currentName();
    const Handle<Visit> visit = run.game.global.visit;
    const Group& view = run.platform.scenes.current()->view;
    std::vector<double> still;
    std::vector<double> sliding;

    playThrough(run.game, [&](int number) {
        const auto begun = std::chrono::steady_clock::now();
        const bool isSliding = view.x < 0;
        const double processStart = processCpu();
        const double threadStart = threadCpu();
        run.platform.step(frame);
        const bool isChange = !visit || (isReachedBySlide && number < framesOfChange);
        if (!isChange && number % sampleEvery != 0) return;
        run.app.runFrame(run.platform, 0ms);
        if (isChange) {
            report("change", threadCpu() - threadStart, run.platform.scenes.currentName());
            std::this_thread::sleep_until(begun + frame);  // the decoder gets the time that it has in play
        } else {
            (isSliding ? sliding : still).push_back(processCpu() - processStart);
        }
    });
    report("scene", median(still), name);
    report("slide", median(sliding), name);
}

void tour(std::size_t scenesOfEach) {
    WindowedGame run;
    for (const JourneyPlan& plan : run.game.plans) {
        run.platform.scenes.gotoScene("script.menu");
        for (int count = 0; count < 60; ++count) run.app.runFrame(run.platform, frame);
        startJourney(run.game, plan.journey);
        for (std::size_t count = 0; count < std::min(scenesOfEach, plan.scenes.size()); ++count) {
            tourMiniGame(run, count > 0);
        }
        run.game.global.countComplete = run.game.global.cWin;
        playThrough(run.game, [&](int number) {
            number % 8 == 0 ? run.app.runFrame(run.platform, frame) : run.platform.step(frame);
        });
    }
    report("peakMemory", megabytes("VmHWM:"));
}

void marathon(int games) {
    WindowedGame run;
    const auto runFrame = [&](int number) {
        number % 200 == 60 ? run.app.runFrame(run.platform, frame) : run.platform.step(frame);
    };
    for (const auto& [when, count] : {std::pair{"early", games / 5}, {"late", games - games / 5}}) {
        playMany(run.game, count, runFrame);
        // Counted on the bare skeleton both times, so that like is compared with like.
        run.platform.scenes.gotoScene("script.play1.playMau");
        for (int number = 0; number < 180; ++number) run.app.runFrame(run.platform, frame);
        report("objects", run.platform.root.descendants(), when);
        report("tweens", static_cast<double>(run.platform.tweens.count()), when);
        report("timers", static_cast<double>(run.platform.timers.count()), when);
        report("textures", static_cast<double>(run.platform.renderer.textureBytes()) / (1 << 20), when);
        report("memory", megabytes("VmRSS:"), when);
    }
    report("textureBudget", sdl::TextureCache::budget >> 20);
}

void undrawn(int games) {
    Harness harness({.system = SystemInfo::fromEnvironment()});
    const double start = threadCpu();
    playMany(harness.game, games, [&](int) { harness.platform.step(frame); });
    report("speed", harness.now().count() / (threadCpu() - start));
}

/// Whether a finger on one of the scene's targets starts a sound before the clock has moved at all.
bool answersAtOnce(Harness& harness) {
    harness.waitUntil([&] { return !harness.game.global.isTouch; });
    harness.wait(1s);
    harness.events.clear();
    for (const Harness::Object& object : Harness::objectsIn(harness.platform.scenes.current()->view)) {
        if (object.tappable) harness.tap(object.bounds.centre());
        if (std::ranges::count(harness.events, "sound", &Harness::Event::what) > 0) return true;
    }
    return false;
}

void touch() {
    Harness harness({.system = SystemInfo::fromEnvironment()});
    for (const JourneyPlan& plan : harness.game.plans) {
        for (const SceneRow& row : plan.scenes) {
            harness.enter(sceneName(plan.journey, row.number));
            report("atOnce", answersAtOnce(harness) ? 1 : 0, harness.scene());
        }
    }
    report("audioBuffer", sdl::Mixer::bufferSamples);
}

}  // namespace
}  // namespace mirrowen::bench

int main(int count, char** arguments) try {
    using namespace mirrowen::bench;
    const std::string job = count > 1 ? arguments[1] : "";
    const int amount = count > 2 ? std::stoi(arguments[2]) : 0;
    if (job == "launch") {
        launch();
    } else if (job == "tour") {
        tour(amount);
    } else if (job == "marathon") {
        marathon(amount);
    } else if (job == "undrawn") {
        undrawn(amount);
    } else if (job == "touch") {
        touch();
    } else {
        throw std::runtime_error("unknown job; use ./run bench");
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
