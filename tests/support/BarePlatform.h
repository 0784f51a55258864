/*
 * Gives tests the platform layer without the game, on a backend that records instead of drawing,
 * playing or reporting. One fake object serves as renderer, speaker and host, so what the platform
 * does through any of these ends up in its public fields. Time moves only when a test calls wait,
 * and touches enter through the platform's input.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/Platform.h"
#include "platform/display/Shapes.h"
#include "support/TempFolder.h"

namespace mirrowen {

/// A backend that only takes notes. Every sound lasts a second, but for those named "missing".
class FakeBackend : public Renderer, public Speaker, public Host {
public:
    Size screenPixels() const override { return screen; }
    void prepare(const PicturePtr&) override {}
    bool canDecode(const Picture&) const override { return true; }
    // A byte of text is half the font size wide: "Hello" at 20 measures 50 by 20.
    Size measure(const TextRun& run) override {
        return {static_cast<double>(run.text.size()) * run.size / 2, run.size};
    }
    // Keeps the latest frame only.
    void render(const DrawList& list, Size) override { drawn = list; }
    std::size_t textureBytes() const override { return 0; }

    std::shared_ptr<const Clip> load(const std::filesystem::path& file) override {
        return file.stem() == "missing" ? nullptr : std::make_shared<Clip>(1000ms);
    }
    // Channels arrive counted from 0 and are noted counting from 1.
    void play(int channel, const Clip&, bool) override { channelsPlayed.push_back(channel + 1); }
    void stop(int) override {}

    void report(Happening what, const std::string& text) override { reports[what].push_back(text); }
    bool openUrl(const std::string&) override { return false; }
    void exit() override {}

    Size screen{800, 480};
    DrawList drawn;
    std::vector<int> channelsPlayed;
    std::map<Happening, std::vector<std::string>> reports;
};

/// The layer without the game, on a clock that moves a millisecond at a time.
class BarePlatform : public testing::Test {
protected:
    void wait(Ms time) {
        // Steps are whole milliseconds, so a remaining fraction costs a full one.
        for (; time > 0ms; time -= 1ms) platform.step(1ms);
    }

    void tap(Point at) {
        platform.input.touch(TouchPhase::began, at);
        platform.input.touch(TouchPhase::ended, at);
    }

    /// A square of 100 points.
    static Box& addSquare(Group& group, const Placement& placement = {}) {
        auto& box = group.add<Box>(Size{100, 100});
        box.place(placement);
        return box;
    }

    // Looking up a kind with no reports creates an empty list, so this also works before anything
    // is logged.
    const std::vector<std::string>& logged() { return backend.reports[Happening::log]; }

    // The folder and the backend are declared before the platform that uses them, so they are
    // built first and destroyed last.
    TempFolder documents;
    FakeBackend backend;
    Platform platform{{backend, backend, backend, {.documents = documents.path, .resources = RESOURCE_DIR}},
                      {800, 480}};
    Group& stage = platform.stage;
};

}  // namespace mirrowen
