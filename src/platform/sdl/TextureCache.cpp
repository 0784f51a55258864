#include "platform/sdl/TextureCache.h"

#include <utility>

#include "platform/base/Time.h"

namespace mirrowen::sdl {
namespace {

/// Once a frame has uploaded this much, what is not needed yet waits for the next.
constexpr std::size_t uploadPerFrame = std::size_t{2} << 20;

/// Of more pixels than this are the backgrounds and the mascot's sheets.
constexpr double largeArea = 1e6;

bool isDone(const Decoder::Result& decoding) {
    return decoding.wait_for(0s) == std::future_status::ready;
}

}  // namespace

void TextureCache::request(const Picture& picture) {
    entryOf(picture);
}

bool TextureCache::isQuick(const Picture& picture) {
    const Entry& entry = entryOf(picture);
    return entry.texture || (uploaded_ < uploadPerFrame && isDone(entry.decoding));
}

const Texture& TextureCache::get(const Picture& picture) {
    Entry& entry = entryOf(picture);
    if (!entry.texture) finishDecoding(entry);
    return *entry.texture;
}

const Texture& TextureCache::get(const std::string& key, const std::function<Raster()>& make) {
    Entry& entry = made_[key];
    entry.lastUse = frame_;
    if (!entry.texture) store(entry, make());
    return *entry.texture;
}

void TextureCache::endFrame() {
    // Quick to make again, and a text that grows leaves one behind at every size.
    std::erase_if(made_, [this](const auto& made) {
        const bool isStale = made.second.lastUse != frame_;
        if (isStale) bytes_ -= made.second.texture->bytes();
        return isStale;
    });
    for (auto& [file, entry] : pictures_) {
        if (uploaded_ >= uploadPerFrame) break;
        if (!entry.texture && isDone(entry.decoding)) finishDecoding(entry);
    }
    makeRoom();
    uploaded_ = 0;
    ++frame_;
}

TextureCache::Entry& TextureCache::entryOf(const Picture& picture) {
    const auto [place, isNew] = pictures_.try_emplace(picture.file.native());
    Entry& entry = place->second;
    if (isNew) {
        entry.name = picture.name;
        // The pixels take their memory from the moment that they are decoded.
        entry.awaited =
            static_cast<std::size_t>(picture.pixels.width * picture.pixels.height) * sizeof(std::uint32_t);
        awaited_ += entry.awaited;
        entry.decoding = decoder_.decode(picture.file, levelsFor(picture));
    }
    entry.lastUse = frame_;
    return entry;
}

/// Large pictures are shown at more than half their size in points, so one smaller level is the most they
/// need.
int TextureCache::levelsFor(const Picture& picture) const {
    if (picture.pixels.width * picture.pixels.height < largeArea) return 4;
    return pixelsPerPoint_ < 1.4 ? 2 : 1;
}

void TextureCache::finishDecoding(Entry& entry) {
    std::optional<Raster> raster = entry.decoding.get();
    if (!raster) {
        host_.report(Happening::missing, entry.name);
        host_.report(Happening::log, "Cannot load " + entry.name);
    }
    store(entry, std::move(raster).value_or(Raster{}));
}

void TextureCache::store(Entry& entry, Raster raster) {
    makeRoom();
    awaited_ -= std::exchange(entry.awaited, 0);
    const std::size_t added = entry.texture.emplace(std::move(raster)).bytes();
    bytes_ += added;
    uploaded_ += added;
}

// Blank textures free nothing. They stay, which is also why a corrupt picture is reported only once.
void TextureCache::makeRoom() {
    while (bytes_ + awaited_ > budget) {
        auto oldest = pictures_.end();
        for (auto place = pictures_.begin(); place != pictures_.end(); ++place) {
            const Entry& entry = place->second;
            if (!entry.texture || entry.texture->isBlank() || entry.lastUse == frame_) continue;
            if (oldest == pictures_.end() || entry.lastUse < oldest->second.lastUse) oldest = place;
        }
        if (oldest == pictures_.end()) return;
        bytes_ -= oldest->second.texture->bytes();
        pictures_.erase(oldest);
    }
}

}  // namespace mirrowen::sdl
