#include "script/games/CloudBoard.h"

#include "script/lib/libAnimation.h"

namespace mirrowen {
namespace {

constexpr Placement leftCloud{.x = 280, .y = 400, .scale = 0.8};
constexpr Placement rightCloud{.x = 670, .y = 400, .scale = 0.8};

}  // namespace

CloudBoard::CloudBoard(Group& parent, const std::string& boardPicture)
    : may1_1(parent.addImage("image/vat/may1_1.png", leftCloud)),
      may2_1(parent.addImage("image/vat/may1_1.png", rightCloud)),
      bang(parent.addImage(boardPicture, {.x = 470, .y = 230})),
      may1_2(parent.addImage("image/vat/may1_2.png", leftCloud)),
      may2_2(parent.addImage("image/vat/may1_2.png", rightCloud)) {}

void CloudBoard::show(Callback onArrival) const {
    for (Image* cloud : {&may1_1, &may2_1, &may1_2, &may2_2}) {
        libAnimation::show(*cloud, {.name = bottomAlpha, .time = 500ms});
    }
    libAnimation::show(bang, {.name = topAlpha, .time = 500ms, .onComplete = std::move(onArrival)});
}

}  // namespace mirrowen
