#pragma once

#include <string>
#include <vector>

#include "platform/motion/Timers.h"

namespace mirrowen {

struct SocialEvent {
    enum class Type { session, request, dialog };

    /// A named value, or a table of further members.
    struct Member {
        std::string name;
        std::string value;
        std::vector<Member> members;
    };

    Type type = Type::session;
    std::string phase;  ///< of a session: "login", "logout", "loginFailed", "loginCancelled", or another
    bool isError = false;
    std::string response;
    std::vector<Member> details;  ///< whatever else the network sends along, such as an access token
};

struct FeedPost {
    std::string app_id;
    std::string link;
    std::string picture;
    std::string name;
    std::string caption;
    std::string description;

    bool operator==(const FeedPost&) const = default;
};

/// A social network's login and its dialog for posting.
class SocialClient {
public:
    using Listener = std::function<void(const SocialEvent&)>;

    virtual ~SocialClient() = default;

    virtual void publishInstall(const std::string& appId) = 0;
    /// From now on, every event goes to this listener.
    virtual void login(const std::string& appId, Listener listener) = 0;
    virtual void showFeedDialog(const FeedPost& post) = 0;
};

/// For a system that has no such client: every login fails, in the next frame.
class NoSocialClient final : public SocialClient, private Owner {
public:
    explicit NoSocialClient(Timers& timers) : timers_(timers) {}

    void publishInstall(const std::string&) override {}
    void login(const std::string&, Listener listener) override {
        timers_.after(*this, 1ms, [listener] { listener({.phase = "loginFailed", .isError = true}); });
    }
    void showFeedDialog(const FeedPost&) override {}

private:
    Timers& timers_;
};

}  // namespace mirrowen
