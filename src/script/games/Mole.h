#pragma once

#include "platform/display/Sprite.h"
#include "script/global.h"

namespace mirrowen {

/// A mole (chuot) in its hole, which lies on the origin. It starts down, and blinks now and then.
class Mole : public Group {
public:
    enum class Look { narrow, wide };

    Mole(Platform& platform, Global& global, Look look = Look::narrow);

    /// Comes up, in 300 ms.
    void show();
    /// Ducks, in 300 ms.
    void hide();

private:
    Sprite& da;  // the animal
};

}  // namespace mirrowen
