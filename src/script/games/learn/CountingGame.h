#pragma once

#include "script/games/learn/Numeral.h"
#include "script/journey/MiniGame.h"

namespace mirrowen {

/// The running count: whichever object is tapped next, the next number is shown and said.
///
/// A design builds its objects, hands each to `addCounted`, and then calls `addCount`.
class CountingGame : public MiniGame {
public:
    using MiniGame::MiniGame;

protected:
    /// Solves the scene at the last tap, whose number takes `spoken`. The last numeral fades at the praise.
    virtual void finish(Ms spoken);
    /// Counts the rest. The last numeral leaves at the praise.
    Ms autoPlay() override;

    /// `reaction` is what the object does when it is counted, by the child or by auto-play.
    void addCounted(Node& object, Callback reaction);
    /// Adds the numerals, one for each object so far.
    void addCount(const Placement& placement);

    /// For auto-play: counts the untapped objects in turn. Returns when the last number has been said.
    Ms countTheRest();
    /// For an exit: the untapped objects react, uncounted.
    void dismissTheRest();

    /// In the order in which they were added.
    std::vector<Node*> objects() const;

private:
    struct Counted {
        Node* object;
        Callback reaction;
    };

    Ms countOne(const Counted& counted);

    std::vector<Counted> counted_;
    std::vector<Numeral*> num_;
};

}  // namespace mirrowen
