#pragma once

#include "script/games/Item.h"

namespace mirrowen {

/// A card (the) whose picture lies between its face and its cover. It starts covered.
class FlipCard : public Item {
public:
    FlipCard(Platform& platform, Global& global, Kind kind, const std::string& name,
             const std::string& facePicture, double pictureScale);

    /// Opens (mo): the cover turns away in 200 ms, and then the picture pulses, its name starts and `onOpen`
    /// runs. Returns the length of the name.
    Ms mo(Callback onOpen = {});
    /// Closes (dong) in 200 ms.
    void dong();

    Image& the1;  ///< the face
    Node& obj;    ///< the picture
    Image& the2;  ///< the cover
};

}  // namespace mirrowen
