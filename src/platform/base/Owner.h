#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace mirrowen {

using Callback = std::function<void()>;

/// Something that callbacks belong to. Once it has gone, none of them runs and its handles are empty.
class Owner {
public:
    /// Outlives its owner, and tells whether that is still there.
    using Watch = std::shared_ptr<const bool>;

    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { *alive_ = false; }

    bool isAlive() const { return *alive_; }
    Watch watch() const { return alive_; }

    /// For a callback handed to something that may outlive this owner.
    template <class Function>
    auto guard(Function function) const {
        return [alive = watch(), function = std::move(function)](auto&&... arguments) {
            if (*alive) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    /// Ends the life now, for owners whose memory is freed later in the frame.
    void expire() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A weak pointer to an owner.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : target_(&target), alive_(target.watch()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    Owner::Watch alive_;
};

}  // namespace mirrowen
