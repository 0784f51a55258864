#include "script/games/CloudBoard.h"

#include "script/lib/libAnimation.h"

namespace mirrowen {

CloudBoard::CloudBoard(Group& parent, const std::string& boardPicture, const CloudLayout& layout)
    : may1_1(parent.addImage("image/vat/may1_1.png", layout.leftCloud)),
      may2_1(parent.addImage("image/vat/may1_1.png", layout.rightCloud)),
      bang(parent.addImage(boardPicture, layout.board)),
      may1_2(parent.addImage("image/vat/may1_2.png", layout.leftCloud)),
      may2_2(parent.addImage("image/vat/may1_2.png", layout.rightCloud)) {}

void CloudBoard::show(Callback onArrival) const {
    for (Image* cloud : {&may1_1, &may2_1, &may1_2, &may2_2}) {
        libAnimation::show(*cloud, {.name = bottomAlpha, .time = 500ms});
    }
    libAnimation::show(bang, {.name = topAlpha, .time = 500ms, .onComplete = std::move(onArrival)});
}

}  // namespace mirrowen
