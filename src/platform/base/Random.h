#pragma once

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace mirrowen {

/// Random numbers that a seed replays alike on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(below(high - low + 1)); }

    /// Any one entry of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(below(std::size(list))));
    }

    /// Removes any one entry from a list that is not empty.
    template <class T>
    T take(std::vector<T>& list) {
        const auto place = list.begin() + static_cast<std::ptrdiff_t>(below(list.size()));
        T taken = std::move(*place);
        list.erase(place);
        return taken;
    }

    /// `count` different entries of the list, in random order.
    template <class T>
    std::vector<T> sample(std::vector<T> list, int count) {
        std::vector<T> taken;
        while (std::ssize(taken) < count && !list.empty()) taken.push_back(take(list));
        return taken;
    }

    template <class T>
    std::vector<T> shuffled(const std::vector<T>& list) {
        return sample(list, static_cast<int>(list.size()));
    }

private:
    // SplitMix64. The bias of the remainder is below one in 10^17 for lists of our size.
    std::uint64_t below(std::uint64_t bound) {
        std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return (mixed ^ (mixed >> 31)) % bound;
    }

    std::uint64_t state_;
};

}  // namespace mirrowen
