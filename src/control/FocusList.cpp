/*
 * Keeps the targets in order and the focus as an index into them. A target that leaves the stage
 * keeps its entry, so the places of the grid don't shift; `move` skips it, and `passOverGone`
 * hands the focus on if it was there. Only `takeOutFocused` shortens the list.
 */
#include "control/FocusList.h"

#include <algorithm>

namespace mirrowen {

FocusList::FocusList(const std::vector<Node*>& targets, const FocusOptions& options, FocusView inForce)
    : typeView(options.typeView.value_or(inForce)),
      typeChoice(options.typeChoice),
      row_(std::max(1, options.row)) {
    for (std::size_t i = 0; i < targets.size(); ++i)
        entries_.push_back({*targets[i], i < options.dataView.size() ? options.dataView[i] : ""});
}

const FocusList::Entry* FocusList::focused() const {
    return index_ && entries_[*index_].target ? &entries_[*index_] : nullptr;
}

bool FocusList::isOnStage() const {
    return std::ranges::any_of(entries_, [](const Entry& entry) { return entry.target.get() != nullptr; });
}

void FocusList::focusFirst() {
    if (!entries_.empty()) index_ = 0;
}

void FocusList::move(Action direction) {
    if (!index_) return;
    const int last = static_cast<int>(entries_.size()) - 1;
    if (direction == Action::left || direction == Action::right) {
        search(0, last, direction == Action::left ? -1 : 1);
    } else {
        // Up and down stay in one column. With 7 targets in rows of 3, index 4 gives a top of 1
        // and a bottom of 1 + 6 / 3 * 3 = 7, which is past the last target.
        const int top = *index_ % row_;
        search(top, top + last / row_ * row_, direction == Action::up ? -row_ : row_);
    }
}

/// `high` may lie in the gap of a last row that is not full.
void FocusList::search(int low, int high, int step) {
    int at = *index_;
    // Ends at the first target that can be seen, since `index_` then equals `at`, or back at the
    // start with the focus unchanged.
    do {
        at += step;
        if (at > high) at = low;
        if (at < low) at = high;
        const Node* target = at < std::ssize(entries_) ? entries_[at].target.get() : nullptr;
        if (target && target->isVisible && target->alpha > 0) index_ = at;
    } while (at != *index_);
}

void FocusList::takeOutFocused() {
    if (!index_) return;
    entries_.erase(entries_.begin() + *index_);
    if (entries_.empty()) {
        index_.reset();
    } else {
        // The same index now means the follower. If the last of three is taken out, index 2
        // becomes 1.
        index_ = std::min(*index_, static_cast<int>(entries_.size()) - 1);
    }
}

bool FocusList::passOverGone() {
    if (!index_ || focused()) return false;
    // Without a target on the stage the loop below would never end, so the focus is given up
    // first. The result is still true, so that the caller redraws.
    if (!isOnStage()) index_.reset();
    while (index_ && !focused()) index_ = (*index_ + 1) % static_cast<int>(entries_.size());
    return true;
}

}  // namespace mirrowen
