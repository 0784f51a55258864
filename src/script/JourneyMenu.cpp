/*
 * Runs the menu on which a journey is chosen by tapping its vehicle, or at random by tapping the
 * logo. The constructor builds everything that moves with an alpha of 0; didShow then brings in
 * the logo and the vehicles, and a second later acceptTaps attaches the handlers. A tapped vehicle
 * drives off the stage before the journey starts, while the logo starts one at once. Until a
 * vehicle is chosen, a timer sends a hand round the vehicles as a hint.
 */
#include "script/JourneyMenu.h"

#include "config.h"
#include "script/journey/playManager.h"
#include "script/lib/libAnimation.h"

namespace mirrowen {
namespace {

/// From the sky at the top right down to the water.
constexpr std::array<Point, 3> vehiclePlaces{{{590, 130}, {400, 270}, {280, 410}}};

// Swings the hand about home without end, as each move starts the next one the other way. From a
// first move to -5, the offsets go on as 10, -10, 10, until the hand's animations are stopped.
void wiggle(Node& hand, double home, double to, Ms time) {
    hand.animate({.x = home + to, .time = time, .onComplete = [&hand, home, to] {
                      wiggle(hand, home, to < 0 ? 10 : -10, 300ms);
                  }});
}

}  // namespace

JourneyMenu::JourneyMenu(Game& game) : Scene(game.platform), game(game), global(game.global) {
    addLandscape();
    logo_ = &view.addImage("image/logo.png", {.x = 30, .y = 20, .alpha = 0});
    logo_->anchorX = logo_->anchorY = 0;
    for (const Journey journey : allJourneys) {
        const Point place = vehiclePlaces[indexOf(journey)];
        Vehicle& vehicle = Zubi::newZubi(view, journey);
        vehicle.place({.x = place.x, .y = place.y, .alpha = 0});
        vehicles[indexOf(journey)] = &vehicle;
    }
    hand_ = &view.addImage("image/hand.png", {.rotation = 90, .alpha = 0});
}

void JourneyMenu::addLandscape() {
    Random& random = platform.random;
    view.addImage("image/bgmenu_1.png", config::centred);
    view.addImage("image/bgmenu_2.png", config::centred);
    for (int i = 1; i <= 6; ++i) {
        const std::string wave = "image/song" + std::to_string(random.between(1, 2)) + ".png";
        // The first wave starts from 50 and the sixth from 800, each shifted right by 20 to 100.
        // The shifts differ by less than the step of 150, so the waves stay in order.
        view.addImage(wave, {.x = 150.0 * i - 100 + 10 * random.between(2, 10),
                             .y = 425.0 + 10 * random.between(1, 4),
                             .alpha = 0.3});
    }
    view.addImage("image/sen1.png", {500, 460});
    view.addImage("image/sen2.png", {760, 460});
    view.addImage("image/sen3.png", {680, 440});
}

void JourneyMenu::willShow() {
    // In front of the buttons that a menu has added.
    hand_->toFront();
    // Raised after the hand, so the first vehicle covers it where they overlap.
    vehicles.front()->toFront();

    platform.host.settings.maySleep = true;
    // A round of three vehicles takes 3 * 2 = 6 seconds, so it is over before the next one begins.
    timerHand_ = global.every(*this, 15s, [this](int) {
        hand_->alpha = 1;
        hint({vehicles.begin(), vehicles.end()});
    });
    game.control.hide();
    game.zubi.hide();
    global.countComplete = 0;
}

void JourneyMenu::didShow() {
    libAnimation::show(*logo_, {.name = topAlpha});
    // Coming from the loading scene, or with no journey chosen yet, all the vehicles make their
    // first entrance.
    const bool hasTravelled = global.view && platform.scenes.previousName() != "script.load";
    for (const Journey journey : allJourneys) {
        if (hasTravelled) {
            bringBack(journey);
        } else {
            bringIn(journey);
        }
    }
    global.after(*this, 1000ms, [this] { acceptTaps(); });
}

void JourneyMenu::bringIn(Journey journey) {
    Vehicle& vehicle = *vehicles[indexOf(journey)];
    const auto settle = [&vehicle] {
        vehicle.dung(1);
        vehicle.effect();
    };
    // The starts are staggered at 100, 400 and 700 ms. The last entrance runs until about 1500 ms,
    // so taps are accepted while it is still under way.
    global.after(*this, 100ms + 300ms * indexOf(journey), [&vehicle, settle] {
        libAnimation::show(vehicle, {.name = leftAlpha, .time = 800ms, .len = 200, .onComplete = settle});
    });
}

/// The vehicle that has been out comes home from the right; the others have waited.
void JourneyMenu::bringBack(Journey journey) {
    Vehicle& vehicle = *vehicles[indexOf(journey)];
    const auto settle = [&vehicle] {
        vehicle.alpha = 1;
        vehicle.faceRight();
        vehicle.effect();
    };
    // Vehicles that stayed behind skip the entrance, but still need settle, since they were built
    // with an alpha of 0.
    if (journey != global.view) {
        settle();
        return;
    }
    vehicle.faceLeft();
    libAnimation::show(vehicle, {.name = rightAlpha, .time = 800ms, .len = 200, .onComplete = settle});
}

void JourneyMenu::acceptTaps() {
    logo_->tap = [this](Point) {
        // The logo and the vehicles share this flag, so the first tap decides and later ones are
        // swallowed.
        if (std::exchange(isTouch, true)) return true;
        game.switchJourney(platform.random.pick(allJourneys));
        startJourney();
        return true;
    };
    for (const Journey journey : allJourneys) {
        vehicles[indexOf(journey)]->tap = [this, journey](Point) {
            if (!std::exchange(isTouch, true)) driveOff(journey);
            return true;
        };
    }
    onReady();
}

void JourneyMenu::driveOff(Journey journey) {
    hand_->alpha = 0;
    // Otherwise the timer could show the hand again while the vehicle drives off.
    timerHand_.cancel();
    onChosen();
    game.switchJourney(journey);

    Vehicle& vehicle = *vehicles[indexOf(journey)];
    vehicle.chay();
    vehicle.stopAnimations();
    vehicle.alpha = 1;  // the ship may still be fading in
    const double offStage = config::stageSize.width + vehicle.contentWidth();
    // One millisecond for each point, so every vehicle drives at the same speed: 800 points take
    // 800 ms.
    const Ms time(offStage - vehicle.x);
    vehicle.animate({.x = offStage, .time = time});
    // Registered, so that a menu that is left meanwhile starts nothing.
    global.after(*this, time, [this] { startJourney(); });
}

// The journey must have been switched before this, as both callers do.
void JourneyMenu::startJourney() {
    game.playManager->gotoPlay();
    platform.host.settings.maySleep = false;
}

/// Points at each of these vehicles for two seconds, in any order.
void JourneyMenu::hint(std::vector<Vehicle*> left) {
    // The old swing must end first, or it would pull the hand back to the previous vehicle.
    hand_->stopAnimations();
    if (left.empty()) {
        hand_->alpha = 0;
        return;
    }
    const Vehicle& vehicle = *platform.random.take(left);
    hand_->moveTo(vehicle.x + vehicle.contentWidth() / 2, vehicle.y);
    wiggle(*hand_, hand_->x, -5, 150ms);
    // The list is copied without the vehicle just taken, so it shrinks from three to none, and the
    // empty one hides the hand. Nothing here raises the hand's alpha, so a round that outlives a
    // choice stays invisible.
    global.after(*this, 2s, [this, left] { hint(left); });
}

}  // namespace mirrowen
