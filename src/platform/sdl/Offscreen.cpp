/*
 * Draws frames into a hidden window and reads them back as pixels or a PNG, and measures sounds
 * with a silent mixer. Video, window and painter are made by the first `render`; until then text
 * can be measured, but there are no textures and the frame is black. Each `render` discards the
 * copy of the last frame, and the next reader fetches the new one from GL. Video and the sound
 * mixer are shared by the whole process.
 */
#include "platform/sdl/Offscreen.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include "platform/sdl/GlWindow.h"
#include "platform/sdl/Mixer.h"
#include "platform/sdl/Painter.h"
#include "platform/system/SystemInfo.h"

namespace mirrowen::sdl {
namespace {

/// SDL would turn Ctrl-C into an event, and nobody here reads events.
void leaveSignalsAlone() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

/// The driver stays loaded for the rest of the process, since loading it takes longer than any drawing.
void startVideo() {
    // The attempt is made once per process, and its outcome kept: after a failure every later call
    // throws too.
    static const bool started = [] {
        leaveSignalsAlone();
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        // The profile has to be set before the library is loaded, since it decides which library
        // SDL loads.
        chooseGles();
        return SDL_GL_LoadLibrary(nullptr) == 0;
    }();
    if (!started) throw StartError(std::string("cannot draw without a screen: ") + SDL_GetError());
}

class Offscreen final : public OffscreenRenderer {
public:
    Offscreen(Size pixels, const std::filesystem::path& resources, Host& host)
        : pixels_(pixels), host_(host), fonts_(resources, host) {}

    ~Offscreen() override {
        // The painter is destroyed after this body and before the window, as members go in reverse
        // order. Its GL objects belong to this window's context, and another renderer may have
        // made its own current since.
        if (window_) window_->makeCurrent();
    }

    Size screenPixels() const override { return pixels_; }
    Size measure(const TextRun& run) override { return fonts_.measure(run); }
    std::size_t textureBytes() const override { return painter_ ? painter_->textureBytes() : 0; }

    // Frames are drawn now and then at most, so most of what is prepared would never be drawn.
    void prepare(const PicturePtr& /*picture*/) override {}

    bool canDecode(const Picture& picture) const override { return Raster::decode(picture.file).has_value(); }

    void render(const DrawList& list, Size stage) override {
        if (!window_) {
            startVideo();
            window_.emplace("", pixels_, SDL_WINDOW_HIDDEN);
            painter_.emplace(fonts_, host_);
        }
        window_->makeCurrent();
        painter_->paint(list, stage, pixels_);
        // An empty buffer marks the copy as out of date, so a frame that nobody looks at costs no
        // reading back.
        frame_.clear();
    }

    Color pixelAt(int x, int y) override {
        // Four bytes to a pixel, row by row: in a frame 100 wide, x 3 and y 2 give 4 * 203 = 812.
        // Past the end of the buffer `at` throws, but an x beyond the width lands in a later row.
        const std::size_t index = 4 * (static_cast<std::size_t>(y) * width() + x);
        const auto channel = [&](std::size_t offset) { return frame().at(index + offset) / 255.0; };
        return {channel(0), channel(1), channel(2)};
    }

    bool savePng(const std::filesystem::path& file) override {
        // The surface borrows the frame's memory without copying it. SDL names this format from
        // the highest bits down, so on a little-endian machine its bytes lie as red, green, blue
        // and one unused.
        const Surface rgbx(SDL_CreateRGBSurfaceWithFormatFrom(frame().data(), width(), height(), 32,
                                                              4 * width(), SDL_PIXELFORMAT_BGR888));
        // Leaving out the fourth byte keeps the frame's alpha from making the PNG see-through.
        const Surface rgb(SDL_ConvertSurfaceFormat(rgbx.get(), SDL_PIXELFORMAT_RGB24, 0));
        return rgb && IMG_SavePNG(rgb.get(), file.c_str()) == 0;
    }

private:
    int width() const { return static_cast<int>(pixels_.width); }
    int height() const { return static_cast<int>(pixels_.height); }

    /// RGBA from the top row down; black before the first `render`.
    std::vector<std::uint8_t>& frame() {
        if (!frame_.empty()) return frame_;
        const std::size_t pitch = std::size_t{4} * width();
        frame_.resize(pitch * height());
        if (!window_) return frame_;
        window_->makeCurrent();
        for (int y = 0; y < height(); ++y) {
            // GL counts rows from the bottom, so in a frame 100 high the top row, y 0, is GL's row
            // 99.
            glReadPixels(0, height() - 1 - y, width(), 1, GL_RGBA, GL_UNSIGNED_BYTE, &frame_[y * pitch]);
        }
        return frame_;
    }

    Size pixels_;
    Host& host_;
    Fonts fonts_;
    std::optional<GlWindow> window_;
    std::optional<Painter> painter_;
    std::vector<std::uint8_t> frame_;
};

}  // namespace

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(Size pixels,
                                                             const std::filesystem::path& resources,
                                                             Host& host) {
    return std::make_unique<Offscreen>(pixels, resources, host);
}

std::optional<Ms> measureSound(const std::filesystem::path& file) {
    // Built at the first call and kept, since SDL_mixer has one state for the whole process.
    static Mixer mixer = [] {
        leaveSignalsAlone();
        return Mixer(Mixer::Output::none);
    }();
    // Tests ask for the same clips thousands of times. A file that has been rewritten is another clip.
    using Version = std::pair<std::string, std::filesystem::file_time_type>;
    static std::map<Version, std::optional<Ms>> known;

    std::error_code ignored;
    // If the time cannot be read, the error is swallowed and a fixed value stands in for it. A
    // missing file is thus remembered as well, and is tried anew once it exists and has a time.
    const auto [entry, isNew] = known.try_emplace({file, std::filesystem::last_write_time(file, ignored)});
    // Only a new entry is decoded. If that fails the entry stays empty, and later calls return
    // nothing without another try.
    if (const auto clip = isNew ? mixer.load(file) : nullptr) entry->second = clip->duration;
    return entry->second;
}

}  // namespace mirrowen::sdl
