#pragma once

#include "platform/display/Group.h"
#include "platform/display/Image.h"

namespace mirrowen {

/// Where a thing meets the water.
struct Waterline {
    std::string mask;  ///< its lower edge is the line
    double maskY;
    Point ripples;
};

/// Something that sits in the water, in a ring of ripples, and can sink.
class Sinker final : public Group {
public:
    Sinker(Platform& platform, const std::string& picture, const Waterline& waterline)
        : Sinker(platform, waterline, [&picture](Group& self) -> Node& { return self.addImage(picture); }) {}
    /// For a body that is more than a picture: `addBody` builds it.
    Sinker(Platform& platform, const Waterline& waterline, const std::function<Node&(Group&)>& addBody);

    /// Goes down behind the waterline, in 600 ms.
    void hide();

private:
    Node& body_;
    Image& ripples_;
};

}  // namespace mirrowen
