#pragma once

#include "platform/display/Group.h"

namespace mirrowen::mParentalGates {

/// On iOS, covers the stage with a task for a grown-up and returns that overlay. When it has gone, one of the
/// two functions is called. It belongs to no scene, so a scene guards the functions that it hands in.
/// Anywhere else, calls `onSuccess` at once and returns null.
Group* createParentalGates(Platform& platform, Callback onSuccess = {}, Callback onCancel = {});

}  // namespace mirrowen::mParentalGates
