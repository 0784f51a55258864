#pragma once

#include <optional>

#include "platform/base/Owner.h"

namespace mirrowen {

enum class Ending { solved, autoPlay, skipped, home, left };

/// One stay in a mini-game. Timers, fingers and the control bar race to end it, and only the first does.
class Visit : public Owner {
public:
    /// False if the visit has been claimed already.
    bool claim(Ending ending) {
        if (ending_) return false;
        ending_ = ending;
        return true;
    }

    /// True once, and only on the road that the claim chose: with praise, or skipping.
    bool beginLeadOut(bool skip) {
        const bool praised = endsBy(Ending::solved) || endsBy(Ending::autoPlay);
        return (skip ? endsBy(Ending::skipped) : praised) && !std::exchange(ledOut_, true);
    }

    /// The scene is being left, by whatever road: nothing that waits on this visit runs any more.
    void close() {
        ending_ = Ending::left;
        expire();
    }

    bool isOpen() const { return !ending_; }
    bool endsBy(Ending ending) const { return ending_ == ending; }

private:
    std::optional<Ending> ending_;
    bool ledOut_ = false;
};

}  // namespace mirrowen
