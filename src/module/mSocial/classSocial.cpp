/*
 * Logs in to one social network and acts on the events that come back, and builds a share button
 * for a second network that needs no login here. newFacebook stores the app id and the record that
 * the later calls rely on. Each login sets a mode, and a "login" session event in feed mode opens
 * the dialog for the post. Other outcomes may be logged, shown as an alert, or both, depending on
 * the event.
 */
#include "module/mSocial/classSocial.h"

#include <algorithm>

#include "config.h"
#include "module/settings.h"
#include "platform/Platform.h"
#include "platform/display/Shapes.h"
#include "platform/online/Online.h"
#include "platform/widget/WebView.h"

namespace mirrowen {
namespace {

using Member = SocialEvent::Member;

std::string picture(const std::string& name) {
    return "module/mSocial/" + name + ".png";
}

bool mentionsToken(std::string text) {
    // The letter is taken as unsigned char because tolower is undefined for the negative values
    // that a plain char may have.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text.find("token") != std::string::npos;
}

/// An access token is as good as the user's password. It may be a member, or lie in the query of a response.
void print(Console& console, const std::vector<Member>& members, const std::string& indent = "\t") {
    for (const Member& member : members) {
        const std::string start = indent + "[" + member.name + "] = ";
        // The test comes before any nested members are looked at, so a table whose name mentions a
        // token is printed as "***" with nothing of its contents. Upper case makes no difference:
        // "accessToken" is caught too.
        if (mentionsToken(member.name) || mentionsToken(member.value)) {
            console.log(start + "***");
        } else if (member.members.empty()) {
            console.log(start + member.value);
        } else {
            console.log(start + "table");
            console.log(indent + "{");
            print(console, member.members, indent + "\t");
            console.log(indent + "}");
        }
    }
}

void print(Console& console, const SocialEvent& event) {
    constexpr std::array typeNames{"session", "request", "dialog"};
    // The names must stand in the order of the enumerators, since the event's type is used as the
    // index; `at` throws for a type beyond the last name.
    std::vector<Member> members{{"type", typeNames.at(static_cast<std::size_t>(event.type))}};
    if (!event.phase.empty()) members.push_back({"phase", event.phase});
    members.push_back({"isError", event.isError ? "true" : "false"});
    if (!event.response.empty()) members.push_back({"response", event.response});
    print(console, members);
    print(console, event.details);
}

/// The bare address also comes back when the user closes the dialog without posting.
bool reportsAPost(const std::string& response) {
    const std::string success = "fbconnect://success";
    return response != success && response.find(success) != std::string::npos;
}

void openShareLayer(Platform& platform, const std::string& index) {
    platform.input.cancelTouches();  // a finger that holds a button would still act beneath the layer
    // The layer is added to the stage itself, not to the button's parent, so it lies in front of
    // the scenes and stays until its close button removes it.
    Group& layer = platform.stage.addGroup();
    layer.swallowTouches();

    auto& backdrop = layer.add<Box>(config::stageSize);
    backdrop.place(config::centred);
    backdrop.setFillColor(Color::rgb(0x3b2f4f));

    auto& webView = layer.add<WebView>(Size{760, 410});
    webView.moveTo(400, 270);

    auto& close = layer.add<Button>(picture("bt_close"));
    close.moveTo(768, 32);
    close.onRelease = [&layer] { layer.remove(); };

    webView.request(std::string(settings::secondSocialNetworkSite) + "/share?url=" + settings::sharePage +
                    "/projects/sharefb/?index=" + index);
}

}  // namespace

Button& ClassSocial::newFacebook(Group& parent, const std::string& appId, ShareRecord record) {
    platform_.online().social->publishInstall(appId);
    const std::string& os = platform_.system.platform;
    // Any other platform name becomes "other", and offerPost puts the result into the link.
    record.os = os == "android" || os == "ios" ? os : "other";
    record.page = 10;
    appId_ = appId;
    // Each call replaces the stored record, so a post offered later, from whichever button, uses
    // the latest one.
    record_ = std::move(record);

    auto& button = parent.add<Button>(picture("bt_facebook"), picture("bt_facebookOver"));
    button.onRelease = guard([this, appId] { logIn(appId, ShareMode::feed); });
    return button;
}

void ClassSocial::autoFacebook() {
    if (record_) logIn(appId_, ShareMode::feed);
}

void ClassSocial::shareFacebookGetPage(int page) {
    if (!record_) return;
    record_->page = page;
    logIn(appId_, ShareMode::page);
}

Button& ClassSocial::newGooglePlus(Group& parent, const std::string& index) {
    auto& button = parent.add<Button>(picture("bt_googleplus"), picture("bt_googleplusOver"));
    // The function is static, so the button holds the platform and its own copy of `index` rather
    // than a ClassSocial.
    button.onRelease = [&platform = parent.platform(), index] { openShareLayer(platform, index); };
    return button;
}

void ClassSocial::logIn(const std::string& appId, ShareMode mode) {
    // Set before the login because onSession reads it when the answer arrives. With two logins
    // under way, the later mode counts for both.
    mode_ = mode;
    platform_.online().social->login(appId, guard([this](const SocialEvent& event) { onEvent(event); }));
}

void ClassSocial::onEvent(const SocialEvent& event) {
    switch (event.type) {
    case SocialEvent::Type::session: return onSession(event);
    // A request that succeeds needs no reaction. A dialog is treated the other way round: its
    // errors are dropped without a log entry or an alert.
    case SocialEvent::Type::request:
        if (!event.isError) return;
        print(platform_.console, event);
        return alert("Network Error", "Connect failed, please check your network connection");
    case SocialEvent::Type::dialog:
        if (event.isError) return;
        print(platform_.console, event);
        if (reportsAPost(event.response))
            alert(settings::shareCaption, "Thanks for sharing our app on Facebook.");
    }
}

void ClassSocial::onSession(const SocialEvent& event) {
    if (event.phase == "login" && mode_ == ShareMode::feed) offerPost();
    // In page mode a login ends here without a post. Neither phase is logged.
    if (event.phase == "login" || event.phase == "logout") return;

    print(platform_.console, event);
    if (event.phase == "loginFailed") {
        alert("Login Error", "Login failed, please check your network connection.");
    } else if (event.phase != "loginCancelled") {
        alert("Network Error", "Connect failed. Please check your network connection.");
    }
}

void ClassSocial::offerPost() {
    // `record_` is read below without a check: each path to a login in feed mode comes after
    // newFacebook has filled it. With os "ios" and index "3" the link ends in
    // "gotolink.php?os=ios&index=3".
    const std::string folder = std::string(settings::moreAppsServer) + "/serverapis/sharefb/";
    platform_.online().social->showFeedDialog(
        {.app_id = appId_,
         .link = folder + "gotolink.php?os=" + record_->os + "&index=" + record_->index,
         .picture = folder + record_->image,
         .name = record_->title,
         .caption = settings::shareCaption,
         .description = record_->description});
}

void ClassSocial::alert(const std::string& title, const std::string& text) {
    platform_.alert.show(title, text, {"OK"});
}

}  // namespace mirrowen
