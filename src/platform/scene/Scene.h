#pragma once

#include "platform/display/Group.h"

namespace mirrowen {

/// One screen. Its constructor is the create step.
class Scene : public Owner {
public:
    explicit Scene(Platform& platform);

    Platform& platform;

private:
    Group& carrier_;  // what a change of scene moves and fades, so that `view` is the scene's alone

public:
    /// Everything that the scene shows.
    Group& view;

protected:
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}
    virtual void destroy() {}

    /// For `didHide`: the next visit builds the scene afresh. A scene that never calls it is kept.
    void removeSelfAfter(Ms delay);

private:
    friend class SceneManager;

    std::string name_;
    bool retired_ = false;
};

}  // namespace mirrowen
