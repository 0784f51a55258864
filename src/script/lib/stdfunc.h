#pragma once

#include <memory>

#include "platform/system/SystemInfo.h"

namespace mirrowen {

/// Discards a loaded module with all its state, so that the next load starts afresh.
template <class Module>
void unrequire(std::unique_ptr<Module>& module) {
    module.reset();
}

// clang-format off
inline bool isDevice(const SystemInfo& system) { return !system.isSimulator(); }
inline const std::string& getPlatformName(const SystemInfo& system) { return system.platform; }
inline const std::string& getStoreName(const SystemInfo& system) { return system.store; }

inline bool isAppleStore(const SystemInfo& system) { return system.store == "apple"; }
inline bool isAmazonStore(const SystemInfo& system) { return system.store == "amazon"; }
inline bool isGoolgeStore(const SystemInfo& system) { return system.store == "google"; }  // so spelt
inline bool isNookStore(const SystemInfo& system) { return system.store == "nook"; }
inline bool isWinPhoneStore(const SystemInfo& system) { return system.store == "windows"; }
inline bool isGameStickStore(const SystemInfo& system) { return system.store == "gameStick"; }
inline bool isOuyaStore(const SystemInfo& system) { return system.store == "ouya"; }
// clang-format on

}  // namespace mirrowen
