#pragma once

#include <cmath>

#include "platform/display/Group.h"
#include "platform/display/Sprite.h"
#include "script/Journey.h"

namespace mirrowen {

/// Zubi in the plane, the car or the ship.
class Vehicle : public Group {
public:
    Vehicle(Platform& platform, Journey journey);

    /// Travels (chay: run).
    void chay();
    void run() { chay(); }
    /// Idles (dung: stand), with the wheels or the wave stopped on this frame, or on either of the two.
    void dung(std::optional<int> frame = {});
    /// Thinks once, then idles.
    void think(std::optional<int> frame = {});
    /// Cheers once, then idles.
    void correct();
    /// Bobs without end, in place of whatever moved it.
    void effect();

    void faceLeft() { xScale = -std::abs(xScale); }
    void faceRight() { xScale = std::abs(xScale); }

    Sprite* zubi = nullptr;
    Sprite* song = nullptr;    ///< the car's wheels, the ship's wave
    std::vector<Sprite*> bot;  ///< the car's dust, the ship's foam
    int idDung = 1;            ///< the frame on which `song` last stopped

private:
    void addZubi(const Sheet& sheet);
    Sprite& addLoop(const Sheet& sheet, Sequence sequence, const Placement& placement);
    void stopExtras(std::optional<int> frame);

    Journey journey_;
};

}  // namespace mirrowen
