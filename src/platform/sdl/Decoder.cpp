#include "platform/sdl/Decoder.h"

#include <SDL.h>

namespace mirrowen::sdl {
namespace {

/// Each needs room for a picture twice over while it works, so more would raise the peak of memory.
constexpr std::size_t workerCount = 2;

}  // namespace

Decoder::Result Decoder::decode(const std::filesystem::path& file, int levels) {
    while (workers_.size() < workerCount) {
        workers_.emplace_back([this](const std::stop_token& stop) {
            work(stop);
            SDL_TLSCleanup();  // SDL frees a thread's last error by itself only on threads that it made
        });
    }
    const std::lock_guard lock(mutex_);
    wake_.notify_one();
    return jobs_.emplace_back([file, levels] { return Raster::decode(file, levels); }).get_future();
}

void Decoder::work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, stop, [this] { return !jobs_.empty(); });
        if (stop.stop_requested()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
    }
}

}  // namespace mirrowen::sdl
