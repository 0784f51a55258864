#pragma once

#include <list>

#include "control/FocusList.h"
#include "platform/display/Image.h"

namespace mirrowen {

/// Shows which target of a list has the focus, in the list's `typeView`.
class FocusEffects {
public:
    explicit FocusEffects(Platform& platform);

    /// The focused target gets the effect, and the others lose it.
    void redraw(const FocusList& list);
    /// Takes the effect off the focused target.
    void clear(const FocusList& list);
    /// Takes it off every target.
    void remove(const FocusList& list);
    /// If the target pulses, it stops, and is as it was.
    void stopPulse(Node& target);

private:
    /// How a target was when it was first drawn in a view that changes it, and its pulse.
    struct Home {
        Handle<Node> target;
        std::optional<Point> scale;
        std::optional<double> alpha;
        std::optional<double> y;

        std::optional<FocusView> pulsesIn;
        TweenHandle pulse;
    };

    void removeMarks();
    Home& homeOf(Node& target);
    void keepHome(const FocusList::Entry& entry, FocusView view);

    void apply(const FocusList::Entry& entry, FocusView view);
    void undo(const FocusList::Entry& entry, FocusView view);
    void startPulse(Node& target, FocusView view);
    static void swing(Home& home, bool away);
    void lift(const FocusList::Entry& entry, double by);
    void pointAt(const Node& target);

    Image& cursor_;
    Handle<Node> mark_;  // the frame, outline, shadow or glow
    std::list<Home> homes_;
};

}  // namespace mirrowen
