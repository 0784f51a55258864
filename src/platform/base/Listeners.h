#pragma once

#include <vector>

#include "platform/base/Owner.h"

namespace mirrowen {

/// Ends one listening early. Dropping it ends nothing: a listener lasts as long as its owner.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> listening) : listening_(std::move(listening)) {}

    bool isActive() const {
        const auto listening = listening_.lock();
        return listening && *listening;
    }

    void cancel() const {
        if (const auto listening = listening_.lock()) *listening = false;
    }

private:
    std::weak_ptr<bool> listening_;
};

/// Listeners to one kind of event, oldest first. One that returns true has handled it.
template <class... Event>
class Listeners {
public:
    using Listener = std::function<bool(const Event&...)>;

    Subscription add(const Owner& owner, Listener listener) {
        std::erase_if(entries_, [](const auto& entry) { return !entry->isActive(); });
        const auto& entry =
            entries_.emplace_back(std::make_shared<Entry>(owner.watch(), std::move(listener)));
        return Subscription(std::shared_ptr<bool>(entry, &entry->listening));
    }

    bool dispatch(const Event&... event) const {
        const auto entries = entries_;  // listeners add and cancel listeners
        for (const auto& entry : entries) {
            if (entry->isActive() && entry->listener(event...)) return true;
        }
        return false;
    }

private:
    struct Entry {
        Entry(Owner::Watch owner, Listener listener)
            : owner(std::move(owner)), listener(std::move(listener)) {}
        bool isActive() const { return listening && *owner; }

        Owner::Watch owner;
        Listener listener;
        bool listening = true;
    };

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace mirrowen
