#pragma once

#include "platform/display/Group.h"
#include "platform/display/Image.h"

namespace mirrowen {

struct CloudLayout {
    Placement leftCloud{.x = 280, .y = 400, .scale = 0.8};
    Placement rightCloud{.x = 670, .y = 400, .scale = 0.8};
    Placement board{.x = 470, .y = 230};
};

/// A board (bang) that rests in two clouds (may), between their back and front halves.
class CloudBoard {
public:
    CloudBoard(Group& parent, const std::string& boardPicture, const CloudLayout& layout = {});

    /// In 500 ms the clouds rise and the board comes down into them.
    void show(Callback onArrival) const;

    Image& may1_1;
    Image& may2_1;
    Image& bang;
    Image& may1_2;
    Image& may2_2;
};

}  // namespace mirrowen
