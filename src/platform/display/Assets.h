#pragma once

#include <map>

#include "platform/display/BitmapFont.h"
#include "platform/display/Picture.h"

namespace mirrowen {

class Console;

/// Finds pictures and bitmap fonts. What does not load is reported, and comes back empty.
class Assets {
public:
    Assets(std::filesystem::path folder, Console& console) : folder_(std::move(folder)), console_(console) {}

    /// `path` lies in the resource folder, unless it is absolute.
    PicturePtr picture(const std::string& path);
    /// The font described by font/<name>.fnt.
    const BitmapFont& font(const std::string& name);

private:
    std::filesystem::path folder_;
    Console& console_;
    std::map<std::string, PicturePtr> pictures_;
    std::map<std::string, BitmapFont> fonts_;
};

}  // namespace mirrowen
