#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "platform/sdl/Raster.h"

namespace mirrowen::sdl {

/// Decodes pictures beside the frame loop, in the order asked for. Its threads start with the first one.
class Decoder {
public:
    using Result = std::future<std::optional<Raster>>;

    Result decode(const std::filesystem::path& file, int levels);

private:
    using Job = std::packaged_task<std::optional<Raster>()>;

    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::vector<std::jthread> workers_;  // last, so that they end before what they use
};

}  // namespace mirrowen::sdl
