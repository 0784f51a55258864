#pragma once

#include "platform/base/Time.h"
#include "platform/display/Group.h"

namespace mirrowen {

/// A window on content that is dragged sideways, and glides on when flicked. It has no background.
/// What lies in it gets its taps, but none from a touch that has scrolled or has stopped a glide.
class ScrollView : public Group {
public:
    ScrollView(Platform& platform, Size size, double scrollWidth);

    /// Its origin starts at the window's top left corner.
    Group& content;

    /// How far the content has moved from there: below 0 is to the left.
    double scrollPosition() const { return slider_.x; }
    /// Even beyond the content's end, from where the next drag brings it back.
    void scrollTo(double position);

    Rect extent() const override { return Rect::around({}, size_); }

protected:
    void paintContent(const Brush& brush, DrawList& list) const override;
    bool hitContent(Point point, std::vector<Handle<Node>>& hits) override;

private:
    struct Drag {
        int finger;
        double from;  ///< the scroll position when the finger came down
        double seenX;
        Ms seenAt;
        double speed = 0;  ///< points per millisecond
        bool mayTap;
    };

    void follow(const Touch& event);
    void tapContent(Point at);
    void drag(const Touch& event);
    void glide(double speed);

    Group& slider_;
    Size size_;
    double lowest_;  // the position that shows the content's right end
    std::optional<Drag> drag_;
    TweenHandle glide_;
};

}  // namespace mirrowen
