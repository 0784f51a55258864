#pragma once

#include "platform/online/SocialClient.h"
#include "platform/widget/Button.h"

namespace mirrowen {

struct ShareRecord {
    std::string index;  ///< which of the maker's sharing pages the post links to
    std::string image;  ///< a file in the server's sharing folder
    std::string title;
    std::string description;

    // Set by the module.
    std::string os;
    int page = 0;
};

/// Share buttons for two social networks. Its host keeps one for the whole run; the game itself has none.
class ClassSocial : public Owner {
public:
    explicit ClassSocial(Platform& platform) : platform_(platform) {}

    /// A button, for the caller to place, that logs in and offers this post.
    Button& newFacebook(Group& parent, const std::string& appId, ShareRecord record);
    /// As that button does. Before any `newFacebook`, this and the next do nothing.
    void autoFacebook();
    /// Logs in, and offers no post.
    void shareFacebookGetPage(int page = 5);

    /// A button, for the caller to place, that covers the stage with the share page for `index`.
    static Button& newGooglePlus(Group& parent, const std::string& index);

    const std::optional<ShareRecord>& shareRecord() const { return record_; }

private:
    enum class ShareMode { feed, page };

    void logIn(const std::string& appId, ShareMode mode);
    void onEvent(const SocialEvent& event);
    void onSession(const SocialEvent& event);
    void offerPost();
    void alert(const std::string& title, const std::string& text);

    Platform& platform_;
    std::string appId_;
    std::optional<ShareRecord> record_;
    ShareMode mode_ = ShareMode::feed;
};

}  // namespace mirrowen
