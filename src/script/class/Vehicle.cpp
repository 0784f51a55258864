/*
 * Assembles one of three vehicles from sprite sheets, and switches its parts together between
 * moving, standing and short poses. The car and the ship have a `song` loop and `bot` sprites; the
 * plane has neither, so there `song` is null and `bot` is empty. think() and correct() play once
 * and fall back to dung().
 */
#include "script/class/Vehicle.h"

#include "platform/Platform.h"
#include "script/class/gfunc.h"

namespace mirrowen {

Vehicle::Vehicle(Platform& platform, Journey journey) : Group(platform), journey_(journey) {
    switch (journey) {
    case Journey::play1:
        addZubi({"image/zubi/maybay.png", {303, 240}});
        zubi->setScale(0.85);
        break;
    case Journey::play2: {
        addZubi({"image/zubi/xe.png", {296, 133}});
        const Sheet dust{"image/zubi/buixe.png", {236, 62}};
        bot = {&addLoop(dust, {"active", {1, 3, 1, 3, 1, 3, 2}, 1100ms},
                        {.x = -123, .y = 45, .scale = 0.6, .alpha = 0}),
               &addLoop(dust, {"active", {1, 3, 1, 2, 3, 1, 3}, 1100ms},
                        {.x = 10, .y = 45, .scale = 0.6, .alpha = 0})};
        song = &addLoop({"image/zubi/banh.png", {296, 133}}, {"active", {1, 2}, 200ms}, {});
        break;
    }
    case Journey::play3:
        bot = {&addLoop({"image/zubi/botnuoc.png", {190, 78}}, {"active", {1, 2, 1, 3, 2}, 900ms},
                        {.x = -120, .y = 34, .alpha = 0})};
        addZubi({"image/zubi/tau.png", {238, 150}});
        song = &addLoop({"image/zubi/songnuoc.png", {243, 59}}, {"chay", {1, 2}, 400ms},
                        {.y = 62, .alpha = 0.6});
        break;
    }
    // Has to follow the last part added, since it goes by the children.
    centreOnChildren();
}

void Vehicle::addZubi(const Sheet& sheet) {
    // Every journey's sheet is played with these poses, so each needs at least 12 frames, in the
    // same order.
    const std::vector<Sequence> poses{
        {"chay", {5, 6, 4, 5, 6, 5, 4, 5, 1, 2, 3, 6}, 3000ms},
        {"dung", {5, 6, 1, 6, 5, 1, 5, 6, 1, 5, 6, 5, 6, 5, 6, 5, 6, 5, 6, 7, 8, 9, 7, 8}, 7000ms},
        {"think", {10, 11, 10, 12, 10, 11, 10}, 2000ms, 1},
        {"correct", {7, 8, 7, 8, 9, 7, 9}, 2000ms, 1},
    };
    zubi = &add<Sprite>(sheet, poses);
}

Sprite& Vehicle::addLoop(const Sheet& sheet, Sequence sequence, const Placement& placement) {
    auto& sprite = add<Sprite>(sheet, std::vector{std::move(sequence)});
    sprite.place(placement);
    return sprite;
}

void Vehicle::chay() {
    zubi->play("chay");
    if (song) song->play();
    for (Sprite* spray : bot) {
        spray->alpha = 1;
        spray->play();
    }
}

void Vehicle::dung(std::optional<int> frame) {
    zubi->play("dung");
    stopExtras(frame);
}

void Vehicle::think(std::optional<int> frame) {
    // stopExtras() below runs before this callback, so `idDung` is by then the frame just chosen.
    // If think() draws 2, the wheels stay on 2, where a bare dung() might jump to 1.
    zubi->play("think", [this] { dung(idDung); });
    stopExtras(frame);
}

void Vehicle::correct() {
    // The extras are left alone during the cheer: turning wheels go on until dung() stops them.
    zubi->play("correct", [this] { dung(); });
}

void Vehicle::effect() {
    stopAnimations();
    if (journey_ == Journey::play2) {
        gfunc::songEff(*this, 1, 100ms);  // a car rattles
    } else {
        gfunc::songEff(*this);
    }
}

void Vehicle::stopExtras(std::optional<int> frame) {
    if (!song) return;
    idDung = frame ? *frame : platform().random.between(1, 2);
    song->setFrame(idDung);
    for (Sprite* spray : bot) {
        spray->alpha = 0;
        spray->pause();
    }
}

}  // namespace mirrowen
