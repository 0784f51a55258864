#pragma once

#include <SDL.h>

#include <memory>

namespace mirrowen::sdl {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns one of SDL's objects.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Keeps a part of SDL running, such as `SDL_INIT_VIDEO`. False if it did not start.
class Service {
public:
    explicit Service(Uint32 flags) : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    ~Service() { SDL_QuitSubSystem(flags_); }

    explicit operator bool() const { return flags_ != 0; }

private:
    Uint32 flags_;
};

}  // namespace mirrowen::sdl
