#pragma once

#include <functional>
#include <unordered_map>

#include "platform/display/Picture.h"
#include "platform/sdl/Decoder.h"
#include "platform/sdl/Texture.h"
#include "platform/system/Host.h"

namespace mirrowen::sdl {

/// Keeps what was drawn most recently, as far as its budget goes. What a frame uses stays in any case.
class TextureCache {
public:
    /// Room for a journey's backgrounds beside what is on stage.
    static constexpr std::size_t budget = std::size_t{44} << 20;

    explicit TextureCache(Host& host) : host_(host) {}

    /// Starts decoding the picture, unless it is at hand. Needs no GL.
    void request(const Picture& picture);
    /// Whether `get` would neither wait, nor add to a frame that has uploaded its share.
    bool isQuick(const Picture& picture);
    /// Waits for the picture if it is not decoded yet. A corrupt one is blank.
    const Texture& get(const Picture& picture);
    /// Something that is not a file, made by `make` when it is not at hand.
    const Texture& get(const std::string& key, const std::function<Raster()>& make);

    /// Drops what has not been used for longest, until all that has been requested fits the budget.
    void makeRoom();
    /// Takes in what has been decoded ahead, and drops what is over the budget.
    void endFrame();

    /// For pictures to come: a sharp screen needs fewer small copies of them.
    void setPixelsPerPoint(double pixels) { pixelsPerPoint_ = pixels; }

    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::string name;
        Decoder::Result decoding;
        std::optional<Texture> texture;
        std::size_t awaited = 0;  // the room kept for it while it is decoded
        std::uint64_t lastUse = 0;
    };

    Entry& entryOf(const Picture& picture);
    void finishDecoding(Entry& entry);
    void store(Entry& entry, Raster raster);
    int levelsFor(const Picture& picture) const;

    Host& host_;
    Decoder decoder_;
    std::unordered_map<std::string, Entry> pictures_;
    std::unordered_map<std::string, Entry> made_;
    std::size_t bytes_ = 0;
    std::size_t awaited_ = 0;
    double pixelsPerPoint_ = 1;
    std::size_t uploaded_ = 0;  // in this frame
    std::uint64_t frame_ = 0;
};

}  // namespace mirrowen::sdl
