/*
 * Sets up a game from a Launch and plays it by what is on the screen. The finger actions read the
 * shown objects afresh through find or targets and tap the middle of one, and the checks read the
 * events that the harness has gathered. A failed ASSERT leaves just the method that it stands in,
 * so the caller runs on.
 */
#include "support/Play.h"

#include "platform/system/Files.h"
#include "script/play1/plan.h"
#include "script/play2/plan.h"
#include "script/play3/plan.h"

namespace mirrowen {
namespace {

// The documents are written before the harness starts the game, so that it finds them at launch.
// `path` is a real folder by then, because Play names TempFolder ahead of Harness among its bases.
HarnessOptions prepare(const Launch& launch, const std::filesystem::path& documents) {
    for (const auto& [name, content] : launch.documents) EXPECT_TRUE(writeFile(documents / name, content));
    return {.system = {launch.platform, launch.environment, documents, launch.resources},
            .seed = launch.seed,
            .clip = launch.clipLength,
            .frame = launch.frame,
            .screen = launch.screen,
            .withoutSounds = launch.withoutSounds,
            .devices = launch.devices};
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

Play::Play(const Launch& launch) : Harness(prepare(launch, path)), child_(launch.seed) {}

void Play::start(const std::string& miniGame) {
    ASSERT_TRUE(enter(miniGame)) << miniGame;
    ASSERT_TRUE(waitUntil([this] { return !global.isTouch; })) << miniGame;
}

void Play::reachMenu() {
    ASSERT_TRUE(waitUntil([this] { return scene() == global.menuScene() && !platform.scenes.isChanging(); }));
    wait(1600ms);
}

bool Play::waitForNextScene(Ms limit) {
    return waitUntil([this, first = scene()] { return scene() != first; }, limit);
}

void Play::press(BarButton button) {
    tapOn("btnsh.png");
    wait(300ms);
    // The pictures stand in the order of BarButton: skip is 2 and gives btns.png.
    tapOn(std::array{"btnh.png", "btnat.png", "btns.png"}.at(static_cast<std::size_t>(button)));
}

std::vector<Harness::Object> Play::find(const std::string& part) {
    std::vector<Object> found = objects();
    std::erase_if(found, [&part](const Object& object) { return !has(object.name, part); });
    return found;
}

void Play::tapOn(const std::string& part) {
    const std::vector<Object> found = find(part);
    ASSERT_FALSE(found.empty()) << part << " is not shown";
    // Objects come back to front, so of several matches this is the rearmost.
    tap(found.front().bounds.centre());
}

std::vector<Harness::Object> Play::targets() {
    const Rect barButton{720, 0, 800, 70};
    std::vector<Object> found = objectsIn(platform.scenes.current()->view);
    std::erase_if(found, [&](const Object& object) {
        const Point middle = object.bounds.centre();
        return !object.tappable || !platform.stageBounds().contains(middle) || barButton.contains(middle);
    });
    return found;
}

// A try without a tap, while input is locked or nothing is offered, still uses up one of the 500,
// so a pause of 3 s ends the loop after about 1500 s of game time. If the scene is solved without
// a tap, the time of the call is returned.
std::optional<Ms> Play::solveByTaps(Ms pause) {
    const Handle<Visit> visit = global.visit;
    const auto isOver = [&visit] { return !visit || !visit->isOpen(); };
    Ms lastTap = now();
    for (int tries = 0; tries < 500 && !isOver(); ++tries) {
        const std::vector<Object> offered = targets();
        if (!global.isTouch && !offered.empty()) {
            lastTap = now();
            tap(child_.pick(offered).bounds.centre());
        }
        waitUntil(isOver, pause);
    }
    if (!visit || !visit->endsBy(Ending::solved)) return std::nullopt;
    return lastTap;
}

std::vector<Harness::Event> Play::eventsOf(const std::string& what, const std::string& part) const {
    std::vector<Event> found;
    std::ranges::copy_if(events, std::back_inserter(found),
                         [&](const Event& event) { return event.what == what && has(event.text, part); });
    return found;
}

Names Play::spoken(Ms since) const {
    Names names;
    for (const Event& event : eventsOf("sound")) {
        // With an `audiopath` of "audio/", 6 long, "audio/number/3.mp3" has its last dot at 14,
        // and 14 - 6 = 8 characters stay: "number/3".
        const std::size_t from = global.audiopath.size();
        if (event.t >= since) names.push_back(event.text.substr(from, event.text.rfind('.') - from));
    }
    return names;
}

Names allMiniGames() {
    Names names;
    for (const JourneyPlan& plan : {play1::plan(), play2::plan(), play3::plan()}) {
        for (const SceneRow& row : plan.scenes) names.push_back(sceneName(plan.journey, row.number));
    }
    return names;
}

std::string testNameOf(const std::string& scene) {
    // Without a dot, npos + 1 wraps round to 0 and the whole name stays.
    std::string name = scene.substr(scene.find('.') + 1);
    std::ranges::replace(name, '.', '_');
    return name;
}

}  // namespace mirrowen
