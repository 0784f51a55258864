#pragma once

#include "Game.h"

namespace mirrowen {

/// The first screen: a bar that fills ever faster, with Zubi's head riding on it.
class LoadScreen final : public Scene {
public:
    explicit LoadScreen(Game& game);

private:
    void didShow() override;
    void willHide() override { global_.removeTimer(); }
    void didHide() override { removeSelfAfter(10ms); }

    void advance(int step);
    void setUnfilled(double points);

    Global& global_;
    Image* bar_;
    Image* head_;
    TimerHandle filling_;
};

}  // namespace mirrowen
