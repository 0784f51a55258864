/*
 * Caches pictures by path and fonts by name. A picture that has not loaded is tried again at each
 * request, while a font is read once, and its page comes through the picture cache.
 */
#include "platform/display/Assets.h"

#include "platform/system/Console.h"
#include "platform/system/Files.h"

namespace mirrowen {

PicturePtr Assets::picture(const std::string& path) {
    PicturePtr& known = pictures_[path];
    if (!known || !known->isLoaded()) {  // a download may have brought it since
        const std::filesystem::path file = folder_ / path;
        known = std::make_shared<const Picture>(Picture{path, file, readPictureSize(file).value_or(Size{})});
        if (!known->isLoaded()) console_.missing(path);
    }
    return known;
}

const BitmapFont& Assets::font(const std::string& name) {
    const auto [entry, isNew] = fonts_.try_emplace(name);
    BitmapFont& font = entry->second;
    // A font that failed stays in the map too, so it is reported once and then returned without
    // glyphs.
    if (!isNew) return font;

    const std::string path = "font/" + name + ".fnt";
    // A missing file parses as empty text, which leaves no glyphs and so counts as missing below.
    font = BitmapFont::parse(readFile(folder_ / path).value_or(""));
    if (font.glyphs.empty()) {
        console_.missing(path);
    } else {
        font.page = picture("font/" + font.pageFile);
    }
    return font;
}

}  // namespace mirrowen
