#pragma once

#include "platform/online/AppStore.h"
#include "platform/online/Network.h"
#include "platform/online/SocialClient.h"

namespace mirrowen {

/// The services that reach beyond the device. A backend whose system has a store or a social client of its
/// own puts them in place of the plain ones.
struct Online {
    Network network;
    std::unique_ptr<AppStore> store;
    std::unique_ptr<SocialClient> social;
};

}  // namespace mirrowen
