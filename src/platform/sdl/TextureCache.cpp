#include "platform/sdl/TextureCache.h"

#include "platform/base/Time.h"

namespace mirrowen::sdl {
namespace {

/// Once a frame has uploaded this much, what is not needed yet waits for the next.
constexpr std::size_t uploadPerFrame = std::size_t{2} << 20;

}  // namespace

void TextureCache::request(const Picture& picture) {
    entryOf(picture);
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
        if (!entry.texture && entry.decoding.wait_for(0s) == std::future_status::ready) finishDecoding(entry);
    }
    makeRoom(0);
    uploaded_ = 0;
    ++frame_;
}

TextureCache::Entry& TextureCache::entryOf(const Picture& picture) {
    const auto [place, isNew] = pictures_.try_emplace(picture.file.native());
    Entry& entry = place->second;
    if (isNew) {
        entry.name = picture.name;
        entry.decoding = decoder_.decode(picture.file);
    }
    entry.lastUse = frame_;
    return entry;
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
    makeRoom(static_cast<std::size_t>(raster.kept.width() * raster.kept.height()) * sizeof(std::uint32_t));
    const std::size_t added = entry.texture.emplace(std::move(raster)).bytes();
    bytes_ += added;
    uploaded_ += added;
}

// Blank textures free nothing. They stay, which is also why a corrupt picture is reported only once.
void TextureCache::makeRoom(std::size_t bytes) {
    while (bytes_ + bytes > budget) {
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
