#pragma once

#include <string>
#include <vector>

namespace mirrowen {

class Host;
struct SystemInfo;

/// What the stores call one app. Any of these may be empty.
struct StoreIds {
    std::string iOSAppId;
    std::string nookAppEAN;
    std::string androidAppPackageName;
};

/// The device's app store, and what has been installed from it.
class AppStore {
public:
    virtual ~AppStore() = default;

    /// Shows the app in the store that fits the device. On Android, that is one of `androidStores`.
    virtual bool showPopup(const StoreIds& app, const std::vector<std::string>& androidStores) = 0;
    virtual bool isInstalled(const std::string& androidAppPackageName) const = 0;
};

/// For a system without a store of its own: the popup is the store's web page, and no app is installed.
class WebStore final : public AppStore {
public:
    WebStore(const SystemInfo& system, Host& host) : system_(system), host_(host) {}

    bool showPopup(const StoreIds& app, const std::vector<std::string>& androidStores) override;
    bool isInstalled(const std::string&) const override { return false; }

private:
    const SystemInfo& system_;
    Host& host_;
};

}  // namespace mirrowen
