#pragma once

#include "platform/display/Group.h"
#include "platform/display/Image.h"

namespace mirrowen {

/// A board (bang) that rests in two clouds (may), between their back and front halves.
class CloudBoard {
public:
    CloudBoard(Group& parent, const std::string& boardPicture);

    /// In 500 ms the clouds rise and the board comes down into them.
    void show(Callback onArrival) const;

    Image& may1_1;
    Image& may2_1;
    Image& bang;
    Image& may1_2;
    Image& may2_2;
};

}  // namespace mirrowen
