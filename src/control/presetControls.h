#pragma once

#include "control/FocusOptions.h"
#include "platform/display/Node.h"

namespace mirrowen {

/// The focus layer: lets a remote or a game controller play screens that were built for touch.
class PresetControls {
public:
    void addControls(const std::vector<Node*>& targets, const FocusOptions&) {
        targets_.clear();
        for (Node* target : targets) targets_.emplace_back(*target);
    }
    void removeControls() { targets_.clear(); }
    void saveControls() { saved_ = targets_; }
    void loadControls() { targets_ = saved_; }

    const Node* focused() const { return targets_.empty() ? nullptr : targets_.front().get(); }

private:
    std::vector<Handle<Node>> targets_;
    std::vector<Handle<Node>> saved_;
};

}  // namespace mirrowen
