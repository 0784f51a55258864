#pragma once

#include <map>
#include <vector>

#include "platform/base/Listeners.h"
#include "platform/input/Events.h"

namespace mirrowen {

class Node;
class Platform;

/// Hands touches, keys and sticks to whoever waits for them.
class Input {
public:
    explicit Input(Platform& platform) : platform_(platform) {}

    /// Touches that no node has handled. A touch whose "began" a node took belongs to that node to the end:
    /// its later phases reach that node while the finger is on it, and nothing else.
    Listeners<Touch> screenTouches;
    Listeners<KeyEvent> keys;
    Listeners<AxisEvent> axes;

    /// The connected devices, which the host keeps up to date.
    std::vector<InputDevice> devices;

    /// The rest of this touch goes to that node alone, wherever the finger moves, and makes no tap.
    void capture(const Touch& touch, Node& node);
    void release(const Touch& touch);
    bool isCaptured(const Touch& touch, const Node& node) const;

    /// Ends every touch under way as "cancelled"; those fingers are then ignored until they lift.
    void cancelTouches();

    // The host's side.
    void touch(TouchPhase phase, Point at, int finger = 0);
    void key(const KeyEvent& event);
    void axis(const AxisEvent& event);

private:
    struct Finger {
        Point start;
        Point at;
        Handle<Node> captor;
        Handle<Node> owner;  ///< the node that took "began", if one did
        bool isOwned = false;
        bool mayTap = true;
    };

    std::vector<Handle<Node>> nodesAt(Point point) const;
    void deliver(const Touch& touch);
    void cancel(int finger);

    Platform& platform_;
    std::map<int, Finger> fingers_;
    std::optional<int> delivering_;
};

}  // namespace mirrowen
