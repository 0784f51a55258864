/*
 * Runs the life of one mini-game, from its entrance to the change of scene. The constructor builds
 * the views and starts the spoken title, and `didShow` locks input and calls `showEff`, whose
 * `startPlayAfter` opens play. From then on the visit decides the end: whichever claims it first,
 * the child's solution or auto play, shuts out the other. Both normally lead to `leaveAfter`, and
 * `willHide` closes the visit and cancels what is still pending.
 */
#include "script/journey/MiniGame.h"

#include "config.h"
#include "control/presetControls.h"
#include "script/journey/playManager.h"

namespace mirrowen {
namespace {

/// The bare skeleton has no number, and so no row among the titles.
TitleRow titleOf(const Setup& setup) {
    return setup.number > 0 ? Global::title.of(setup.plan.journey, setup.number) : TitleRow{"", "play_mau"};
}

}  // namespace

MiniGame::MiniGame(const Setup& setup)
    : Scene(setup.game.platform),
      game(setup.game),
      global(game.global),
      random(platform.random),
      curView(game.view->newCurrentView(view)),
      nexView(game.view->newNextView(view)),
      obj(view.addGroup()),
      title(view.add<BitmapText>(titleOf(setup).name, nameOf(setup.plan.journey),
                                 setup.title.size.value_or(setup.plan.titleSize))),
      zubi(game.zubi.getZubi()),
      gObj(view.addGroup()),
      plan_(setup.plan) {
    game.view->randomView();
    nexView.toBack();
    nexView.x = curView.x + config::stageSize.width;

    if (const std::string id = titleOf(setup).id; !id.empty()) {
        // The ending is read only when the title has been spoken, so a derived constructor still
        // has time to set it with `extendTitle`.
        spokenTitle_ = platform.audio.play(global.loadSound("question/", id), visit,
                                           [this] { spokenTitle_ = platform.audio.play(titleEnding_); });
    }
    title.place({.x = config::centre.x + setup.title.shift, .y = title.height() / 2 + 10, .alpha = 0});

    zubi.stopAnimations();
    zubi.setScale(plan_.mascotScale);
    // This needs the scale set above, for the width depends on it. At a width of 140 and a gap of
    // 50 the mascot starts at x = -190.
    if (comesFromMenu()) zubi.x = -zubi.contentWidth() - plan_.mascotStartGap;
    zubi.y = 340;

    global.visit = visit;
    global.autoPlay = visit.guard([this] { beginAutoPlay(); });
}

void MiniGame::showEff() {
    startPlayAfter(500ms);
}

Ms MiniGame::hideEff() {
    libAnimation::hide(gObj);
    return 300ms;
}

Ms MiniGame::autoPlay() {
    return leaveAfter(100ms);
}

void MiniGame::willShow() {
    game.control.show();
}

void MiniGame::didShow() {
    // The locks come before `showEff`, so taps do nothing during the entrance until
    // `startPlayAfter` lifts them.
    lockInput();
    lockBar();
    // Half the width puts the left edge at 0, and the shift moves it from there: a width of 140
    // and no shift give 70.
    const double restingX = zubi.contentWidth() / 2 + plan_.mascotRestShift;
    if (comesFromMenu()) {
        libAnimation::show(game.control.get(), {.name = topAlpha});
        after(100ms, [this, restingX] {
            zubi.chay();
            zubi.animate(
                {.x = restingX, .time = 500ms, .onComplete = visit.guard([this] { settleMascot(); })});
        });
    } else {
        zubi.x = restingX;
        settleMascot();
    }
    showEff();
    curView.run();
}

void MiniGame::willHide() {
    // The visit closes first, so callbacks guarded by it can no longer act while the rest is taken
    // down.
    visit.close();
    game.control.stopAutoPlay();
    global.removeTimer();
    game.zubi.hideMap();
    if (game.presetControls) game.presetControls->removeControls();
    view.stopAnimations();
}

bool MiniGame::comesFromMenu() const {
    const std::string& previous = platform.scenes.previousName();
    return previous == "script.menu" || previous == "script.menu_tv";
}

void MiniGame::settleMascot() {
    libAnimation::show(title);
    zubi.effect();
}

TimerHandle MiniGame::every(Ms interval, Timers::Tick action, int times) {
    return global.every(*this, interval, std::move(action), times);
}

Ms MiniGame::say(const Sound& sound) const {
    platform.audio.play(sound);
    return sound.duration();
}

void MiniGame::extendTitle(const std::string& text, const Sound& sound) {
    title.setText(title.text() + text);
    titleEnding_ = sound;
}

void MiniGame::onTap(Node& target, Callback reaction) {
    target.touch = [this, reaction = std::move(reaction)](const Touch& event) {
        if (event.phase == TouchPhase::began && !global.isTouch) {
            platform.audio.stop(spokenTitle_);
            // The idle timer restarts before the reaction. The other way round, a reaction that
            // solves the game would stop the timer and this line would start it again.
            if (visit.isOpen()) game.control.runAutoPlay();
            reaction();
        }
        return true;
    };
}

void MiniGame::onFirstTap(Node& target, Callback reaction) {
    onTap(target, [&target, reaction = std::move(reaction)] {
        target.touch = nullptr;
        reaction();
    });
}

// After auto play has begun the lock stays, even if a delayed unlock from an earlier tap arrives.
// After a solution it may still open.
void MiniGame::unlockInput() {
    if (visit.isOpen() || visit.endsBy(Ending::solved)) global.isTouch = false;
}

void MiniGame::lockBar() {
    game.control.stopAutoPlay();
    game.control.setLock(false);
}

void MiniGame::startPlayAfter(Ms delay, Callback then) {
    after(delay, [this, then = std::move(then)] {
        // Auto play may have begun during the entrance, and then play must not open again.
        if (!visit.isOpen()) return;
        zubi.think();
        unlockInput();
        game.control.setLock(true);
        game.control.runAutoPlay();
        if (then) then();
    });
}

void MiniGame::handOverNodes(const std::vector<Node*>& targets, const FocusOptions& options, Ms delay) {
    if (!game.presetControls) return;
    // Targets may be gone when the delay ends, so they are held by handles, and the dead ones are
    // dropped before the rest are passed on.
    std::vector<Handle<Node>> handles;
    for (Node* target : targets) handles.emplace_back(*target);
    const auto give = [this, handles, options] {
        std::vector<Node*> remaining;
        for (const Handle<Node>& handle : handles) {
            if (handle) remaining.push_back(handle.get());
        }
        if (!visit.isOpen()) return;
        // While the bar has the focus the targets are only saved, not added.
        if (game.control.hasFocus()) {
            game.presetControls->saveControls(remaining, options);
        } else {
            game.presetControls->addControls(remaining, options);
        }
    };
    if (delay > 0ms) {
        after(delay, give);
    } else {
        give();
    }
}

bool MiniGame::markSolved(Ms delay) {
    // The claim fails once the visit has ended, so a game counts at most once, and never after
    // auto play has taken over. The delay holds back the count only: the bar locks at once.
    if (!visit.claim(Ending::solved)) return false;
    if (delay > 0ms) {
        after(delay, [this] { ++global.countComplete; });
    } else {
        ++global.countComplete;
    }
    lockBar();
    return true;
}

void MiniGame::solve(Ms delay) {
    if (markSolved()) leaveAfter(delay);
}

// Returns immediately with the same delay, so that callers can pass the time on. The timer belongs
// to the visit and is in the registry, which `willHide` empties.
Ms MiniGame::leaveAfter(Ms delay) {
    global.after(visit, delay, [this] { game.playManager->tranPLay(); });
    return delay;
}

Ms MiniGame::liftItemsAway() {
    libAnimation::hide(gObj, {.name = topAlpha});
    return 300ms;
}

void MiniGame::beginAutoPlay() {
    visit.claim(Ending::autoPlay);  // the auto button has claimed it already; the idle timer has not
    // A game the child has solved is left alone, and `playsItself_` keeps a second call from
    // starting the play again.
    if (!visit.endsBy(Ending::autoPlay) || std::exchange(playsItself_, true)) return;
    lockInput();
    lockBar();
    autoPlay();
}

}  // namespace mirrowen
