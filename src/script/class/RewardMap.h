#pragma once

#include "script/global.h"

namespace mirrowen {

/// One showing of the reward: the map, a rush through the journey's world, the pick of a gift, and the
/// rush back. Removing it ends it wherever it stands.
class RewardMap : public Group {
public:
    struct Sounds {
        Sound fullmap, fast, map2, yay;
    };

    /// `behind` lies behind the mascot, and this group in front of it.
    RewardMap(Platform& platform, Global& global, const Sounds& sounds, Group& behind, bool assemble,
              Callback onDone);

protected:
    void leaveStage() override;

private:
    void showPieces(bool assemble);
    void rush(Callback then);
    void offerGifts();
    bool touchGift(Node& gift, const Touch& event);
    void pick();
    void leave();

    Global& global_;
    Sounds sounds_;
    Callback runmap_;
    Group& backdrop_;
    Image& fast_;
    Image& getgift_;
    Group& pieces_;
    Group& gifts_;
    Image& box_;
    Image& heart_;
    Playback invitation_;
    bool isChoice_ = false;  // a gift has been picked
};

}  // namespace mirrowen
