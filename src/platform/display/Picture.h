#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Geometry.h"

namespace mirrowen {

/// Where a picture lies and how large it is. Its pixels are the renderer's business.
struct Picture {
    /// Pictures are baked at twice their size in points.
    static constexpr double pixelsPerPoint = 2;

    std::string name;  ///< as the game asked for it
    std::filesystem::path file;
    Size pixels;

    Size size() const { return {pixels.width / pixelsPerPoint, pixels.height / pixelsPerPoint}; }
    /// A picture that did not load has no size and draws nothing.
    bool isLoaded() const { return pixels.width > 0; }
};

using PicturePtr = std::shared_ptr<const Picture>;

/// The size of a PNG or JPEG from its header, without decoding it.
std::optional<Size> readPictureSize(const std::filesystem::path& file);

}  // namespace mirrowen
